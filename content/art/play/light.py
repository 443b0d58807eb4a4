"""Points of light, for the effects."""

from art.palette import WHITE
from art.play.canvas import centred
from art.shapes import haze, path, place


def flare(x, y, size, colour=WHITE):
    """Four fine rays in a halo. They are slim enough to read as a star at any angle."""
    rays = path("M0-50C2-8 8-2 50 0C8 2 2 8 0 50C-2 8-8 2-50 0C-8-2-2-8 0-50z", fill=WHITE)
    return place(x, y, haze(0, 0, 36, 36, colour, 0.75), rays, scale=size / 100)


def glint(size, colour=WHITE):
    return centred(size, size, flare(0, 0, size, colour))
