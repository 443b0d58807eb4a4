"""The record player of the song offers."""

from art.palette import CYAN, GOLD, INK, WHITE
from art.raster import centred, svg
from art.shapes import alpha, blur, circle, clip, glow, line, path, place, polar, polygon, rect

RADIUS = 119
WINDOW = 82  # the cover shows through it


def band(inner, outer, paint, **attributes):
    return circle(0, 0, (inner + outer) / 2, fill="none", stroke=paint, stroke_width=outer - inner, **attributes)


def vinyl(body, groove, trim):
    """Opaque all round: it hides the cover's corners, and copies of it lie on top of each other."""
    ring = "".join(f"M{-r} 0a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z" for r in (RADIUS, WINDOW))
    sheen = (
        path(polygon([(0, 0), polar(150, at - spread), polar(150, at + spread)]), fill=alpha(WHITE, 0.13))
        for at in (-45, 135)
        for spread in (20, 11, 4)
    )
    return (
        band(WINDOW, RADIUS, body)
        + clip(path(ring, clip_rule="evenodd"), blur(3, *sheen))
        + "".join(band(r, r + 1, groove) for r in range(90, 116, 4))
        + band(WINDOW, WINDOW + 3.5, trim)
        + band(RADIUS - 2, RADIUS, trim, opacity=0.55)
    )


def halo(colour):
    return centred(290, 290, blur(7, band(112, 128, colour)), glow(2, band(119, 123, colour)))


def tone_arm():
    """It swings about the picture's corner; the stylus lands on the grooves in both offers."""
    arm = "M20 20L44 58q5 8 14 12L84 82"
    head = place(96, 90, rect(-16, -9, 32, 18, 5, fill=(WHITE, "#B4ACE6")), rect(6, -9, 5, 18, fill=CYAN), rotate=32)
    return svg(
        124,
        116,
        blur(2.5, place(2, 4, line(arm, INK, 8), circle(96, 90, 12, fill=INK)), opacity=0.55),
        line(arm, "#A79FDC", 7),
        line(arm, WHITE, 3),
        head,
        circle(20, 20, 17, fill=("#F4F1FF", "#8A80C8")),
        circle(20, 20, 11, fill="#2A1F6E"),
        circle(20, 20, 5.5, fill=GOLD),
    )


GOLDEN = vinyl("#D98A12", alpha("#7A3E04", 0.45), GOLD[0])

PICTURES = {
    "layers/cdDi22.png": centred(240, 240, vinyl("#100C24", alpha("#8A80C8", 0.3), "#B7A8FF")),
    "layers/threeSongYuan1.png": centred(240, 240, circle(0, 0, WINDOW + 1, fill=INK), GOLDEN),
    "layers/threeSongYuan2.png": centred(240, 240, GOLDEN),
    "layers/eff_yuanguang.png": halo(CYAN),
    "layers/threeXuanzhong.png": halo(GOLD[0]),
    "layers/threeZhen.png": tone_arm(),
}
