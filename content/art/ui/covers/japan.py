"""Covers of the Japan section."""

from art.palette import CYAN, GOLD, WHITE
from art.shapes import alpha, circle, ellipse, glow, haze, line, path, place, rect
from art.ui.covers.scenery import (blossom, cloud, firework, ground, land, lantern, mirrored, orb, pine, scattered, sky,
                                   skyline, specks)


def sakura():
    petals = (
        place(x, y, ellipse(0, 0, 2.2, 4, fill="#FFE0EE"), rotate=180 * share) for x, y, share in scattered(31, 16)
    )
    flowers = ((30, 104, 44, 10), (118, 34, 42, 40), (30, 40, 30, 25), (116, 108, 32, 5), (73, 70, 74, -10))
    return (
        sky("#FF7AB0", "#8A2CA8"),
        haze(73, 70, 76, 76, "#FFD6E8", 0.5),
        *petals,
        line("M-4 130Q50 92 76 66T150 20M52 88L30 42M84 60Q96 96 116 108", "#4A1244", 4.5),
        *(blossom(x, y, size, (WHITE, "#FFB0D0"), "#E8307A", turn) for x, y, size, turn in flowers),
    )


def furusato():
    """A farmhouse under the mountain."""
    house = (
        rect(-19, 0, 38, 16, fill="#FFF1D8"),
        path("M-26 3L-13-18H13L26 3z", fill=("#A86A34", "#6A3C20")),
        rect(-14, -21, 28, 4, 2, fill="#4A2818"),
        rect(-12, 6, 9, 10, fill="#6A3C20"),
        rect(3, 6, 10, 6, fill=GOLD[1]),
    )
    return (
        sky("#6AB8F0", "#FFE2C0", "#FFD0A0"),
        orb(26, 34, 12, "#FFF9E0"),
        path("M10 100Q56 70 74 30H92Q110 70 156 100z", fill=("#4A68C0", "#8AA8D8")),
        path("M74 30H92Q97 42 104 53L94 48 89 57 82 48 75 56 71 47 62 52Q69 42 74 30z", fill=WHITE),
        cloud(124, 68, 44, opacity=0.9),
        land("M0 92Q36 80 76 96T146 92", ("#5AB85A", "#2E8A4E")),
        land("M0 118Q70 102 146 114", ("#E8D24A", "#7AA83A")),
        line("M70 124Q110 116 146 124M50 136Q100 126 146 136", alpha("#4A7A2A", 0.6), 1.6),
        pine(14, 120, 38, "#1A6440"),
        place(46, 106, *house),
    )


def castle_moon():
    def storey(y, half):
        return (
            rect(-half, y, 2 * half, 22, fill="#2A2A6A")
            + mirrored(rect(half / 3, y + 5, 3.5, 5, fill=GOLD[0]))
            + path(f"M{-half - 13} {y - 4}q12 1 18-10H{half - 5}q6 11 18 10l-4 6H{-half - 9}z", fill="#0C0C32")
        )

    return (
        sky("#0A1040", "#24408E"),
        specks(33, 22, 110),
        orb(73, 60, 45, ("#FFFBE0", "#FFD87A"), "#FFE9A8"),
        circle(100, 44, 6, fill=alpha("#E0A840", 0.3)),
        circle(46, 46, 4, fill=alpha("#E0A840", 0.3)),
        line("M4 70H40M-4 78H24M112 82H150", alpha("#8AA0E0", 0.8), 5),
        place(
            73,
            0,
            storey(102, 27),
            storey(79, 20),
            storey(56, 13),
            mirrored(line("M8 42q2-3 0-6", "#0C0C32", 2.5)),
            path("M-33 118H33Q36 136 48 146H-48Q-36 136-33 118z", fill="#181A50"),
        ),
        pine(12, 150, 48, "#080A28"),
        pine(134, 150, 40, "#080A28"),
    )


def matsuri_night():
    red = "#FF4A34"
    gate = (
        mirrored(path("M22 84h7l3 62h-9z", fill=(red, "#A81428"))),
        rect(-38, 98, 76, 6, fill=red),
        rect(-3, 86, 6, 13, fill=red),
        path("M-46 77Q0 86 46 77L42 87Q0 92-42 87z", fill=red),
        line("M-47 76Q0 85 47 76", "#1A0826", 3.5),
    )
    return (
        sky("#0C0836", "#3A1068", "#A02468"),
        specks(34, 16, 80),
        firework(40, 38, 30, "#FF7AD8"),
        firework(108, 30, 23, GOLD[0]),
        firework(84, 60, 13, CYAN),
        haze(73, 140, 60, 40, "#FFB347", 0.8),
        place(73, 0, *gate),
        line("M0 92Q18 106 36 101M146 92Q128 106 110 101", alpha(GOLD[0], 0.6), 1),
        lantern(17, 112, 22, ("#FFE9A8", "#FF8A3A")),
        lantern(129, 112, 22, ("#FFE9A8", "#FF8A3A")),
    )


def tokyo_sprint():
    """The express passes the tower."""
    tower = line("M0 8V28M0 22Q-3 70-20 102M0 22Q3 70 20 102M-8 70L12 84H-12L8 70", "#FF5A3A", 3) + line(
        "M-5 44H5M-9 66H9", WHITE, 5
    )
    train = "M-4 96H66C92 96 102 110 128 116q10 4 2 10H-4z"
    return (
        sky("#141260", "#2A7AE0", "#8AF0F0"),
        specks(35, 12, 44),
        skyline(35, 126, 70, "#24308E", "#9AE6FF"),
        place(106, 0, glow(2, tower)),
        line("M6 32H48M22 44H72M0 86H34", alpha(WHITE, 0.6), 2),
        ground(126, "#141450", "#080828"),
        path(train, fill=(WHITE, "#BCCCF0")),
        path("M72 100Q86 102 96 110H80q-8-2-8-10z", fill="#141450"),
        *(rect(x, 103, 10, 7, 2, fill="#141450") for x in range(0, 60, 15)),
        line("M0 117H108", "#FF2F78", 3.5),
        glow(2, line("M10 135H70M84 135H120", CYAN, 2), circle(126, 120, 2.5, fill=GOLD[0])),
    )


SCENES = {31: sakura, 32: furusato, 33: castle_moon, 34: matsuri_night, 35: tokyo_sprint}
