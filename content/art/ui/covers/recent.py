"""Covers of the Recent section."""

from art.palette import CYAN, GOLD, WHITE
from art.shapes import alpha, blur, circle, glow, haze, line, path, place, rect
from art.ui.covers.scenery import (birds, crescent, glitter, ground, land, mirrored, orb, pine, scattered, sky, skyline,
                                   specks)


def rainy_window():
    lights = (
        circle(x, 40 + y, 4 + 6 * share, fill=(GOLD[0], "#FF8AB8", CYAN)[i % 3], opacity=0.6)
        for i, (x, y, share) in enumerate(scattered(26, 18, 76))
    )
    rain = "".join(f"M{x:.1f} {y:.1f}l-2 {6 + 7 * share:.1f}" for x, y, share in scattered(27, 44, 116))
    cat = "M30 122C24 104 32 96 36 92Q30 86 32 70L40 76H48L56 70Q58 86 52 92C58 98 64 108 58 122z"
    frame = "#6A4060"
    return (
        sky("#24407E", "#5A86C0"),
        blur(1.8, *lights),
        line(rain, alpha("#E0F2FF", 0.7), 1.1),
        line("M73 0V122M0 56H146", frame, 4.5),
        rect(2, 2, 142, 142, 16, fill="none", stroke=frame, stroke_width=12),
        ground(121, "#8A5260", "#3A2248"),
        path(cat, fill="#100C2C"),
        line("M54 120q18 2 14 16", "#100C2C", 5),
        line("M116 107q10 0 8 6t-8 4", "#FFD9A0", 3),
        path("M96 103H118V116q0 7-7 7H103q-7 0-7-7z", fill=("#FFE9C0", "#FFB060")),
        line("M103 98q-4-5 0-9t0-9M111 98q-4-5 0-9", alpha(WHITE, 0.75), 1.8),
    )


def coconut_bay():
    fronds = (
        place(
            0,
            0,
            path("M0 0Q20-22 44 2Q22-8 0 0z", fill=("#3ED06A", "#0C7A4A"), stroke="#128A4E", stroke_width=2),
            rotate=turn,
        )
        for turn in (-50, -12, 28)
    )
    return (
        sky("#1EB8F0", "#B8F5F0", "#FFF1C0"),
        orb(112, 62, 15, "#FFF9D0"),
        ground(82, "#14D0D0", "#0E96C8"),
        glitter(112, 87, 26, WHITE),
        land("M0 108Q60 104 146 136", WHITE, opacity=0.7),
        land("M0 112Q56 110 146 142", ("#FFEDB0", "#F5C070")),
        line("M30 130Q28 80 52 42", "#9A5A28", 7),
        place(52, 40, mirrored(*fronds), rotate=10),
        circle(47, 47, 5, fill="#5A3014"),
        circle(57, 48, 5, fill="#6E3C18"),
        circle(62, 132, 7, fill="#6E3C18"),
        birds(WHITE, (120, 24, 1.1)),
    )


def night_drive():
    car = (
        rect(-25, 6, 10, 10, 2, fill="#05030F"),
        rect(15, 6, 10, 10, 2, fill="#05030F"),
        path("M-28 10V-3l8-4 5-12H15l5 12 8 4V10z", fill=("#F4F0FF", "#7A6AC8")),
        path("M-16-7l4-9H12l4 9z", fill="#1A1050"),
        glow(2.5, rect(-25, -1, 17, 4.5, 2, fill="#FF2F55"), rect(8, -1, 17, 4.5, 2, fill="#FF2F55")),
    )
    return (
        sky("#0A0A3A", "#4A28B0", "#E05AC0", "#E05AC0"),
        specks(28, 20, 50),
        crescent(28, 26, 24, "#FFF6D8"),
        skyline(28, 80, 42, "#1E1264", GOLD[0]),
        ground(80, "#180E50", "#0A0628"),
        path("M66 80H80L160 146H-14z", fill=("#3A2A8A", "#181040")),
        glow(2, line("M66 80L-14 146", CYAN, 2), line("M80 80L160 146", "#FF5AE0", 2)),
        line("M73 83v3M73 91v5M73 138v8", GOLD[0], 2),
        place(73, 118, *car),
    )


def winter_bells():
    """A bell tower in the snow."""
    tower = (
        rect(-30, 30, 60, 32, fill="#5A4A9A"),
        rect(-17, -22, 34, 84, fill="#7462B8"),
        path("M-23-20L0-58 23-20zM-36 32L-17 16V32zM36 32L17 16V32z", fill=(WHITE, "#CFE0FF")),
        haze(0, 0, 30, 30, GOLD[0], 0.6),
        path("M-11 14V-4a11 11 0 0 1 22 0V14z", fill="#241858"),
        circle(0, 9, 2.2, fill=GOLD[1]),
        path("M0-8C7-8 5 3 9 8H-9C-5 3-7-8 0-8z", fill=GOLD),
        path("M-6 62V44a6 6 0 0 1 12 0V62z", fill=GOLD),
        mirrored(line("M26-10q6 10 0 20M35-16q9 16 0 32", alpha(GOLD[0], 0.85), 2)),
    )
    return (
        sky("#101C66", "#3E78D0", "#A8DCFF"),
        land("M0 110Q30 92 73 110T146 102", "#9CC0F0"),
        place(73, 68, *tower),
        land("M0 126Q70 116 146 130", (WHITE, "#C0D8FF")),
        pine(18, 134, 52, ("#E8F6FF", "#1E6A8A", "#12486A")),
        pine(128, 136, 46, ("#E8F6FF", "#1E6A8A", "#12486A")),
        specks(29, 44, size=1.6),
    )


def pixel_quest():
    colours = {
        "w": WHITE,
        "s": "#A8C4E8",
        "y": "#FFD23A",
        "b": "#8A4A20",
        "r": "#FF3E6A",
        "g": "#4AD84A",
        "d": "#6A3A22",
        "k": "#8A94B8",
    }

    def sprite(left, top, cell, *rows):
        return "".join(
            rect(left + cell * x, top + cell * y, cell, cell, fill=colours[key], shape_rendering="crispEdges")
            for y, row in enumerate(rows)
            for x, key in enumerate(row)
            if key != " "
        )

    bands = (
        rect(0, 24 * i, 146, 60, fill=colour)
        for i, colour in enumerate(("#2A1C8A", "#4428A8", "#6A38C4", "#9A4AD8", "#D066E0"))
    )
    life = ("rr rr", "rrrrr", "rrrrr", " rrr ", "  r  ")
    return (
        *bands,
        sprite(
            46,
            20,
            6,
            "         ",
            "    y    ",
            "    b    ",
            "    b    ",
            " yyyryyy ",
            " y wws y ",
            *["   wws   "] * 8,
            "  kkkkk  ",
            " kkkkkkk ",
            "kkkkkkkkk",
        ),
        sprite(12, 12, 3, *life),
        sprite(102, 34, 5, "  www  ", " wwwww ", "wwwwwww"),
        sprite(8, 66, 4, " www  ", "wwwwww"),
        sprite(112, 92, 4, " yy ", "ywyy", "ywyy", "yyyy", " yy "),
        sprite(0, 122, 8, "g" * 19, "dgddgdgddgdddgddgdd", "dddbddddbdddbdddbdd"),
    )


SCENES = {26: rainy_window, 27: coconut_bay, 28: night_drive, 29: winter_bells, 30: pixel_quest}
