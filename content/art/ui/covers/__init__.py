"""The songs' covers, by the number in the `icon` column of music/songs.csv."""

from art.palette import INACTIVE, INK
from art.raster import svg
from art.shapes import clip, note, rect
from art.ui.covers import edm, japan, korea, pop, popular, recent, rhythm
from art.ui.covers.scenery import MIDDLE, SIDE, sky


def blank():
    return sky(INK, INK), note(MIDDLE, MIDDLE, 64, INACTIVE)


SCENES = {
    0: blank,
    **popular.SCENES,
    **korea.SCENES,
    **rhythm.SCENES,
    **pop.SCENES,
    **edm.SCENES,
    **recent.SCENES,
    **japan.SCENES,
}

PICTURES = {
    f"songIcon/{number}.png": svg(SIDE, SIDE, clip(rect(0, 0, SIDE, SIDE, 18), *scene()))
    for number, scene in SCENES.items()
}
