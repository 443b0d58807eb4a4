"""The backdrop of the play screen, its column dividers and the judgement line.

A backdrop is one tall strip with two landscapes, calm and lit, and slides from one to the other. Where
it stops depends on the screen's height, so each landscape is a horizon whose lake dissolves into the
sky of the next, and any window on the strip makes a picture.
"""

import random
from typing import NamedTuple

from art.palette import CYAN, INK, NIGHT, VIDEO, WHITE
from art.play.canvas import centred, drawing, scene_jobs
from art.shapes import alpha, circle, clip, ellipse, group, haze, line, linear, mix, path, place, polygon, rect, sparkle

WIDTH, HEIGHT = 920, 3520
MIDDLE = WIDTH // 2
SKY_HEIGHT, LAKE_DEPTH = 1150, 880


class Mood(NamedTuple):
    sky: tuple  # from the zenith to the horizon
    lake: str
    disc: tuple
    hazes: tuple
    land: str
    beams: tuple


CALM = Mood(sky=(NIGHT[0], "#130D3A", "#21125A", "#43207E"), lake="#231362", disc=("#94507E", "#4C2084"),
            hazes=(VIDEO[0], CYAN), land="#0F0930", beams=())
LIT = Mood(sky=("#1E0B3E", "#3E1062", "#661872", "#A53466"), lake="#561668", disc=("#E08A5C", "#B8306F"),
           hazes=("#FF5FA8", "#8E63FF"), land="#240A3C", beams=("#FFB86B", "#FF7AE0", "#7CDFFF"))


def stars(dice, top, bottom, count):
    def one(index):
        x, y, opacity = dice.uniform(0, WIDTH), dice.uniform(top, bottom), dice.uniform(0.15, 0.6)
        if index % 16 == 0:
            return sparkle(x, y, dice.uniform(12, 20), "#D9F2FF", opacity=opacity + 0.15)
        return circle(x, y, dice.choice((0.9, 1.1, 1.4, 2.0)), fill="#BFE9FF", opacity=opacity)

    return "".join(map(one, range(count)))


def beams(mood):
    fan = ((-330, -9), (-250, 17), (-90, -21), (90, 21), (250, -17), (330, 9))

    def beam(x, tilt, colour):
        light = (alpha(colour, 0), alpha(colour, 0.035), alpha(colour, 0.11))
        cones = (path(f"M-4 0L{-spread} -1150H{spread}L4 0z", fill=light) for spread in (105, 80, 52))
        return place(MIDDLE + x, 0, *cones, rotate=tilt)

    return "".join(beam(x, tilt, colour) for (x, tilt), colour in zip(fan, mood.beams + mood.beams[::-1]))


def disc(mood):
    """A setting sun, cut by bands of cloud that widen towards the horizon."""
    edges = (-340, -196, -192, -166, -160, -135, -127, -103, -93, -70, -58, -36, -22, 0)
    bands = "".join(rect(0, top, WIDTH, bottom - top) for top, bottom in zip(edges[::2], edges[1::2]))
    return haze(MIDDLE, -120, 440, 400, mood.disc[0], 0.3) + clip(bands, circle(MIDDLE, -110, 205, fill=mood.disc))


def valley(dice, height):
    """A ridge that is highest at the sides and leaves the sun in view."""
    def peak(index, x):
        rise = height * (0.12 + abs(x - MIDDLE) / MIDDLE)
        return x + dice.uniform(-16, 16), -rise * (dice.uniform(0.85, 1.1) if index % 2 else dice.uniform(0.5, 0.7))

    return [peak(index, x) for index, x in enumerate(range(-40, WIDTH + 100, 62))]


def mountains(dice, mood):
    layers = []
    for height, mist in ((270, 0.5), (190, 0.24), (100, 0)):
        ridge = valley(dice, height)
        colour = mix(mood.land, mood.sky[2], mist)
        layers.append(path(polygon([(-60, 0), *ridge, (WIDTH + 120, 0)]), fill=(colour, mix(colour, mood.sky[3], 0.3)),
                           stroke=alpha(mood.disc[0], 0.16), stroke_width=1.5, stroke_linejoin="round"))
    return "".join(layers)


