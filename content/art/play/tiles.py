"""Tile faces, the pieces of long tiles, and the tile that carries a falling coin."""

from art.palette import GOLD, WHITE
from art.play.canvas import drawing, scene_jobs
from art.play.looks import BLUE, CALM, HEIGHT, INSET, LONG_LOOKS, RADIUS, SINGLE_LOOKS, TRANSITION, WIDTH
from art.shapes import alpha, circle, clip, glow, haze, line, linear, path, rect, sparkle, star

MIDDLE = WIDTH // 2
# An open end runs this far out of its picture, so that neither corner nor rim shows at a joint.
OPEN = 80


def outline(top, bottom, shrink=0, **attributes):
    inset = INSET + shrink
    return rect(inset, top + inset, WIDTH - 2 * inset, bottom - top - 2 * inset, RADIUS - shrink, **attributes)


def slab(look, top, bottom, *paint):
    """Glass lit from its rim, between two heights."""
    # Layered strokes, because a blur thins out at the picture's edge and would mark every joint.
    rim_light = (outline(top, bottom, fill="none", stroke=look.light, stroke_width=0.22 * step ** 2 + 6, opacity=0.045)
                 for step in range(1, 15))
    rim = outline(top, bottom, 1.5, fill="none", stroke=WHITE, stroke_width=3, opacity=0.75)
    return clip(outline(top, bottom), *paint, *rim_light) + rim


def wash(top, bottom, *stops):
    return rect(0, top, WIDTH, bottom - top, fill=linear(*stops))


def grip(look):
    return rect(MIDDLE - 34, HEIGHT - 36, 68, 9, 4.5, fill=WHITE, stroke=alpha(look.middle, 0.3), stroke_width=3,
                paint_order="stroke")


def face(look, top=0, festive=False):
    body = wash(top, HEIGHT, look.deep, (0.52, look.middle), (0.8, look.bright), (1, look.light))
    reach = (HEIGHT - top) * 0.42
    gloss = path(f"M0 {top}H{WIDTH}v{reach * 0.3}L0 {top + reach}z", fill=(alpha(WHITE, 0.22), alpha(WHITE, 0.03)))
    glints = sparkle(136, 52, 34) + sparkle(112, 82, 16, opacity=0.8) if festive else ""
    return drawing(WIDTH, HEIGHT, slab(look, top, HEIGHT, body, gloss), glints, grip(look))


def highlight(look):
    """Fades upwards, because a short tile flashes it too."""
    light = outline(0, HEIGHT, fill=linear(alpha(look.bright, 0), (0.55, alpha(look.light, 0.6)), (1, WHITE)))
    return drawing(WIDTH, HEIGHT, light)


def track(top, bottom):
    strokes = ((26, 0.06), (14, 0.12), (4, 0.8))
    return "".join(line(f"M{MIDDLE} {top}V{bottom}", WHITE, width, opacity=opacity) for width, opacity in strokes)


def foot(look, badge):
    body = wash(0, HEIGHT, look.middle, (0.1, look.middle), (0.62, look.bright), (1, look.light))
    ring = circle(MIDDLE, 216, 34, fill=alpha(look.deep, 0.35), stroke=WHITE, stroke_width=4)
    return drawing(WIDTH, HEIGHT, slab(look, -OPEN, HEIGHT, body), track(-OPEN, 176), ring, badge, grip(look))


def shaft(look, height):
    """The same at every height, so that it can be repeated and stretched."""
    body = rect(0, 0, WIDTH, height, fill=look.middle)
    return drawing(WIDTH, height, slab(look, -OPEN, height + OPEN, body), track(-OPEN, height + OPEN))


def tip(look, height):
    body = wash(0, height, look.deep, (0.95, look.middle))
    arrow = line(f"M{MIDDLE - 15} 45l15-13 15 13", WHITE, 5, opacity=0.9)
    return drawing(WIDTH, height, slab(look, 0, height + OPEN, body), track(60, height + OPEN), arrow)


def long_pieces(series, look):
    badge = star(MIDDLE, 215, 44, WHITE) if series == TRANSITION else circle(MIDDLE, 216, 14, fill=WHITE)
    return {
        series.name("_1"): foot(look, badge),
        series.name("_2"): shaft(look, HEIGHT),
        series.name("_21"): shaft(look, 16),
        series.name("_3"): tip(look, HEIGHT),
        series.name("_3", kind="wfl"): tip(look, HEIGHT // 2),
    }


def coin_carrier():
    """The coin is a sprite of its own, so that it stays round however the tile is stretched."""
    glass = outline(0, HEIGHT, 4, fill=(alpha(GOLD[1], 0.06), alpha(GOLD[1], 0.42)))
    rim = glow(3, outline(0, HEIGHT, 4, fill="none", stroke=(alpha(GOLD[1], 0.35), GOLD[0]), stroke_width=3))
    glints = (sparkle(x, y, size, GOLD[0]) for x, y, size in ((44, 66, 26), (132, 44, 14), (138, 256, 22), (52, 272, 12)))
    return drawing(WIDTH, HEIGHT, glass, haze(MIDDLE, HEIGHT / 2, 90, 140, GOLD[0], 0.8), rim, *glints)


def jobs():
    # A short tile is stretched to a whole unit but lasts half of one.
    drawings = {"01.png": face(BLUE, top=HEIGHT // 2), "1_wf1_pic_Glod.png": coin_carrier()}
    for series, look in SINGLE_LOOKS.items():
        drawings[series.name("")] = face(look, festive=series != CALM)
        drawings[series.name("xuanzho")] = highlight(look)
    for series, look in LONG_LOOKS.items():
        drawings |= long_pieces(series, look)
    return scene_jobs(drawings)
