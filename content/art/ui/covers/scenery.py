"""Props that the covers share. A scene is a function that returns its layers, back to front."""

import random

from art.palette import WHITE
from art.shapes import alpha, circle, group, haze, line, path, place, polar, rect

SIDE = 146
MIDDLE = SIDE / 2


def sky(*colours):
    return rect(0, 0, SIDE, SIDE, fill=colours)


def ground(top, *colours):
    return rect(0, top, SIDE, SIDE - top, fill=colours)


def land(ridge, paint, **attributes):
    """Fills everything below a ridge that runs from the left edge to the right one."""
    return path(f"{ridge}V{SIDE}H0z", fill=paint, **attributes)


def orb(x, y, radius, paint, light=WHITE):
    return haze(x, y, radius * 2.2, radius * 2.2, light, 0.55) + circle(x, y, radius, fill=paint)


def crescent(x, y, size, colour):
    return haze(x, y, size, size, colour, 0.3) + place(
        x, y, path("M10-49A50 50 0 1 0 49 12 40 40 0 0 1 10-49z", fill=colour), scale=size / 100
    )


def scattered(seed, count, bottom=SIDE):
    """(x, y, a share from 0 to 1) for each of `count` things; the same on every build."""
    draw = random.Random(seed).random
    return [(draw() * SIDE, draw() * bottom, draw()) for _ in range(count)]


def specks(seed, count, bottom=SIDE, size=1, colour=WHITE):
    """Stars, snow or sparks."""
    return group(
        *(
            circle(x, y, size * (0.45 + 0.6 * share), opacity=0.45 + 0.5 * share)
            for x, y, share in scattered(seed, count, bottom)
        ),
        fill=colour,
    )


def cloud(x, y, size, paint=WHITE, **attributes):
    outline = "M-36 14a14 14 0 0 1 0-28a22 22 0 0 1 42-8a17 17 0 0 1 27 8a14 14 0 0 1 3 28z"
    return place(x, y, path(outline, fill=paint), scale=size / 100, **attributes)


def birds(colour, *places):
    return "".join(place(x, y, line("M-7-2q4-3 7 2q3-5 7-2", colour, 1.6), scale=scale) for x, y, scale in places)


def glitter(x, top, width, colour):
    """A light's reflection on water."""
    return "".join(
        line(f"M{x - width * share / 2 + shift} {top + 6 * row}h{width * share}", colour, 2, opacity=0.85 - 0.12 * row)
        for row, (share, shift) in enumerate(((1, 0), (0.7, 3), (0.85, -3), (0.5, 2), (0.3, -1)))
    )


def around(count, *petal):
    return "".join(place(0, 0, *petal, rotate=360 * i / count) for i in range(count))


def blossom(x, y, size, paint, centre, turn=0):
    petals = around(5, path("M0 0C-26-16-22-42-7-50L0-43 7-50C22-42 26-16 0 0z", fill=paint))
    return place(
        x,
        y,
        petals,
        around(10, line("M0 0V-16", centre, 2), circle(0, -18, 2.4, fill=centre)),
        scale=size / 100,
        rotate=turn,
    )


def pine(x, floor, height, paint):
    return place(
        x,
        floor,
        path("M0-100L20-66H11L30-36H18L38-8H5V4H-5V-8H-38L-18-36H-30L-11-66H-20z", fill=paint),
        scale=height / 100,
    )


def skyline(seed, floor, tallest, wall, window):
    draw, x, parts = random.Random(seed).random, -3, []
    while x < SIDE:
        columns, height = 2 + int(draw() * 2), tallest * (0.4 + 0.6 * draw())
        width = 5 * columns + 4
        parts.append(rect(x, floor - height, width + 0.5, height, fill=wall))
        parts += [
            rect(x + 3 + 5 * column, floor - height + 4 + 6 * row, 2.4, 3, fill=window)
            for row in range(int(height / 6) - 1)
            for column in range(columns)
            if draw() < 0.45
        ]
        x += width
    return "".join(parts)


def lantern(x, y, size, paint):
    ribs = line("M0-38V38M-10-37q-26 37 0 74M10-37q26 37 0 74", alpha("#7A1020", 0.35), 2.5)
    return place(
        x,
        y,
        haze(0, 0, 95, 95, "#FFB347", 0.5),
        rect(-18, -46, 36, 92, 4, fill="#3A1030"),
        rect(-42, -38, 84, 76, 36, fill=paint),
        haze(0, 0, 34, 34, "#FFF6C8", 0.9),
        ribs,
        line("M0 46V72", "#FFD24F", 6),
        scale=size / 100,
    )


def firework(x, y, radius, colour):
    sparks = (circle(*polar(radius, 15 + 30 * i), radius / 20, fill=WHITE) for i in range(12))
    return place(
        x,
        y,
        haze(0, 0, radius * 1.3, radius * 1.3, colour, 0.4),
        around(12, line(f"M0 {-radius * 0.35}V{-radius * 0.9}", colour, radius / 13)),
        *sparks,
    )


def mirrored(*half):
    """The children and their mirror image about x = 0."""
    return "".join(half) + group(*half, transform="scale(-1 1)")
