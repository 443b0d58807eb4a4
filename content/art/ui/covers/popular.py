"""Covers of the Popular section."""

from art.palette import GOLD, WHITE
from art.shapes import alpha, circle, ellipse, haze, line, note, path, place, rect, sparkle
from art.ui.covers.scenery import around, birds, cloud, crescent, ground, land, mirrored, orb, sky, specks


def ode_to_joy():
    return (
        sky("#FF6A6A", "#FFB25A", "#FFD98A"),
        cloud(22, 62, 50, opacity=0.4),
        cloud(126, 54, 44, opacity=0.4),
        orb(73, 76, 32, ("#FFFBE0", "#FFE27A")),
        land("M0 96L26 72 58 102 84 90 116 68 146 94", ("#C8407E", "#8A2478")),
        land("M0 122L38 94 76 124 104 106 146 128", ("#5E1868", "#3A0F52")),
        birds("#7A1E5A", (28, 36, 1.2), (44, 24, 0.9), (118, 34, 1)),
    )


def minuet():
    """A ballroom's chandelier."""
    arms = (
        line(f"M0 34Q{x / 2} {y + 30} {x} {y}", GOLD[1], 2.6)
        + haze(x, y - 17, 14, 14, GOLD[0], 0.8)
        + rect(x - 2, y - 13, 4, 13, 1, fill=WHITE)
        + ellipse(x, y - 17, 2.2, 4, fill="#FFF1A8")
        + line(f"M{x - 5} {y}h10", GOLD[0], 2.6)
        + path(f"M{x} {y + 9}l3 6-3 6-3-6z", fill="#D6FBFF")
        for x, y in ((46, 26), (24, 16))
    )
    floor = (path(f"M{x} 118h13L{(x + 13) * 1.9} 146H{x * 1.9}z", fill=alpha(WHITE, 0.25)) for x in range(-78, 78, 26))
    curtain = path("M73 0H34Q46 40 66 70Q56 100 60 122H73z", fill=("#0B5E62", "#073846")) + line(
        "M64 70h10", GOLD[1], 3
    )
    return (
        sky("#0F8A86", "#35C4A8"),
        haze(73, 56, 76, 64, "#FFF6C8", 0.6),
        ground(118, "#0B5E62", "#073846"),
        place(73, 0, *floor, mirrored(curtain)),
        place(
            73,
            30,
            line("M0-30V46", GOLD[1], 3),
            mirrored(*arms),
            ellipse(0, 34, 8, 10, fill=GOLD),
            path("M0 48l5 9-5 10-5-10z", fill="#D6FBFF"),
        ),
    )


def canon():
    """A violin over waves that follow one another."""
    waves = (land(f"M{-20 * i} {70 + 19 * i}q25-20 50 0t50 0t50 0t50 0t50 0", alpha(WHITE, 0.15)) for i in range(4))
    half = path(
        "M-.3-26C14-28 23-20 21-7Q12-3 14 7Q16 12 24 13C31 34 17 45-.3 45z", fill=("#FFB055", "#C8561A")
    ) + line("M9 6q-3 3 0 8t0 9", "#5A2208", 1.8)
    return (
        sky("#27C3F5", "#2A2FA8"),
        *waves,
        place(
            70,
            82,
            mirrored(half),
            path("M-3-60H3L4.5 2H-4.5zM-5 24H5L2 43H-2z", fill="#34140C"),
            circle(0, -64, 5.5, fill="#E07E2C"),
            line("M-8-56H8M-8-50H8", "#34140C", 2.6),
            line("M-1.5-58V26M1.5-58V26M-5 15H5", "#FFEFD0", 0.8),
            rotate=32,
        ),
        line("M18 44L128 118", "#FFF4DC", 2),
        sparkle(28, 24, 12),
    )


def fur_elise():
    """A rose above the keys."""
    whites = (rect(1 + 18.25 * i, 104, 16.5, 46, 2, fill=(WHITE, "#E6DAF5")) for i in range(8))
    blacks = (rect(18.25 * i - 5, 102, 10, 27, 2, fill="#22103A") for i in (1, 2, 4, 5, 6))
    rose = (
        around(5, circle(0, -14, 14, fill=("#FF5A7E", "#C4124A"))),
        place(0, 0, around(4, circle(0, -8, 10.5, fill=("#FF8AA2", "#D81E54"))), rotate=30),
        circle(0, 0, 9, fill="#E8305E"),
        line("M0 0q4-1 3 3t-7 1t1-9t11 4", "#8E0A38", 1.6),
    )
    return (
        sky("#3A1470", "#A8409E"),
        haze(60, 50, 70, 60, "#FFB0D8", 0.5),
        line("M60 60Q84 92 132 98", "#2FB57E", 3.5),
        path("M92 88q2-22 24-22q-2 20-24 22zM80 80q-12 18-30 12q10-16 30-12z", fill=("#5BE0A0", "#1E9468")),
        place(52, 46, *rose),
        note(112, 34, 26, "#FFD6F0"),
        ground(102, "#22103A", "#22103A"),
        *whites,
        *blacks,
    )


def turkish_march():
    wall = "#2A0E44"
    tower = path("M50 146V66h-2v-4h2V50l4-18 4 18V62h2v4h-2V146z", fill=wall)
    wing = path("M16 146V108a16 16 0 0 1 32 0V146zM40 118H73V146H40z", fill=wall) + path(
        "M28 134v-12a4 4 0 0 1 8 0v12z", fill=GOLD[0]
    )
    return (
        sky("#5A1A86", "#E0407A", "#FFB25A"),
        specks(5, 16, 60),
        crescent(76, 30, 30, "#FFF1A8"),
        place(
            73,
            0,
            mirrored(tower, wing),
            path("M-27 100C-36 76-8 72 0 58C8 72 36 76 27 100z", fill=("#5FE0D8", "#147C9A")),
            rect(-29, 98, 58, 48, fill=wall),
            line("M-28 99H28", GOLD[1], 2.5),
            path("M-8 146V124q0-8 8-12q8 4 8 12V146z", fill=GOLD),
        ),
    )


SCENES = {1: ode_to_joy, 2: minuet, 3: canon, 4: fur_elise, 5: turkish_march}
