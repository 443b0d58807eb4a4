"""Coins, diamonds and chests, from the counters' icons to the store's heaps."""

from art.palette import BANNER, CYAN, GOLD, INK, PANEL, VIDEO, WHITE
from art.raster import centred, svg
from art.shapes import (AMBER, alpha, blur, chest, chest_body, chest_open_lid, circle, clip, coin, diamond, ellipse,
                        glow, haze, line, linear, path, place, rect, sparkle)
from art.ui.panels import ACROSS, rays


def stack(x, floor, count):
    """Coins lying flat."""

    def flat_coin(level):
        return place(
            x + (level * 7 % 3 - 1) * 1.5,
            floor - 16 - level * 9,
            path("M-25 0v7a25 9 0 0 0 50 0V0z", fill=linear("#E88C12", "#FFD24F", "#C96E08", towards=ACROSS)),
            ellipse(0, 0, 25, 9, fill=("#FFF1A8", "#FFC93C")),
            ellipse(0, 0, 17, 5.5, fill="none", stroke=alpha(AMBER, 0.5), stroke_width=1.5),
        )

    return "".join(map(flat_coin, range(count)))


def gem(x, y, size, turn=0):
    return place(x, y, blur(2, diamond(0, 1, size * 1.04), opacity=0.4), diamond(0, 0, size), rotate=turn)


def full_chest(x, y, size, *contents):
    return chest_open_lid(x, y, size) + "".join(contents) + chest_body(x, y, size)


def pouch():
    cloth = linear("#D866FF", "#7A2BD0")
    return (
        path("M-20-20C-52 0-56 48-26 50H26C56 48 52 0 20-20L32-38q-32 8-64 0z", fill=cloth)
        + line("M-30 4q-10 14-8 28", alpha(WHITE, 0.35), 4)
        + line("M-21-19q21 7 42 0", GOLD[1], 6)
    )


def goods(light, *heap):
    """A store offer. Its amount is written over the empty lower right of the picture."""
    return svg(
        190,
        176,
        place(
            95,
            70,
            haze(0, 0, 92, 70, light, 0.4),
            *heap,
            sparkle(-66, -32, 18),
            sparkle(68, -18, 13),
            sparkle(50, -50, 9)
        ),
    )


def gift():
    ribbon = linear("#FFF1A8", GOLD[1])
    return (
        rect(-40, -12, 80, 60, 7, fill=("#1FB4EE", "#1466D0"))
        + rect(-40, -8, 80, 8, fill=alpha(INK, 0.25))
        + rect(-46, -27, 92, 22, 6, fill=("#7CF3FF", "#1FC4F0"))
        + rect(-8, -27, 16, 75, fill=ribbon)
        + line("M0-29C-10-58-42-46-24-32-18-28-8-28 0-29 10-58 42-46 24-32 18-28 8-28 0-29", ribbon, 7)
    )


def free_coins():
    """The section's title takes the picture's top; the margins line the card up with the offers below."""
    outline = (27, 58, 672, 150, 22)
    return svg(
        700,
        220,
        rect(*outline, fill=linear(*BANNER, towards=ACROSS)),
        clip(rect(*outline), place(155, 135, haze(0, 0, 170, 120, VIDEO[0], 0.4), rays(210, 16, WHITE, 0.3))),
        rect(*outline, fill="none", stroke=(alpha(WHITE, 0.32), alpha(WHITE, 0.06)), stroke_width=2),
        stack(90, 190, 4),
        stack(218, 188, 6),
        place(153, 138, gift()),
        coin(198, 170, 44),
        sparkle(80, 98, 20),
        sparkle(246, 92, 14),
    )


def prize_light():
    """White, because the dialogs tint it."""
    return centred(220, 220, haze(0, 0, 108, 108, WHITE, 0.6), rays(110, 14, WHITE, 0.9))


def prize(emblem):
    return centred(132, 132, emblem, sparkle(48, -46, 28), sparkle(-52, 40, 16))


def opened_box():
    return svg(
        116,
        116,
        full_chest(58, 66, 96, coin(38, 62, 26), coin(78, 62, 26), gem(58, 55, 32)),
        sparkle(24, 34, 14),
        sparkle(94, 28, 11),
    )


PICTURES = {
    "btnIcon/coinSamll.png": centred(47, 47, coin(0, 0, 44)),
    "btnIcon/diamondSmall.png": centred(47, 47, diamond(0, 0, 44)),
    "btnIcon/coin.png": centred(96, 96, glow(3, coin(0, 0, 80))),
    "btnIcon/diamond.png": centred(96, 96, glow(3, diamond(0, 0, 82))),
    "btnIcon/icon_glod.png": centred(150, 150, glow(6, coin(0, 0, 118), opacity=0.8), sparkle(42, -42, 34)),
    "btnIcon/CoinNew.png": prize(coin(0, 0, 112)),
    "btnIcon/DiamondNew.png": prize(diamond(0, 2, 118)),
    "btnIcon/yuanBg.png": centred(72, 72, circle(0, 0, 35, fill=PANEL)),
    "layers/ICONDI.png": prize_light(),
    "layers/dikuang.png": free_coins(),
    "layers/coin_1.png": goods(GOLD[1], stack(-20, 46, 4), coin(20, 16, 60)),
    "layers/coin_2.png": goods(GOLD[1], stack(-6, 38, 8), stack(-44, 48, 5), stack(40, 44, 6), coin(4, 26, 52)),
    "layers/coin_3.png": goods(
        GOLD[1],
        full_chest(
            0, 0, 112, coin(-32, -6, 32), coin(32, -6, 32), coin(-13, -20, 32), coin(15, -22, 32), coin(0, -4, 32)
        ),
        stack(-62, 56, 3),
        coin(60, 38, 34),
    ),
    "layers/diamond_1.png": goods(CYAN, gem(-26, 4, 60, -16), gem(20, 8, 78, 10)),
    "layers/diamond_2.png": goods(
        CYAN, gem(-15, -42, 34, -20), gem(15, -44, 36, 16), pouch(), gem(0, 18, 40), gem(-52, 36, 36, -18)
    ),
    "layers/diamond_3.png": goods(
        CYAN, full_chest(0, 0, 112, gem(-30, -8, 38, -22), gem(30, -8, 38, 22), gem(0, -16, 52)), gem(-60, 36, 38, -18)
    ),
    "homeScene/boxClose.png": svg(116, 116, chest(58, 66, 96)),
    "homeScene/boxOpen.png": opened_box(),
}
