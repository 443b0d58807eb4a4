"""Every skeletal animation."""

from art.palette import CYAN, GOLD, WHITE
from art.play.armature import Armature, Bone, key
from art.play.canvas import centred
from art.play.holds import ORB_DEPTH, orb
from art.play.lettering import word
from art.play.light import glint
from art.play.looks import MAGENTA
from art.shapes import alpha, chest_body, chest_lid, chest_open_lid, circle, coin, diamond, glow, haze, path, polar, radial

CHEST_SIZE = 300


def ring(radius, colour, width):
    size = 2 * (radius + 3 * width)
    return centred(size, size, glow(width, circle(0, 0, radius, fill="none", stroke=colour, stroke_width=width)))


def flash(radius, colour):
    return centred(2 * radius, 2 * radius, haze(0, 0, radius, radius, colour, 1))


def swell(name, frame, start, end, scales, **options):
    """Appears at `start`, then grows and fades until `end`."""
    hidden = [key(0, opacity=0, ease="step")] if start else []
    keys = [*hidden, key(start, scales[0], opacity=1, ease="out"), key(end, scales[1], opacity=0)]
    return Bone(name, frame, keys, **options)


def twinkle(name, x, y, start, end):
    keys = [key(start, 0, x=x, y=y, ease="out"), key((start + end) / 2, 1, rotation=20, ease="in"), key(end, 0, rotation=40)]
    return Bone(name, "glint", keys)


def perfect():
    """Played again at every perfect tap. In a pause the word fades, and the combo stays below it."""
    pop = [key(0, 0.8, y=10, ease="out"), key(0.07, 1.12, ease="inOut"), key(0.17, 1), key(0.9, opacity=1), key(1.15, opacity=0)]
    return Armature(
        frames={"word": word("PERFECT", 74, ("#FFF6C8", "#FFBB2E")), "glint": glint(64, GOLD[0]),
                "flare": centred(360, 90, haze(0, 0, 180, 45, GOLD[1], 0.8))},
        bones=[Bone("flare", "flare", [key(0, 0.9, y=10, ease="out"), key(0.35, 1.4, opacity=0)], additive=True),
               Bone("word", "word", pop),
               twinkle("left", -146, 34, 0, 0.3), twinkle("right", 152, -6, 0.08, 0.4)],
        duration=1.15)


def hold_orb():
    period = 0.6
    # The second ring is half a period ahead of the first.
    ahead = [key(0, 0.9, opacity=0.5), key(period / 2, 1.3, opacity=0, ease="step"), key(period / 2 + 0.001, 0.5, opacity=1),
             key(period, 0.9, opacity=0.5)]
    throb = [key(0, 1, ease="inOut"), key(period / 2, 1.14, ease="inOut"), key(period, 1)]
    return Armature(
        frames={"orb": centred(160, 160, orb(0, 0, MAGENTA)), "ring": ring(56, WHITE, 3)},
        bones=[Bone("root", None, [key(0, y=-ORB_DEPTH)]), Bone("orb", "orb", throb, "root"),
               Bone("first", "ring", [key(0, 0.5), key(period, 1.3, opacity=0)], "root"), Bone("second", "ring", ahead, "root")],
        duration=period, loop=True)


def tile_burst():
    def spark(index):
        x, y = polar(150 if index % 2 else 115, 45 * index)
        flight = [key(0, 1, ease="out"), key(0.4, 0, x=round(x), y=round(y * 1.25), rotation=90)]
        return Bone(f"spark{index}", "glint", flight, additive=True)

    return Armature(
        frames={"flash": flash(80, "#FFF1D6"), "ring": ring(80, "#FFF1D6", 6), "glint": glint(76, GOLD[0])},
        bones=[swell("flash", "flash", 0, 0.25, (1, 1.7), additive=True), swell("ring", "ring", 0, 0.36, (0.35, 1.45)),
               swell("echo", "ring", 0.07, 0.4, (0.2, 0.95)), *map(spark, range(8))],
        duration=0.4)


