"""The panels of dialogs and pages, with their lines and ornaments."""

from art.palette import BANNER, CYAN, GOLD, INACTIVE, INK, PANEL, VIDEO, WHITE
from art.raster import centred, svg
from art.shapes import (alpha, blur, circle, clip, glow, haze, linear, path, place, polar, polygon, radial, rect,
                        sparkle, text)

ACROSS = (1, 0)
EDGE = linear(alpha("#D9B8FF", 0.75), alpha("#8E63FF", 0.35))


def fading(colour):
    return linear((0, colour[:7] + "00"), (0.15, colour), (0.85, colour), (1, colour[:7] + "00"), towards=ACROSS)


def rule(width, height, colour):
    return svg(width, height, rect(0, height / 2 - 1, width, 2, fill=fading(colour)))


def rays(radius, count, colour, opacity):
    """A burst around the origin that fades outwards."""
    wedges = "".join(
        polygon([(0, 0), polar(radius * 1.1, 360 * (i - 0.22) / count), polar(radius * 1.1, 360 * (i + 0.22) / count)])
        for i in range(count)
    )
    return clip(path(wedges), circle(0, 0, radius, fill=radial(alpha(colour, opacity), alpha(colour, 0))))


def framed(width, height, radius, paint, *decoration):
    outline = (1, 1, width - 2, height - 2, radius)
    return svg(
        width,
        height,
        rect(*outline, fill=paint),
        clip(rect(*outline), *decoration),
        rect(*outline, fill="none", stroke=EDGE, stroke_width=2),
    )


def dialog():
    """Stretched by its middle third, so the title band stays within the top one."""
    return framed(
        624,
        464,
        32,
        ("#1D1354", "#130D3C"),
        haze(312, 464, 380, 150, "#5B34D6", 0.3),
        rect(0, 0, 624, 102, fill=linear(*BANNER, towards=ACROSS)),
        haze(312, 0, 300, 90, WHITE, 0.12),
        rect(0, 101, 624, 2, fill=linear(CYAN, VIDEO[0], towards=ACROSS), opacity=0.8),
    )


def offer(width, light_y):
    """The stage of the song offers, lit where the records lie."""
    sparkles = ((0.07, 0.5, 16), (0.93, 0.47, 20), (0.1, 0.13, 13), (0.05, 0.8, 10), (0.95, 0.72, 11))
    return framed(
        width,
        760,
        36,
        ("#3A1E96", "#22145F", "#150E42"),
        haze(width / 2, light_y, width * 0.62, 290, VIDEO[0], 0.36),
        place(width / 2, light_y, rays(430, 18, WHITE, 0.16)),
        haze(width / 2, 760, width * 0.6, 220, CYAN, 0.14),
        *(sparkle(width * x, 760 * y, size, opacity=0.55) for x, y, size in sparkles),
    )


def title_plaque():
    """The title's middle lies 20 above the picture's, and the close button just below the plaque."""
    plaque = "M-250-71H250q8 0 11 7L279-23q3 7 0 14L261 32q-3 7-11 7H-250q-8 0-11-7L-279-9q-3-7 0-14L-261-64q3-7 11-7z"
    return centred(
        570,
        170,
        blur(5, place(0, 6, path(plaque, fill=alpha(INK, 0.6)), scale=0.97)),
        path(plaque, fill=("#E648F5", "#8A22C8")),
        clip(path(plaque), haze(0, -72, 300, 60, WHITE, 0.28)),
        path(plaque, fill="none", stroke=GOLD, stroke_width=4),
        sparkle(-250, -68, 30),
        sparkle(262, -56, 20),
    )


def name_bar():
    return svg(
        540,
        64,
        rect(0, 0, 540, 64, fill=fading(alpha(INK, 0.55))),
        *(rect(0, y, 540, 1.5, fill=fading(alpha("#B79CFF", 0.5))) for y in (0, 62.5)),
    )


