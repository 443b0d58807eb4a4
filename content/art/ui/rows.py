"""The song list: its rows and the banners of its sections."""

import math

from art.palette import BANNER, CYAN, GOLD, INACTIVE, INK, PANEL, VIDEO, WHITE
from art.raster import centred, svg
from art.shapes import (HEART_OUTLINE, alpha, blur, clip, ellipse, haze, heart, line, linear, path, place, rect,
                        sparkle, text)
from art.ui.panels import ACROSS, rule


def card():
    return svg(
        96, 96, rect(1, 1, 94, 94, 17, fill=alpha("#221A5C", 0.88), stroke=alpha("#A99CFF", 0.2), stroke_width=2)
    )


def highlight():
    """It lies over the row, so its light keeps off the cover and the stars."""
    outline = (1, 1, 678, 144, 17)
    light = clip(rect(146, 1, 533, 144), haze(330, 0, 350, 125, CYAN, 0.36))
    return svg(680, 146, light, rect(*outline, fill="none", stroke=alpha(CYAN, 0.9), stroke_width=2))


def name_line():
    return svg(320, 1, rect(14, 0, 306, 1, fill=linear(alpha(INACTIVE, 0.25), alpha(INACTIVE, 0), towards=ACROSS)))


def tag(word, colours):
    return centred(
        76,
        32,
        rect(-37, -15, 74, 30, 10, fill=colours, stroke=alpha(WHITE, 0.35), stroke_width=1.5),
        text(0, 7, word, 19, fill=WHITE, letter_spacing=0.5),
    )


def difficulty(colours):
    """Fits the cover's upper left corner."""
    return svg(
        88,
        32,
        path("M0 32V18A18 18 0 0 1 18 0H88V16q0 16-16 16z", fill=colours),
        line("M1 31.2H72q15.2 0 15.2-15.2V1", alpha(WHITE, 0.6), 1.5),
    )


def not_favourite():
    return centred(60, 56, place(0, 0, line(HEART_OUTLINE, INACTIVE, 9), scale=0.34))


def equaliser_bar():
    """Edged, so that it shows on a light cover."""
    return svg(
        10, 56, rect(0, 0, 10, 56, 5, fill=alpha(INK, 0.45)), rect(1.5, 1.5, 7, 53, 3.5, fill=(WHITE, "#C8F7FF"))
    )


def sweep():
    return centred(40, 56, place(0, 0, haze(0, 0, 13, 30, WHITE, 0.8), rotate=18))


def banner():
    """Its margins line it up with the rows and keep it clear of the row above."""
    outline = (8, 14, 678, 148, 22)
    heights = (26 + 17 * math.sin(i * 0.55) + 11 * math.sin(i * 1.7) for i in range(43))
    bars = (
        rect(12 + 16 * i, 158 - height, 9, height + 12, 4.5, fill=alpha(WHITE, 0.055))
        for i, height in enumerate(heights)
    )
    return svg(
        686,
        162,
        rect(*outline, fill=linear(*BANNER, towards=ACROSS)),
        clip(rect(*outline), haze(103, 90, 130, 110, "#8E63FF", 0.6), haze(600, 70, 170, 120, VIDEO[0], 0.4), *bars),
        sparkle(48, 46, 16, opacity=0.7),
        sparkle(152, 38, 10, opacity=0.5),
        sparkle(515, 44, 13, opacity=0.6),
        sparkle(660, 58, 10, opacity=0.5),
        rect(9, 15, 676, 146, 21, fill="none", stroke=(alpha(WHITE, 0.32), alpha(WHITE, 0.06)), stroke_width=2),
    )


def star_track():
    return svg(314, 30, rect(1, 1, 312, 28, 14, fill="#170C48", stroke=alpha(WHITE, 0.16), stroke_width=2))


def star_fill():
    """Deeper than the usual gold, because white figures lie over it."""
    return svg(
        314, 30, rect(3, 3, 308, 24, 12, fill=(GOLD[1], "#DE5F0C")), rect(12, 5, 290, 4, 2, fill=alpha(GOLD[0], 0.7))
    )


PICTURES = {
    "homeScene/viewListBg.png": card(),
    "homeScene/viewSwitchBg.png": highlight(),
    "homeScene/viewListLine.png": rule(534, 2, PANEL),
    "homeScene/line.png": name_line(),
    "homeScene/hotTag.png": tag("HOT", ("#FF6B7A", "#EE2A55")),
    "homeScene/newTag.png": tag("NEW", ("#22CF96", "#0C9A6C")),
    "homeScene/hardType_1.png": difficulty(("#F58A1F", "#D9590B")),
    "homeScene/hardType_2.png": difficulty(("#F0305F", "#B01048")),
    "homeScene/collectOkBtn.png": centred(60, 56, heart(0, 0, 37)),
    "homeScene/collectNoBtn.png": not_favourite(),
    "homeScene/guangtx.png": sweep(),
    "homeScene/shuxian.png": equaliser_bar(),
    "homeScene/sy_pic_5.png": svg(146, 146, rect(0, 0, 146, 146, 18, fill="#000000")),
    "homeScene/bannerBg/8.png": banner(),
    "homeScene/frame_bthd.png": centred(200, 56, haze(0, 2, 100, 26, "#1B0B52", 0.3)),
    "homeScene/progressBg1.png": star_fill(),
    "homeScene/progressBg2.png": star_track(),
    "homeScene/boxBg.png": centred(136, 48, blur(4, ellipse(0, 11, 56, 6, fill=alpha(INK, 0.6)))),
}