def touch_ripple():
    return Armature(
        frames={"flash": flash(40, "#BFF6FF"), "ring": ring(48, CYAN, 3)},
        bones=[swell("flash", "flash", 0, 0.25, (0.7, 1.3), additive=True),
               swell("ring", "ring", 0, 0.36, (0.25, 1.15), additive=True),
               swell("echo", "ring", 0.08, 0.4, (0.15, 0.75), additive=True)],
        duration=0.4)


def chest_frames(size):
    """Both parts are centred on the seam, so that they turn and squash about it."""
    return {"body": centred(size + 8, size, chest_body(0, 0, size)), "lid": centred(size + 8, size, chest_lid(0, 0, size))}


def waiting_chest():
    rock = [key(t, rotation=angle, ease="inOut") for t, angle in ((0, 0), (0.1, -7), (0.22, 7), (0.34, -5), (0.46, 3), (0.56, 0))]
    peek = [key(0.1, ease="out"), key(0.28, y=7, ease="in"), key(0.46, y=0)]
    return Armature(
        frames={**chest_frames(120), "glint": glint(36, GOLD[0])},
        bones=[Bone("body", "body", rock), Bone("lid", "lid", peek, "body"),
               twinkle("left", -48, 36, 0.6, 1.1), twinkle("right", 52, -14, 0.95, 1.45)],
        duration=1.8, loop=True)


def sunburst(radius):
    light = radial(alpha(GOLD[0], 0.9), alpha(GOLD[1], 0.45), alpha(GOLD[1], 0))
    wedges = "".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}z".format(*polar(radius, angle - 7), *polar(radius, angle + 7))
                     for angle in range(0, 360, 30))
    return centred(2 * radius, 2 * radius, path(wedges, fill=light), haze(0, 0, radius * 0.7, radius * 0.7, GOLD[0], 0.8))


def opening_chest():
    """It crouches, bursts open and throws its treasure, all in the 0.4 s before the reward panel replaces it."""
    opens, end = 0.13, 0.4
    hidden = key(0, opacity=0, ease="step")
    spring = [key(0, 0.85, y=-40, ease="out"), key(0.09, scaleX=1.1, scaleY=0.86, ease="in"),
              key(0.17, scaleX=0.95, scaleY=1.1, ease="out"), key(0.27, 1)]

    def treasure(index, frame, x, y):
        flight = [hidden, key(opens, 0.5, x=x * 0.25, opacity=1, ease="out"), key(end, 1, x=x, y=y, rotation=x * 0.2)]
        return Bone(f"treasure{index}", frame, flight, "root")

    throws = (("coin", -190, 130), ("diamond", -115, 225), ("coin", -15, 270), ("coin", 100, 235), ("diamond", 190, 140),
              ("coin", -70, 105), ("diamond", 10, 160), ("coin", 80, 90))
    return Armature(
        frames={**chest_frames(CHEST_SIZE), "rays": sunburst(180), "coin": centred(76, 76, coin(0, 0, 72)),
                "open": centred(CHEST_SIZE + 8, CHEST_SIZE + 20, chest_open_lid(0, 0, CHEST_SIZE)),
                "diamond": centred(76, 76, diamond(0, 0, 72))},
        bones=[Bone("root", None, spring),
               Bone("rays", "rays", [hidden, key(opens, 0.7, y=50, opacity=1, ease="out"), key(end, 1.9, rotation=22)], "root", True),
               Bone("open", "open", [hidden, key(opens, scaleY=0.45, opacity=1, ease="out"), key(0.22, scaleY=1)], "root"),
               *(treasure(index, *throw) for index, throw in enumerate(throws)),
               Bone("body", "body", [key(0)], "root"),
               Bone("lid", "lid", [key(0.09), key(opens - 0.001, y=14, scaleY=0.8, ease="step"), key(opens, opacity=0)], "root")],
        duration=end)


ANIMATIONS = {
    "wanmei": perfect,
    "skin/1/yuandian": hold_orb,
    "skin/1/wanfa_dj_3": tile_burst,
    "dianjidoh": touch_ripple,
    "holeihedaiji": waiting_chest,
    "kaixiangdohua": opening_chest,
}


def jobs():
    return [job for name, armature in ANIMATIONS.items() for job in armature().jobs(f"plist/{name}")]