def result():
    waves = (
        path(f"M0 {y}q170-{rise} 340 0t340 0V330H0z", fill=alpha("#1B0B52", 0.13)) for y, rise in ((250, 60), (285, 40))
    )
    return framed(
        680,
        330,
        28,
        linear(*BANNER, towards=ACROSS),
        haze(462, 80, 260, 170, VIDEO[0], 0.3),
        place(462, 80, rays(300, 18, WHITE, 0.14)),
        *waves,
        rect(0, 0, 246, 330, fill=alpha("#1B0B52", 0.28)),
        blur(8, rect(52, 54, 140, 144, 18, fill=alpha(INK, 0.6))),
    )


def cover_frame():
    return centred(154, 154, rect(-73.5, -73.5, 147, 147, 18.5, fill="none", stroke=(WHITE, "#D9B8FF"), stroke_width=3))


def new_record():
    return centred(
        250,
        66,
        glow(3, rect(-116, -24, 232, 48, 24, fill=GOLD), opacity=0.6),
        rect(-115, -23, 230, 46, 23, fill="none", stroke=alpha(WHITE, 0.5), stroke_width=1.5),
        text(0, 10, "NEW RECORD", 27, fill="#5A2B06"),
    )


def flourish(width, colour, turn=0):
    """A line that grows towards the title on its right."""
    end = width / 2
    stroke = rect(-end, -1.5, width - 26, 3, 1.5, fill=linear(alpha(colour, 0), colour, towards=ACROSS))
    return centred(width, 22, place(0, 0, stroke, sparkle(end - 11, 0, 22, colour), rotate=turn))


def title_underline():
    return svg(280, 56, glow(2, rect(15, 46, 250, 5, 2.5, fill=linear(CYAN, VIDEO[0], towards=ACROSS))))


def toast():
    return svg(
        704,
        116,
        rect(1, 1, 702, 114, 34, fill=(alpha("#2C1C7C", 0.97), alpha("#170F48", 0.97)), stroke=EDGE, stroke_width=2),
    )


def plate(width, height):
    """Gives a row or a group its size."""
    return svg(width, height, rect(0, 0, width, height, 18, fill=PANEL))


def page():
    return svg(
        120, 120, rect(1, 1, 118, 118, 28, fill=alpha("#1C1552", 0.92), stroke=alpha("#A99CFF", 0.22), stroke_width=2)
    )


PICTURES = {
    "maskBg2.png": svg(8, 8, rect(0, 0, 8, 8, fill=INK)),
    "maskBg3.png": svg(8, 8, rect(0, 0, 8, 8, fill="#000000")),
    "bg/bg9Mask.png": dialog(),
    "bg/setBg.png": page(),
    "layers/dise.png": offer(624, light_y=220),
    "layers/dise2.png": offer(680, light_y=182),
    "layers/topTipsBg.png": title_plaque(),
    "layers/diseTxtBg.png": name_bar(),
    "layers/jiesuandi.png": result(),
    "layers/iconMask.png": cover_frame(),
    "layers/newRecord.png": new_record(),
    "layers/leftJian.png": flourish(110, "#FEC135"),
    "layers/topleft.png": flourish(130, "#B79CFF"),
    "layers/topright.png": flourish(130, "#B79CFF", turn=180),
    "layers/tipsTsBg.png": toast(),
    "layers/yuyan_di.png": title_underline(),
    "layers/setDi.png": plate(640, 122),
    "layers/yuyan02.png": plate(640, 106),
    "layers/storeBg.png": plate(680, 300),
    "layers/setLine.png": rule(540, 2, alpha(INACTIVE, 0.3)),
    "layers/yuyanLine.png": rule(640, 2, alpha(INACTIVE, 0.3)),
    "layers/line9Scale.png": rule(462, 8, alpha(INACTIVE, 0.35)),
    "layers/line_1.png": rule(520, 4, alpha(CYAN, 0.6)),
}
