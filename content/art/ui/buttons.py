"""Buttons and switches."""

from art.palette import CYAN, FREE, INACTIVE, INK, PAY, VIDEO, WHITE
from art.raster import centred
from art.shapes import alpha, circle, linear, mix, place, rect
from art.ui import glyphs
from art.ui.glyphs import glyph

RIM = linear(alpha(WHITE, 0.6), alpha(WHITE, 0.1))


def pill(colours):
    light, dark = colours
    return centred(
        160,
        60,
        rect(-80, -30, 160, 60, 30, fill=mix(dark, INK, 0.3)),
        rect(-80, -30, 160, 57, 28.5, fill=(light, dark)),
        rect(-72, -27, 144, 27, 16, fill=(alpha(WHITE, 0.22), alpha(WHITE, 0))),
        rect(-79.25, -29.25, 158.5, 55.5, 27.75, fill="none", stroke=RIM, stroke_width=1.5),
    )


def outlined_pill():
    return centred(160, 60, rect(-79, -29, 158, 58, 29, fill="none", stroke=INACTIVE, stroke_width=2))


def round_button(size, face):
    radius = size / 2 - 2
    return centred(
        size,
        size,
        circle(0, 0, radius, fill=("#40309C", "#251A6A")),
        circle(0, 0, radius, fill="none", stroke=RIM, stroke_width=2, opacity=0.7),
        face,
    )


def glass_button(size, face):
    """Translucent, for use over a panel or the stage."""
    return centred(
        size, size, circle(0, 0, size / 2 - 2, fill=alpha(INK, 0.45), stroke=alpha(WHITE, 0.28), stroke_width=2), face
    )


def switch(track, knob_x, knob):
    return centred(
        104,
        56,
        rect(-51, -27, 102, 54, 27, fill=track, stroke=alpha(WHITE, 0.22), stroke_width=2),
        circle(knob_x, 2, 21, fill=alpha(INK, 0.3)),
        circle(knob_x, 0, 21, fill=knob),
    )


PICTURES = {
    "btn/startBtn1.png": pill(PAY),
    "btn/startBtn2.png": pill(FREE),
    "btn/startBtn3.png": pill(VIDEO),
    "btn/getSongBtn1.png": outlined_pill(),
    "btn/H_js_anniu_5.png": round_button(92, place(0, -1, glyph(glyphs.HOME))),
    "btn/reliveBtn.png": round_button(92, glyph(glyphs.REPLAY)),
    "btn/closeBtn.png": round_button(76, place(0, 0, glyph(glyphs.CROSS), scale=1.2)),
    "btn/X3.png": glass_button(46, place(0, 0, glyph(glyphs.CROSS), scale=0.8)),
    "btn/X4.png": glass_button(50, place(0, 0, glyph(glyphs.CROSS), scale=0.9)),
    "btn/backBtn3.png": glass_button(68, glyph(glyphs.BACK)),
    "btn/cd_weibo.png": glass_button(72, glyphs.play(32)),
    "homeScene/musicStartIcon.png": glass_button(52, glyphs.play(22)),
    "btn/backBtn2.png": centred(40, 48, glyph(glyphs.FORWARD, INACTIVE)),
    "btn/switch1.png": switch(FREE, 24, (WHITE, "#D8F6FF")),
    "btn/switch2.png": switch("#120C38", -24, INACTIVE),
    "btn/yyOk.png": centred(52, 52, circle(0, 0, 23, fill=FREE, stroke=CYAN, stroke_width=2), glyph(glyphs.TICK)),
    "btn/yyNo.png": centred(
        52, 52, circle(0, 0, 22, fill=alpha(INK, 0.4), stroke=alpha(INACTIVE, 0.7), stroke_width=3)
    ),
}
