"""The logo, the title picture and the window's icon."""

from art.palette import CYAN, INK, NIGHT, VIDEO, WHITE
from art.raster import centred
from art.shapes import (alpha, blur, circle, clip, glow, group, haze, line, linear, note, path, place, polygon, rect,
                        sparkle)

SINGLE = ("#1F5BE8", "#2BB8F8", "#7CF3FF")
LONG = ("#6A2BD9", "#C43CF0", "#FF7AE0")

# "Tunorra" in strokes, from x = 0 to 528, standing on y = 0.
LETTERS = (
    "M0-92H76M38-92V0"
    "M94-58V-27a27 27 0 0 0 54 0M148-58V0"
    "M182 0V-58M182-31a27 27 0 0 1 54 0V0"
    "M267-29a30 30 0 1 0 60 0a30 30 0 1 0-60 0"
    "M358 0V-58M358-28q0-30 32-30"
    "M416 0V-58M416-28q0-30 32-30"
    "M468-29a30 30 0 1 0 60 0a30 30 0 1 0-60 0M528-58V0"
)


def wordmark(y, scale):
    neon = linear(CYAN, "#8E7BFF", VIDEO[0], towards=(1, 0))
    return place(
        -264 * scale,
        y,
        blur(13, line(LETTERS, neon, 32), opacity=0.85),
        line(LETTERS, neon, 28),
        line(LETTERS, (WHITE, WHITE, "#DCD2FF"), 18),
        scale=scale,
    )


def tile(x, y, width, height, colours):
    return rect(x, y, width, height, width / 5, fill=colours, stroke=alpha(WHITE, 0.85), stroke_width=2.5)


def emblem():
    """Three tiles that make a T, 170 across."""
    return glow(
        7, tile(-85, -80, 52, 76, SINGLE), tile(33, -80, 52, 76, SINGLE), tile(-26, -80, 52, 160, LONG), opacity=0.8
    ) + group(
        line("M0-58V36", alpha(WHITE, 0.7), 3),
        line("M-69-19h20M49-19h20", WHITE, 4.5),
        glow(5, circle(0, 50, 12, fill=WHITE)),
    )


def logo():
    return centred(
        680,
        400,
        place(0, -84, emblem()),
        wordmark(140, 1.08),
        place(-150, -70, note(0, 0, 50, CYAN), rotate=-14),
        place(152, -104, note(0, 0, 42, "#FF8AF0"), rotate=12),
        sparkle(140, -30, 22),
        sparkle(-128, -142, 18),
    )


def lane_point(lane, depth):
    """On four lanes seen in perspective; depth runs from 0 (far) to 1 (near)."""
    return (lane - 2) * (48 + 82 * depth), -70 + 330 * depth


def lane_tile(lane, far, near, colours):
    corners = [lane_point(lane + side, depth) for side, depth in ((0.07, far), (0.93, far), (0.93, near), (0.07, near))]
    return path(polygon(corners), fill=colours, stroke=alpha(WHITE, 0.85), stroke_width=2.5, stroke_linejoin="round")


def pointing_hand():
    hand = "M-10 0a10 10 0 0 1 20 0V30q9-8 18 3q10-6 17 5q14-4 15 10V72q0 14-9 28H2L-30 60q-6-10 2-15q7-3 18 11z"
    return blur(4, place(3, 6, path(hand, fill=alpha(INK, 0.6)))) + path(
        hand, fill=(WHITE, "#D5CCFF"), stroke="#2A1260", stroke_width=3
    )


def title():
    """The name over a picture of how the game is played."""
    floor = path(
        polygon([lane_point(0, 0), lane_point(4, 0), lane_point(4, 1), lane_point(0, 1)]),
        fill=(alpha("#4424A8", 0), alpha("#4424A8", 0.75), alpha("#4424A8", 0.75), alpha("#4424A8", 0)),
    )
    dividers = (
        path(
            polygon(
                [
                    lane_point(lane - 0.01, 0),
                    lane_point(lane + 0.01, 0),
                    lane_point(lane + 0.01, 1),
                    lane_point(lane - 0.01, 1),
                ]
            ),
            fill=(alpha(WHITE, 0), alpha(WHITE, 0.45), alpha(WHITE, 0)),
        )
        for lane in range(5)
    )
    tiles = (
        lane_tile(1, 0.04, 0.17, SINGLE),
        lane_tile(3, 0.17, 0.34, SINGLE),
        lane_tile(0, 0.2, 0.56, LONG),
        lane_tile(2, 0.54, 0.86, SINGLE),
    )
    ripples = (
        circle(0, 0, radius, fill="none", stroke=alpha(WHITE, 1 - radius / 52), stroke_width=3) for radius in (20, 34)
    )
    return centred(
        620,
        560,
        wordmark(-130, 0.98),
        floor,
        *dividers,
        glow(8, *tiles, opacity=0.7),
        place(*lane_point(2.5, 0.69), *ripples, place(0, 2, pointing_hand(), rotate=-22)),
        place(-248, 30, note(0, 0, 54, CYAN), rotate=-14),
        place(236, 6, note(0, 0, 46, "#FF8AF0"), rotate=12),
        sparkle(262, 96, 22),
        sparkle(-196, -34, 18)
    )


def window_icon():
    outline = (-122, -122, 244, 244, 54)
    return centred(
        256,
        256,
        rect(*outline, fill=(NIGHT[0], "#3A1888")),
        clip(rect(*outline), haze(70, 110, 160, 130, VIDEO[0], 0.45), haze(-90, -90, 150, 130, CYAN, 0.25)),
        rect(*outline, fill="none", stroke=alpha("#B79CFF", 0.5), stroke_width=3),
        place(0, 3, emblem(), scale=1.08),
    )


PICTURES = {
    "bg/logo.png": logo(),
    "layers/titleNew.png": title(),
    "icon.png": window_icon(),
}
