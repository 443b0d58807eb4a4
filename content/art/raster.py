"""From SVG text to picture files."""

import io
from pathlib import Path

from PIL import Image

from pipeline import Job, output, run_tool


def svg(width, height, *elements):
    """A whole document, one pixel to the point."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{"".join(elements)}</svg>')


def rasterise(name, document):
    png = run_tool(name, ["rsvg-convert"], stdin=document.encode())
    return Image.open(io.BytesIO(png)).convert("RGBA")


def picture(name, document):
    """The job that makes the asset `name`, a PNG or a JPEG by its ending."""

    def make(folder):
        image = rasterise(name, document)
        target = output(folder, f"assets/{name}")
        if target.suffix == ".jpg":
            image.convert("RGB").save(target, quality=92, subsampling=0)
        else:
            image.save(target)

    return Job(name, [document, Path(__file__)], make)
