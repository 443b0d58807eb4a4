"""Line icons of one weight. Each is centred on the origin and fits a square 48 across."""

from art.palette import WHITE
from art.shapes import circle, group, line, path, place, polar, polygon, rect, rounded

WEIGHT = 4


def _ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0z"


_COG = polygon(
    polar(radius, 45 * tooth + turn)
    for tooth in range(8)
    for radius, turn in ((16, -14), (21.5, -8), (21.5, 8), (16, 14))
)

HOME = "M-20-3L0-21 20-3V16q0 4-4 4H7V8q0-3-3-3H-4q-3 0-3 3V20H-16q-4 0-4-4z"
BAG = "M-17-9H17L20 16q0 5-5 5H-15q-5 0-5-5zM-8 0V-13a8 8 0 0 1 16 0V0"
NOTES = "M-7 14V-15L18-21V9M-7-5L18-11" + _ring(-13.5, 14.5, 6.5) + _ring(11.5, 9.5, 6.5)
COG = _COG + _ring(0, 0, 6.5)
SPEAKER = "M-21-7H-12L0-17V17L-12 7H-21zM8-7q6 7 0 14M15-14q12 14 0 28"
VIBRATION = "M-6-20H6q4 0 4 4V16q0 4-4 4H-6q-4 0-4-4V-16q0-4 4-4zM-2 13H2M-17-10V10M17-10V10M-23-4V4M23-4V4"
GLOBE = _ring(0, 0, 20) + "M-20 0H20M0-20q-18 20 0 40M0-20q18 20 0 40"
STAR = polygon((x, y + 2) for x, y in (polar(11 if i % 2 else 22, 36 * i) for i in range(10)))
INFO = _ring(0, 0, 20) + "M0-1V10M0-9.5v.1"
CROSS = "M-10-10L10 10M10-10L-10 10"
TICK = "M-10 1L-3 8 10-7"
BACK = "M5-13L-8 0 5 13"
FORWARD = "M-6-13L7 0-6 13"
REPLAY = "M18 5A18.5 18.5 0 1 1 15-10M17-21V-9H5"


def glyph(data, colour=WHITE, **attributes):
    return line(data, colour, WEIGHT, **attributes)


def play(size, colour=WHITE):
    return place(0, 0, rounded("M-28-42L44 0-28 42z", colour, 16), scale=size / 100)


def video(width):
    """A camera with a play sign cut out of it."""
    camera = "M-36-35H12q14 0 14 14V21q0 14-14 14H-36q-14 0-14-14V-21q0-14 14-14zM31-10L45-23q5-4 5 3V20q0 7-5 3L31 10z"
    sign = "M-25-15q0-6 5-3L5-3q4 3 0 6L-20 18q-5 3-5-3z"
    return place(0, 0, path(camera + sign, fill=WHITE, fill_rule="evenodd"), scale=width / 100)


def skip():
    return place(-7, 0, play(38)) + rect(14, -19, 7, 38, 3.5, fill=WHITE)


def lock(colour, keyhole):
    return group(
        line("M-8-3V-9a8 8 0 0 1 16 0V-3", colour, WEIGHT),
        rect(-14, -4, 28, 23, 6, fill=colour),
        circle(0, 5, 3.2, fill=keyhole),
        line("M0 6v6", keyhole, 3),
    )
