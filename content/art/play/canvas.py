"""Picture jobs for drawings of a given size."""

from typing import NamedTuple

from art.raster import picture, svg
from art.shapes import place


class Drawing(NamedTuple):
    width: int
    height: int
    content: str

    def job(self, name):
        return picture(name, svg(*self))


def drawing(width, height, *elements):
    """The origin is the top left corner."""
    return Drawing(width, height, "".join(elements))


def centred(width, height, *elements):
    """The origin is the middle."""
    return Drawing(width, height, place(width / 2, height / 2, *elements))


def scene_jobs(drawings):
    """The jobs for a table from file name to drawing."""
    return [art.job(f"gameScene/{name}") for name, art in drawings.items()]
