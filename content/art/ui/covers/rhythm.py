"""Covers of the Rhythm section."""

from art.palette import GOLD, WHITE
from art.shapes import alpha, circle, ellipse, glow, haze, line, note, path, place, rect
from art.ui.covers.scenery import around, cloud, ground, land, mirrored, pine, sky, skyline, specks
from art.ui.panels import rays


def saints():
    """A parade's trumpet."""
    brass = "#FFCB45"
    valves = (line(f"M{x}-13V20", "#FFE9A0", 4.5) + line(f"M{x - 3}-16h6", WHITE, 3) for x in (-16, -6, 4))
    bunting = (
        path(f"M{x} {y}l20 {dip}l-10 17z", fill=colour)
        for x, y, dip, colour in (
            (2, 4, 5, "#FF5A7E"),
            (26, 10, 3, GOLD[0]),
            (50, 13, 1, "#5FE0A8"),
            (75, 14, -1, WHITE),
            (99, 13, -3, "#FF5A7E"),
            (123, 9, -5, GOLD[0]),
        )
    )
    return (
        sky("#2456E0", "#5A24B0"),
        place(112, 64, rays(140, 12, WHITE, 0.35)),
        *bunting,
        place(
            70,
            88,
            line("M-30 2a9 9 0 0 0 0 18H14a9 9 0 0 0 0-18", "#F0A020", 4.5),
            line("M-56-2H24M-58-6v8", brass, 5),
            *valves,
            path("M16-5Q44-6 54-26V22Q44 2 16 1z", fill=GOLD),
            ellipse(54, -2, 6, 24, fill="#C8740E", stroke="#FFF1A8", stroke_width=2.5),
            rotate=-20,
        ),
        note(30, 56, 22),
        note(112, 122, 20, GOLD[0]),
    )


def entertainer():
    """A top hat and cane in the spotlight."""
    curtain = path("M73 0H26Q34 56 64 86Q54 116 56 146H73z", fill=("#E0244A", "#8A0E34")) + line(
        "M44 0Q48 46 67 80M60 0Q60 40 70 74", alpha("#4A0620", 0.4), 2.5
    )
    hat = (
        ellipse(0, 22, 37, 9, fill="#1A1030"),
        path("M-25-30H25L21 20q-21 8-42 0z", fill=("#3A2C5E", "#150C28")),
        ellipse(0, -30, 25, 6, fill="#52427E"),
        path("M-22 5q22 7 44 0L21 17q-21 8-42 0z", fill="#FF3E6A"),
        line("M-16-20L-15 0", alpha(WHITE, 0.3), 3),
    )
    return (
        sky("#4A1238", "#2A0A2A"),
        path("M58 0H88L132 124H14z", fill=("#FFF1B8", "#FFB84A")),
        ellipse(73, 124, 59, 14, fill="#FFE9A8"),
        ellipse(73, 124, 32, 5, fill=alpha("#8A4A10", 0.4)),
        line("M36 120L112 56", "#1A1030", 4),
        line("M106 61l7-6", WHITE, 4.6),
        place(71, 80, *hat, rotate=-12),
        place(73, 0, mirrored(curtain)),
    )


def mountain_king():
    crown = path("M-20 10L-25-14-11-3 0-20 11-3 25-14 20 10z", fill=GOLD) + circle(0, 2, 3.5, fill="#FF3E6A")
    return (
        sky("#06222E", "#0E6A62", "#4AD8A0"),
        specks(13, 20, 80),
        haze(73, 30, 44, 36, GOLD[0], 0.5),
        land("M0 92L20 68 44 100 104 96 126 64 146 88", "#0E4A52"),
        path("M2 146L36 84 44 88 62 42H84L102 86 110 82 144 146z", fill=("#2E4468", "#0C1430")),
        path("M73 42H84L102 86 110 82 144 146H92L78 88z", fill=alpha("#050818", 0.35)),
        place(73, 33, crown),
        haze(73, 132, 38, 34, "#FF8A2A", 0.7),
        path("M55 146Q55 108 73 106Q91 108 91 146z", fill=("#FF7A1E", "#FFE27A")),
        path("M58 118l4 9 3-14 5 9 3-14 4 14 4-10 4 14 4-8-6-13H64z", fill="#141C3C"),
        pine(14, 148, 44, "#04141E"),
        pine(132, 148, 50, "#04141E"),
    )


def can_can():
    """A cabaret's red windmill."""
    bulbs = (circle(0, -y, 1.6, fill=WHITE) for y in range(14, 54, 8))
    sails = around(
        4,
        rect(0, -52, 13, 40, fill=alpha("#FF2F5E", 0.55)),
        line("M0 0V-52H13V-12H0M0-22H13M0-32H13M0-42H13", GOLD[0], 1.6),
        *bulbs,
    )
    awning = (
        path(f"M{14.6 * i:.1f} 116h14.6v9a7.3 7.3 0 0 1-14.6 0z", fill=WHITE if i % 2 else "#FF2F5E") for i in range(10)
    )
    return (
        sky("#240A50", "#A0146A"),
        specks(14, 22, 100, 1.2),
        haze(73, 62, 72, 72, "#FF6A8A", 0.6),
        skyline(14, 118, 34, "#3A0C52", GOLD[1]),
        path("M50 118L58 62H88L96 118z", fill=("#FF4A5A", "#B00E38")),
        path("M53 64L73 34 93 64z", fill="#7A0C34"),
        path("M67 112V98a6 6 0 0 1 12 0v14z", fill=GOLD),
        place(73, 58, glow(1.5, sails), circle(0, 0, 5, fill=GOLD), rotate=38),
        ground(116, "#FF9A3A", GOLD[0]),
        *awning,
    )


def william_tell():
    apple = "M0-22C16-34 38-24 36 2C34 26 18 40 0 33C-18 40-34 26-36 2C-38-24-16-34 0-22z"
    return (
        sky("#3AB0F5", "#D6F6FF"),
        cloud(120, 22, 40),
        land("M0 96L28 56 60 100 84 96 116 62 146 100", ("#FFFFFF", "#5A8AD0", "#4A70B8")),
        land("M0 118Q70 90 146 120", ("#7AD04A", "#2E8E46")),
        ellipse(75, 115, 32, 6, fill=alpha("#14502A", 0.4)),
        line("M12 96L73 78", "#7A4418", 3),
        path("M6 88l18-1 6 4-4 7-15 9 3-11z", fill=GOLD),
        place(
            73,
            80,
            line("M0-22q0-10 5-17", "#5A3010", 3.5),
            path("M3-31q6-14 22-11q-4 15-22 11z", fill="#2EA84E"),
            path(apple, fill=("#FF5A4A", "#C0102E")),
            line("M-26-2q-1-13 10-16", alpha(WHITE, 0.65), 4),
        ),
        line("M100 70L128 62", "#7A4418", 3),
        path("M141 58L123 56 127 69z", fill="#2A3458"),
    )


SCENES = {11: saints, 12: entertainer, 13: mountain_king, 14: can_can, 15: william_tell}
