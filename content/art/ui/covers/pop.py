"""Covers of the POP section."""

from art.palette import CYAN, GOLD, WHITE
from art.shapes import HEART_OUTLINE, alpha, circle, clip, haze, line, mix, path, place, rect, sparkle
from art.ui.covers.scenery import around, birds, cloud, land, mirrored, orb, scattered, sky, specks
from art.ui.panels import rays


def lemon_skies():
    segments = around(
        8, path("M0-5L-10-30Q0-35 10-30z", fill="#FFD91E", stroke="#FFD91E", stroke_width=2.5, stroke_linejoin="round")
    )
    return (
        sky("#22B8E8", "#9AF0E0"),
        place(73, 66, rays(120, 12, "#FFF9B0", 0.9)),
        place(
            73,
            66,
            path("M26-32q8-24 32-20q-4 24-32 20z", fill=("#5BD86A", "#1E9A4E")),
            circle(0, 0, 43, fill=("#FFE84A", "#FFB81E")),
            circle(0, 0, 38, fill="#FFFCE0"),
            segments,
        ),
        cloud(112, 122, 92, "#DCF6FF"),
        cloud(30, 122, 84, "#EEFBFF"),
        cloud(76, 142, 110),
        birds(WHITE, (20, 28, 1.1)),
    )


def greensleeves():
    """A harp among leaves."""
    strings = "".join(
        f"M{x} {top}V{bottom}"
        for x, top, bottom in ((56, 32, 114), (64, 34, 104), (72, 40, 94), (80, 46, 84), (88, 48, 72), (96, 46, 62))
    )
    leaves = (
        place(x, y, path("M0 0q-10-14 0-26q10 12 0 26z", fill=("#A8F07A", "#34A856")), rotate=turn)
        for x, y, turn in (
            (62, 136, 50),
            (60, 130, -30),
            (64, 110, 25),
            (63, 104, -40),
            (63, 80, 10),
            (62, 74, -35),
            (60, 50, -15),
        )
    )
    return (
        sky("#0E6A48", "#06382E"),
        haze(73, 70, 76, 76, "#B8F58A", 0.55),
        specks(17, 22, size=1.3, colour="#F0FFB0"),
        place(73, 0, mirrored(line("M58 146Q68 96 60 50", "#2E9450", 2), *leaves)),
        line(strings, "#FFFBE0", 1.2),
        line("M46 28C72 18 72 56 106 42L52 122M46 26Q36 74 48 122", GOLD, 7),
        rect(38, 120, 30, 8, 3, fill=GOLD),
        circle(46, 24, 6, fill=GOLD),
    )


def oh_susanna():
    """A banjo on the prairie."""
    cactus = "M0 0V-40M0-14H-6q-5 0-5-5V-28M0-20H6q5 0 5-5V-33"
    return (
        sky("#F0603E", "#FFC25A", "#FFE9A8"),
        orb(34, 44, 17, "#FFF6D0"),
        land("M0 98L8 76H30L38 98H100L108 82H134L146 100", "#D8623A"),
        land("M0 108Q73 98 146 110", ("#A8402E", "#6A2230")),
        place(124, 134, line(cactus, "#1E6A4A", 7)),
        place(
            60,
            96,
            rect(-4.5, -76, 9, 56, fill="#5A2A14"),
            rect(-7, -92, 14, 20, 4, fill="#7A3C18"),
            line("M-11-87H11M-11-79H11", "#FFF1D0", 2.4),
            around(16, rect(-1.5, -33, 3, 6, 1, fill="#E6E0F0")),
            circle(0, 0, 30, fill="#7A3C18"),
            circle(0, 0, 25.5, fill=(WHITE, "#FFE2B0")),
            line("M-2.5-74V20M0-74V20M2.5-74V20", "#B89060", 0.7),
            line("M-7 9H7M-3 21H3", "#5A2A14", 3),
            rotate=35,
        ),
    )


def jingle_bells():
    bell = (
        circle(0, 52, 6.5, fill="#C8740E")
        + path(
            "M0 0C17 0 19 16 20 28Q21 40 28 45q2 5-4 5H-24q-6 0-4-5Q-21 40-20 28C-19 16-17 0 0 0z",
            fill=GOLD,
            stroke="#C8740E",
            stroke_width=1.2,
        )
        + line("M-22 40H22", "#D9820F", 2)
        + line("M-12 26q0-13 5-17", alpha(WHITE, 0.7), 3)
    )
    holly = path("M2 0l10-13 5 3 9-9 3 5 13-2-5 11 3 5-12 3-2 6-11-4z", fill=("#3ED07A", "#0E7A44"))
    bow = path("M0 0C10-20 32-14 26 2S8 8 0 0z", fill=(WHITE, "#FFD0D8"))
    return (
        sky("#E82E4A", "#8A0E36"),
        haze(73, 76, 70, 66, "#FFB08A", 0.5),
        specks(19, 36, size=2),
        land("M0 130Q40 118 80 130T146 126", (WHITE, "#D6E6FF")),
        place(66, 48, bell, rotate=24),
        place(80, 48, bell, rotate=-24),
        place(73, 38, mirrored(holly)),
        place(73, 46, mirrored(bow), circle(0, 0, 6, fill="#FF3E5A")),
    )


def disco_heart():
    shades = iter(share for _, _, share in scattered(20, 100))
    mirrors = (
        rect(
            x + 0.6,
            y + 0.6,
            8.8,
            8.8,
            1,
            fill=mix(mix("#FF8AD0", "#C4189A", (x + y + 100) / 200), WHITE, next(shades) ** 3),
        )
        for x in range(-50, 50, 10)
        for y in range(-50, 50, 10)
    )
    return (
        sky("#1A0C58", "#5A14A0"),
        place(73, 72, rays(130, 8, CYAN, 0.8), place(0, 0, rays(130, 8, "#FF5AE0", 0.8), rotate=22.5)),
        specks(21, 22, size=1.8),
        line("M73 0V52", "#D8D0FF", 2),
        place(73, 78, path(HEART_OUTLINE, fill="#6A0C66"), clip(path(HEART_OUTLINE), *mirrors)),
        sparkle(40, 48, 28),
        sparkle(108, 86, 20),
    )


SCENES = {16: lemon_skies, 17: greensleeves, 18: oh_susanna, 19: jingle_bells, 20: disco_heart}