def skyline(dice, mood):
    blocks = []
    for height, mist in ((300, 0.5), (180, 0)):
        x, colour = -10, mix(mood.land, mood.sky[2], mist)
        while x < WIDTH:
            width = dice.randrange(34, 66, 10)
            rise = round(height * (0.14 + abs(x + width / 2 - MIDDLE) / MIDDLE) * dice.uniform(0.55, 1))
            blocks.append(rect(x, -rise, width, rise, 2, fill=colour))
            blocks += (rect(left, -top, 4, 6, fill="#FFD9A0", opacity=dice.uniform(0.15, 0.55) * (1 - mist))
                       for left in range(x + 5, x + width - 5, 10) for top in range(rise - 9, 10, -14) if dice.random() < 0.22)
            x += width + dice.choice((0, 0, 4))
    return "".join(blocks)


def lake(dice, mood, land):
    water = rect(0, 0, WIDTH, LAKE_DEPTH, fill=(mood.lake, alpha(mix(mood.lake, INK, 0.6), 0.9), alpha(INK, 0)))
    reflection = group(land, transform="scale(1 -0.55)", opacity=0.4)

    def ripple(share):
        return ellipse(MIDDLE + dice.uniform(-50, 50), 8 + 380 * share ** 1.5, dice.uniform(70, 190) * (1 - share / 2),
                       1.2 + 2.2 * share, fill=mood.disc[0], opacity=0.32 * (1 - share))

    return (water + reflection + haze(MIDDLE, 60, 260, 300, mood.disc[1], 0.25)
            + "".join(ripple(step / 22) for step in range(22)) + haze(MIDDLE, 0, 620, 26, mood.disc[0], 0.3))


def air(mood):
    """The sky above a horizon at y = 0."""
    zenith, *lower = mood.sky
    return (rect(0, -SKY_HEIGHT, WIDTH, SKY_HEIGHT + 1, fill=linear(alpha(zenith, 0), *zip((0.2, 0.5, 0.76, 1), (zenith, *lower))))
            + haze(760, -640, 520, 420, mood.hazes[0], 0.17) + haze(110, -330, 480, 380, mood.hazes[1], 0.13))


def landscape(mood, horizon, draw_land):
    dice = random.Random(horizon)
    land = draw_land(dice, mood)
    return place(0, horizon, air(mood), stars(dice, -SKY_HEIGHT, -220, 120), beams(mood), disc(mood), land, lake(dice, mood, land))


def backdrop(draw_land, *horizons):
    night = rect(0, 0, WIDTH, HEIGHT, fill=INK) + stars(random.Random(1), 0, HEIGHT, 260)
    return drawing(WIDTH, HEIGHT, night, *(landscape(mood, horizon, draw_land) for mood, horizon in horizons))


def still(*scenery):
    """One screen of the calm sky, at half size."""
    return drawing(WIDTH // 2, 800, place(0, 0, rect(0, 0, WIDTH, 1600, fill=INK), *scenery, scale=0.5))


def empty_sky():
    """Shown for a moment before either backdrop, so it has their colours and no landmark."""
    dusk = rect(0, 0, WIDTH, 1600, fill=linear(*CALM.sky[:2], (0.62, CALM.sky[2]), (1, INK)))
    return still(dusk, haze(760, 380, 520, 480, CALM.hazes[0], 0.17), haze(110, 760, 480, 420, CALM.hazes[1], 0.13))


def judgement_line(thickness, halo, core):
    glow = linear(alpha(CYAN, 0), (0.35, alpha(CYAN, halo * 0.3)), (0.5, alpha(CYAN, halo)),
                  (0.65, alpha(CYAN, halo * 0.3)), (1, alpha(CYAN, 0)))
    return centred(960, 60, rect(-480, -30, 960, 60, fill=glow), line("M-480 0H480", core, thickness))


def jobs():
    divider = linear(alpha(WHITE, 0.05), (0.65, alpha(WHITE, 0.17)), (1, alpha(WHITE, 0.08)))
    return scene_jobs({
        "wf1_newBg_1.jpg": backdrop(mountains, (CALM, 860), (LIT, 2640)),
        "wf1_newBg_2.jpg": backdrop(skyline, (LIT, 1280), (CALM, 3110)),
        "wf1_bg_1.jpg": still(landscape(CALM, 1090, mountains)),
        "wf1_bg_2.jpg": empty_sky(),
        "wf1_bg_2.png": drawing(2, 1700, rect(0, 0, 2, 1700, fill=divider)),
        "xian1_0.png": judgement_line(4, 0.4, "#BFF6FF"),
        "xian1_1.png": judgement_line(8, 1, WHITE),
    })
