"""Full-screen backgrounds: the stage at night."""

import math
import random

from art.palette import CYAN, GOLD, NIGHT, VIDEO, WHITE
from art.raster import svg
from art.shapes import alpha, blur, circle, haze, mix, path, place, rect, sparkle
from art.ui.skins import SKINS

WIDTH, HEIGHT = 720, 1280


def night(floor, *scenery):
    return svg(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, fill=(NIGHT[0], mix(NIGHT[0], floor, 0.55), floor)), *scenery)


def stars(seed):
    draw = random.Random(seed).random
    dots = (
        circle(draw() * WIDTH, draw() * HEIGHT, 0.8 + 1.6 * draw() ** 3, fill="#BFE9FF", opacity=0.12 + 0.45 * draw())
        for _ in range(90)
    )
    glints = (sparkle(draw() * WIDTH, draw() * HEIGHT, 8 + 8 * draw(), WHITE, opacity=0.35) for _ in range(6))
    return "".join((*dots, *glints))


def beam(x, turn, colour, opacity):
    """A spotlight that hangs above the screen."""
    cone = path("M-10 0H10L150 1150H-150z", fill=(alpha(colour, opacity), alpha(colour, 0)))
    return blur(10, place(x, -60, cone, rotate=turn))


def spectrum(colour, phase, tallest):
    """Equaliser bars along the bottom edge."""
    heights = (
        tallest * (0.6 + 0.25 * math.sin(i * 0.45 + phase) + 0.15 * math.sin(i * 1.9 + 2 * phase)) for i in range(24)
    )
    return "".join(
        rect(5 + 30 * i, HEIGHT - height, 20, height + 10, 10, fill=(alpha(colour, 0.13), alpha(colour, 0.02)))
        for i, height in enumerate(heights)
    )


def home(number, skin):
    return night(
        skin.floor,
        haze(640, 220, 560, 480, skin.haze, 0.24),
        haze(30, 1000, 620, 560, skin.accent, 0.17),
        beam(40, -22, skin.accent, 0.12),
        beam(690, 20, skin.haze, 0.13),
        stars(number),
        spectrum(skin.accent, number, 340),
    )


def loading():
    return night(
        NIGHT[1],
        haze(360, 290, 520, 380, "#6A2BD9", 0.42),
        haze(700, 1240, 560, 460, VIDEO[0], 0.2),
        haze(0, 1200, 560, 480, CYAN, 0.15),
        beam(-10, -30, CYAN, 0.22),
        beam(730, 30, VIDEO[0], 0.24),
        beam(170, -8, "#8E63FF", 0.12),
        beam(550, 8, "#8E63FF", 0.12),
        stars(11),
        spectrum("#B79CFF", 3.4, 130),
    )


def result():
    return night(
        NIGHT[1],
        haze(360, 240, 620, 440, VIDEO[0], 0.24),
        haze(60, 1060, 600, 480, CYAN, 0.15),
        beam(20, -24, GOLD[1], 0.15),
        beam(700, 24, GOLD[1], 0.15),
        stars(12),
        spectrum("#B79CFF", 1.2, 330),
    )


PICTURES = {
    "bg/loadBg.jpg": loading(),
    "bg/overBg.jpg": result(),
    **{f"homeScene/scene_{number}/homeBg.png": home(number, skin) for number, skin in SKINS.items()},
}
