"""Covers of the Korea section."""

from art.palette import CYAN, GOLD, VIDEO, WHITE
from art.shapes import HEART_OUTLINE, alpha, circle, glow, haze, line, path, place, rect
from art.ui.covers.scenery import (around, birds, cloud, glitter, ground, land, lantern, orb, pine, scattered, sky,
                                   skyline, specks)


def arirang():
    """The road over the mountain pass."""
    return (
        sky("#FFE2B8", "#FFB79A"),
        orb(104, 36, 17, "#F0483E", "#FF8A6A"),
        land("M0 62Q16 26 32 38T62 60Q84 70 104 56T146 54", ("#7FA8B8", "#E8D2C0")),
        land("M0 84Q22 58 44 70T86 78Q118 52 146 76", ("#3E7C90", "#9CC0B8")),
        land("M0 104Q40 84 74 94T146 96", ("#1C5A68", "#0F3448")),
        path("M74 94Q56 102 76 111T44 146H84Q116 118 88 108T78 94z", fill="#FFE2B8"),
        pine(18, 130, 46, "#082434"),
        pine(128, 136, 40, "#082434"),
        birds("#3A4A60", (56, 24, 1), (70, 34, 0.7)),
    )


def jeju_breeze():
    sails = around(3, path("M0 0L-4-9 0-38 3-6z", fill=WHITE))
    flowers = (circle(x, 118 + y, 1.5 + 2 * share, fill="#FFE23A") for x, y, share in scattered(7, 70, 30))
    return (
        sky("#2FA8F5", "#C8F4FF"),
        cloud(30, 28, 44),
        ground(86, "#14B4D8", "#0E7CC0"),
        path("M0 88L16 66H48L74 88z", fill=("#3EBE7A", "#1C8468")),
        line("M54 98h18M14 100h22M118 96h18", alpha(WHITE, 0.7), 1.6),
        line("M8 50H48q9 0 9-6t-7-5M22 57H66", alpha(WHITE, 0.85), 2),
        path("M105 48h3l2 70h-7z", fill="#EEF8FF"),
        place(106.5, 48, sails, circle(0, 0, 3.5, fill="#9CC8E8"), rotate=20),
        land("M0 116Q60 104 146 114", ("#8CD04A", "#3E9A3A")),
        *flowers,
    )


def han_river():
    arches = "".join(f"M{x} 94q24-50 48 0M{x + 12} 94V76M{x + 24} 94V69M{x + 36} 94V76" for x in (1, 49, 97))
    return (
        sky("#141A68", "#5A48C0", "#F08AB0", "#F08AB0"),
        specks(8, 18, 50),
        orb(112, 28, 12, "#FFF6D8"),
        skyline(3, 100, 52, "#35288A", "#B8A0F0"),
        ground(100, "#2A2A98", "#0E1250"),
        glitter(25, 112, 24, "#FF8AC8"),
        glitter(73, 114, 28, GOLD[0]),
        glitter(121, 112, 24, CYAN),
        line("M1 96v11M49 96v11M97 96v11M145 96v11", "#120C40", 6),
        glow(2, line(arches, "#FF9A6A", 2.2), line("M0 95H146", GOLD[0], 3)),
    )


def lantern_dance():
    return (
        sky("#2A0C58", "#8E1C66"),
        specks(9, 30, colour=GOLD[0]),
        line("M30 0V34M116 0V26M73 0V56M26 60V100M120 50V92", alpha(GOLD[0], 0.5), 1),
        lantern(30, 42, 36, ("#5FD0FF", "#2A6AE0")),
        lantern(116, 36, 38, ("#FFD24F", "#F07A12")),
        place(25, 108, lantern(0, 0, 30, ("#FFD24F", "#F07A12")), rotate=8),
        place(120, 104, lantern(0, 0, 32, ("#FF8AD8", "#C42AA8")), rotate=-8),
        lantern(73, 78, 64, ("#FF6A4A", "#D81E3E")),
    )


def seoul_neon():
    tower = path("M-3 96L-2 48H2L3 96zM-9 36H9l2 6-4 7H-7l-4-7zM-1.5 36L0 8 1.5 36z", fill="#E8FBFF")
    return (
        sky("#0C0838", "#4A1490", "#F03CB0"),
        specks(10, 14, 60),
        haze(73, 44, 40, 46, CYAN, 0.5),
        land("M0 110Q73 62 146 110", "#2A0E66"),
        place(73, 0, glow(2, tower), line("M-9 42H9", VIDEO[0], 2)),
        skyline(12, 146, 54, "#100830", CYAN),
        glow(
            2.5,
            place(28, 56, line(HEART_OUTLINE, "#FF7AD8", 9), scale=0.3, rotate=-12),
            rect(108, 44, 20, 46, 5, fill="none", stroke=GOLD[0], stroke_width=2.2),
            line("M114 54h8M114 80h8", CYAN, 2.4),
            circle(118, 67, 4.5, fill="none", stroke=CYAN, stroke_width=2.2),
        ),
    )


SCENES = {6: arirang, 7: jeju_breeze, 8: han_river, 9: lantern_dance, 10: seoul_neon}
