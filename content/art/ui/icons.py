"""Small icons: on buttons, in the settings, and the stars."""

from art.palette import CYAN, FREE, GOLD, INACTIVE, INK, PAY, VIDEO, WHITE
from art.raster import centred
from art.shapes import alpha, blur, circle, glow, line, place, polar, rect, star
from art.ui import glyphs
from art.ui.glyphs import glyph


def setting(data, colours):
    return centred(
        100,
        84,
        rect(-36, -36, 72, 72, 20, fill=colours),
        rect(-35, -35, 70, 70, 19, fill="none", stroke=(alpha(WHITE, 0.45), alpha(WHITE, 0.05)), stroke_width=2),
        place(0, 0, glyph(data), scale=0.92),
    )


def red_dot():
    return centred(22, 22, circle(0, 0, 9.5, fill=("#FF7A8A", "#FF2F55"), stroke=WHITE, stroke_width=2))


def count_badge():
    return centred(56, 56, circle(0, 0, 25.5, fill="#1E1850", stroke=CYAN, stroke_width=3))


def bright_star(size):
    return centred(size, size, glow(size / 30, star(0, 0, size * 0.88), opacity=0.7))


def empty_star(side, size, colour):
    return centred(side, side, star(0, 0, size, "#9A86E8", facets=False), star(0, 0.3, size - 7, colour, facets=False))


def headphones():
    cups = "".join(rect(x, 2, 20, 36, 9, fill=("#A8F6FF", "#3E8BFF")) for x in (-40, 20))
    bars = line("M-9 14v12M0 7v26M9 12v16", VIDEO[0], 4)
    return centred(124, 116, glow(5, line("M-39 18V-1a39 39 0 0 1 78 0V18", "#5DBEFF", 6), cups, bars, opacity=0.7))


def spinner():
    """Eighteen spokes, because it turns by twenty degrees a step."""

    def spoke(index):
        (x1, y1), (x2, y2) = polar(32, 20 * index), polar(48, 20 * index)
        return line(f"M{x1:.2f} {y1:.2f}L{x2:.2f} {y2:.2f}", CYAN, 6, opacity=0.1 + 0.9 * (index / 17) ** 2)

    return centred(120, 120, blur(6, circle(0, 0, 46, fill=alpha(INK, 0.5))), glow(3, *map(spoke, range(18))))


PICTURES = {
    "btnIcon/icon1.png": setting(glyphs.SPEAKER, FREE),
    "btnIcon/icon2.png": setting(glyphs.VIBRATION, VIDEO),
    "btnIcon/icon3.png": setting(glyphs.GLOBE, ("#2FD9A0", "#0E9488")),
    "btnIcon/icon4.png": setting(glyphs.STAR, (GOLD[1], "#EE7212")),
    "btnIcon/icon5.png": setting(glyphs.INFO, PAY),
    "btnIcon/v.png": centred(32, 26, glyphs.video(32)),
    "btnIcon/homeAdIcon.png": centred(34, 28, glyphs.video(33)),
    "homeScene/ad.png": centred(32, 26, glyphs.video(31)),
    "btnIcon/nextBtnIcon.png": centred(52, 48, glyphs.skip()),
    "btnIcon/readDian.png": red_dot(),
    "btnIcon/countBadge.png": count_badge(),
    "homeScene/suo.png": centred(32, 42, glyphs.lock(INACTIVE, "#1E1850")),
    "homeScene/starSmall.png": centred(36, 36, star(0, 0, 35)),
    "homeScene/starSmallBg.png": centred(36, 36, star(0, 0, 35, "#574D9E", facets=False)),
    "homeScene/starNumBg.png": bright_star(104),
    "layers/StarBg.png": empty_star(104, 81, "#2E1878"),
    "layers/StarPf1.png": bright_star(96),
    "layers/StarPf2.png": empty_star(96, 84, "#251A62"),
    "layers/loadIcon.png": headphones(),
    "cdAtc.png": spinner(),
}
