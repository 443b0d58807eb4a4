"""What lies over the stage: lives, the two video tiles, and the progress of loading."""

from art.palette import CYAN, INK, VIDEO, WHITE
from art.raster import centred, svg
from art.shapes import HEART_OUTLINE, alpha, blur, circle, glow, haze, heart, linear, path, place, rect
from art.ui import glyphs
from art.ui.panels import ACROSS, rule
from art.ui.records import band


def video_tile(width, height, *face, side_margin=8):
    outline = (side_margin - width / 2, 8 - height / 2, width - 2 * side_margin, height - 16, 18)
    return centred(
        width,
        height,
        blur(3, rect(*outline, fill=VIDEO[0])),
        rect(*outline, fill=("#4A22B8", "#9226D4", "#DB3FE4")),
        *face,
        rect(*outline, fill="none", stroke="#FFD0FA", stroke_width=3)
    )


def full_life(side, size):
    return centred(side, side - 4, heart(0, 0, size, stroke=WHITE, stroke_width=6))


def lost_life():
    outline = path(HEART_OUTLINE, fill=alpha(INK, 0.55), stroke=alpha(WHITE, 0.55), stroke_width=6)
    return centred(64, 60, place(0, 0, outline, scale=0.58))


def loading_ring():
    return centred(280, 280, glow(4, band(116, 129, linear(CYAN, "#8E8BFF", VIDEO[0]))))


def loading_track():
    return centred(
        280, 280, circle(0, 0, 122, fill=alpha(INK, 0.6)), band(116, 129, "#2E2474"), band(106, 107, alpha(WHITE, 0.1))
    )


PICTURES = {
    "bg/aixin1.png": full_life(64, 58),
    "bg/aixin2.png": lost_life(),
    "bg/block.png": video_tile(190, 330, haze(0, -98, 80, 56, WHITE, 0.14)),
    "bg/love.png": full_life(60, 52),
    "bg/line.png": rule(140, 4, alpha(WHITE, 0.7)),
    "bg/icon.png": centred(80, 64, glyphs.video(76)),
    # Its text may take nine tenths of the picture's width.
    "btn/newreliveBtn.png": video_tile(190, 360, side_margin=5),
    "layers/relivePres.png": centred(136, 136, glow(2, band(51, 62, (WHITE, CYAN)))),
    "layers/frame_baixian.png": centred(128, 128, circle(0, 0, 62, fill=alpha(INK, 0.4)),
                                        band(43, 45, alpha(WHITE, 0.55)), heart(0, 3, 54)),
    "btnIcon/AdRelive.png": centred(56, 44, glyphs.video(54)),
    "btnIcon/img_yheidi.png": svg(
        180, 60, rect(1, 1, 178, 58, 29, fill=alpha(INK, 0.7), stroke=alpha(WHITE, 0.25), stroke_width=2)
    ),
    "layers/progressBar_1.png": loading_ring(),
    "layers/progressBar_2.png": loading_track(),
    "proBg.png": svg(
        720,
        12,
        rect(0, 0, 720, 12, fill=linear(CYAN, "#8E8BFF", VIDEO[0], towards=ACROSS)),
        rect(0, 0, 720, 4, fill=alpha(WHITE, 0.3)),
    ),
    "proDi.png": svg(720, 12, rect(0, 0, 720, 12, fill="#2E2474")),
}
