"""What a held tile shows: the light that fills it, the crest of that light, and the neon frame."""

from art.palette import WHITE
from art.play.canvas import centred, drawing, scene_jobs
from art.play.light import flare
from art.play.looks import CALM, INSET, LONG_LOOKS, RADIUS, WIDTH
from art.shapes import alpha, circle, clip, haze, linear, mix, path, rect

CREST_WIDTH, CREST_HEIGHT = 240, 220
# The orb lies this far below the top of the crest's picture, where the tap particles are born.
ORB_DEPTH = 46
JOINT_OPACITY = 0.72


def pale(look):
    return mix(look.light, WHITE, 0.55)


def bar(look):
    """Stretched to any height, so it fades before its corners can stand out from the tile's."""
    height = 480
    light = linear(alpha(pale(look), JOINT_OPACITY), (0.8, alpha(look.light, 0.55)), (1, alpha(look.light, 0)))
    return drawing(WIDTH, height, clip(rect(INSET, -RADIUS, WIDTH - 2 * INSET, height + RADIUS, RADIUS),
                                       rect(0, 0, WIDTH, height, fill=light)))


def crest_light(look, top):
    """Carries on from the top of the bar up to the orb."""
    half = WIDTH / 2 - INSET
    left, shoulder = CREST_WIDTH / 2 - half, top + ORB_DEPTH + 30
    dome = f"M{left} {top + CREST_HEIGHT}V{shoulder}q{half} -60 {2 * half} 0V{top + CREST_HEIGHT}z"
    return path(dome, fill=(alpha(WHITE, 0.92), alpha(pale(look), JOINT_OPACITY)))


def orb(x, y, look):
    return (haze(x, y, 78, 78, look.light, 0.95) + circle(x, y, 31, fill=alpha(look.middle, 0.55))
            + circle(x, y, 25, fill=WHITE))


def blazing_crest(look):
    """Takes the place of the plain crest and its animated orb. It is taller, to leave room for the flare."""
    headroom = 60
    x, y = CREST_WIDTH / 2, headroom + ORB_DEPTH
    return drawing(CREST_WIDTH, CREST_HEIGHT + headroom, crest_light(look, headroom), haze(x, y, 120, 100, look.bright, 0.6),
                   orb(x, y, look), circle(x, y, 48, fill="none", stroke=WHITE, stroke_width=3, opacity=0.8),
                   haze(x, y, 120, 9, WHITE, 1), flare(x, y, 170))


def tube(look, width, height, ends=(1, 1)):
    """A neon tube along the longer side; `ends` is the opacity at its start and at its end."""
    along, across = ((0, 1), (1, 0)) if height > width else ((1, 0), (0, 1))
    halo = linear(alpha(look.bright, 0), alpha(look.bright, 0.6), alpha(look.bright, 0), towards=across)
    core = linear(*(alpha(pale(look), end) for end in ends), towards=along)
    core_width, core_height = (4, height) if height > width else (width, 4)
    return centred(width, height, rect(-width / 2, -height / 2, width, height, fill=halo),
                   rect(-core_width / 2, -core_height / 2, core_width, core_height, 2, fill=core))


def frame(look):
    """The layout leaves gaps at the corners, so the frame is four tubes with a bulb between each two."""
    growing, side, edge = tube(look, 20, 320, ends=(1, 0.45)), tube(look, 20, 320), tube(look, WIDTH, 10)
    bulb = centred(10, 10, circle(0, 0, 5, fill=alpha(look.bright, 0.6)), circle(0, 0, 3.5, fill=WHITE))
    return {"21": growing, "22": growing, "26": side, "261": side, "24": edge, "241": edge,
            "23": bulb, "231": bulb, "25": bulb, "251": bulb}


def jobs():
    drawings = {}
    for series, look in LONG_LOOKS.items():
        pieces = {"1": drawing(CREST_WIDTH, CREST_HEIGHT, crest_light(look, 0)), "2": bar(look)}
        if series != CALM:
            pieces |= {"11": blazing_crest(look), **frame(look)}
        drawings |= {series.hold_name(piece): art for piece, art in pieces.items()}
    return scene_jobs(drawings)
