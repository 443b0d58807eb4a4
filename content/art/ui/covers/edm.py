"""Covers of the EDM section."""


from art.palette import CYAN, GOLD, VIDEO, WHITE
from art.shapes import alpha, circle, clip, ellipse, glow, haze, line, path, place, rounded, sparkle
from art.ui.covers.scenery import around, glitter, ground, land, mirrored, orb, pine, sky, specks


def afterglow():
    slats = "".join(f"M0 {top}H146v{height}H0z" for top, height in ((0, 62), (64, 8), (75, 6), (85, 4), (93, 3)))
    grid = (
        "".join(f"M{73 + 13 * i} 98L{73 + 44 * i} 146" for i in range(-6, 7))
        + "M0 98H146M0 105H146M0 116H146M0 132H146"
    )
    return (
        sky("#1A0A50", "#B0209A", "#FF7A5A", "#FF7A5A"),
        specks(21, 18, 50),
        haze(73, 66, 76, 66, "#FF9A6A", 0.6),
        clip(path(slats), circle(73, 64, 41, fill=("#FFF07A", "#FF9A4A", "#FF3E9A"))),
        land("M0 78L14 68 40 98H108L130 72 146 84", "#3A0E6A"),
        ground(98, "#2A0A5E", "#0C0630"),
        glow(1.5, line(grid, "#FF5AE0", 1)),
    )


def swan_lake():
    swan = (
        path("M50 92C44 112 60 116 80 116C104 116 118 104 122 82Q108 94 96 92z", fill=(WHITE, "#BCD4FF"))
        + line("M54 102C40 86 66 72 64 54C62 42 48 42 46 52", WHITE, 8)
        + path("M42 51L35 63 49 57z", fill="#FF8A3A")
        + circle(48, 50, 1.4, fill="#101848")
        + path(
            "M66 102C64 82 88 78 110 62Q112 74 104 81L113 80Q110 92 100 95L105 97C96 110 72 112 66 102z",
            fill=(WHITE, "#D4E2FF"),
            stroke="#A8C0F0",
            stroke_width=0.8,
        )
    )
    return (
        sky("#0A1250", "#2A5AC8", "#7AC8F5"),
        specks(22, 24, 80),
        orb(106, 34, 18, "#EEF6FF", "#A8D8FF"),
        *(pine(x, 102, height, "#14287A") for x, height in ((6, 40), (20, 28), (128, 26), (141, 38))),
        ground(100, "#1E48B0", "#0A1250"),
        ellipse(82, 115, 52, 6, fill="none", stroke=alpha(CYAN, 0.7), stroke_width=1.2),
        glitter(82, 122, 54, "#CFE6FF"),
        swan,
    )


def symphony():
    """A conductor's baton stirs the stave."""
    stave = "".join(f"M-4 {88 + 9 * i}C40 {20 + 9 * i} 90 {120 + 9 * i} 150 {28 + 9 * i}" for i in range(5))
    notes = (
        place(x, y, ellipse(0, 0, 7, 5.2, fill=GOLD[0]), rotate=-20) + line(f"M{x + 6} {y - 1}v-28", GOLD[0], 2)
        for x, y in ((26, 88), (48, 82), (98, 90), (120, 70))
    )
    return (
        sky("#12083E", "#3A1496"),
        haze(30, 120, 90, 70, VIDEO[0], 0.5),
        haze(126, 30, 80, 70, CYAN, 0.45),
        specks(23, 20),
        glow(2, line(stave, "#8AF0FF", 1.3)),
        glow(2, *notes, line("M32 60L54 54M104 62L126 42", GOLD[0], 4.5)),
        line("M52 132L80 28", WHITE, 2.4),
        line("M50 139L54 124", "#E0A060", 6),
        glow(2, sparkle(81, 24, 26)),
    )


def korobeiniki():
    """A pedlar's nesting dolls."""

    def doll(x, size, dress, scarf):
        outline = "M0-100C20-100 27-84 26-68C42-50 44-18 28 0H-28C-44-18-42-50-26-68C-27-84-20-100 0-100z"
        face = circle(0, -76, 16, fill="#FFE6CC") + mirrored(
            path("M0-92A16 16 0 0 1 16-76Q4-79 0-88z", fill="#8A4418"),
            circle(6, -76, 1.8, fill="#2A1030"),
            circle(9.5, -70, 3, fill="#FF8A9A"),
        )
        apron = ellipse(0, -25, 22, 21, fill="#FFF4DC") + place(
            0, -25, around(6, ellipse(0, -9, 4.5, 7, fill=dress)), circle(0, 0, 4.5, fill=GOLD[1])
        )
        return place(
            x,
            130,
            path(outline, fill=dress),
            clip(path(outline), ellipse(0, -84, 46, 35, fill=scarf)),
            face,
            line("M-3-67q3 2 6 0", "#D81E3E", 1.8),
            apron,
            scale=size / 100,
        )

    trim = (path(f"M{x} 4l7 7-7 7-7-7z", fill=alpha(GOLD[0], 0.8)) for x in range(1, 150, 18))
    return (
        sky("#0E3AA8", "#22B0E0"),
        haze(73, 80, 70, 70, WHITE, 0.4),
        *trim,
        ground(126, "#0C2A78", "#081850"),
        doll(22, 56, "#1EA868", "#FF8AB8"),
        doll(124, 66, "#8E3EE0", "#FF9A3A"),
        doll(70, 104, "#E8243E", "#FFC83A"),
    )


def high_voltage():
    arcs = "M0 40l16 6 6-12 12 20 14-4M146 98l-16-8-4 14-14-16-12 6M8 118l14-12 8 8 12-16M140 24l-12 14-8-6-8 14"
    rings = (
        circle(73, 73, radius, fill="none", stroke=alpha(CYAN, 0.9 - radius / 90), stroke_width=2)
        for radius in (40, 54, 68)
    )
    return (
        sky("#060A30", "#10246E"),
        haze(73, 73, 80, 80, "#2F7BFF", 0.8),
        *rings,
        glow(2, line(arcs, "#A8F6FF", 1.8)),
        glow(5, rounded("M90 12L42 82H68L56 134 106 60H78z", ("#FFFBC8", "#FFE23A", "#FFA81E"), 3)),
    )


SCENES = {21: afterglow, 22: swan_lake, 23: symphony, 24: korobeiniki, 25: high_voltage}
