"""Every particle system. Counts and sizes are modest, because software rendering pays for each blended pixel."""

import plistlib

from art.palette import CYAN, GOLD, VIDEO, WHITE
from art.play.canvas import centred
from art.play.light import glint
from art.play.looks import INDIGO, MINT, ROSE
from art.shapes import circle, haze, heart, line, note, path, star
from pipeline import file_job

# White, so that each system can tint them.
MOTE = centred(32, 32, haze(0, 0, 16, 16, WHITE, 0.7), circle(0, 0, 5.5, fill=WHITE))
BEAD = centred(24, 24, haze(0, 0, 12, 12, WHITE, 0.5), circle(0, 0, 7, fill=WHITE))
GLINT = glint(48)
STAR = centred(48, 48, haze(0, 0, 24, 24, WHITE, 0.4), star(0, 0, 36, WHITE, facets=False))
NOTE = centred(48, 48, note(0, 0, 44))
HEART = centred(40, 40, heart(0, 0, 36, WHITE))
GEM = centred(32, 32, haze(0, 0, 16, 16, WHITE, 0.5), path("M0-14L9 0L0 14L-9 0z", fill=WHITE))
TRIANGLE = centred(48, 48, line("M0-20L18 11H-18z", WHITE, 3))
STREAK = centred(12, 64, haze(0, 0, 6, 32, WHITE, 1), circle(0, 8, 2.5, fill=WHITE))
RIBBON = centred(24, 40, path("M-8-18H6Q12-8 5 0T8 18H-6Q-14 8-7 0T-8-18z", fill=(WHITE, "#C9C9C9", WHITE)))

COOL = [WHITE, "#BFF6FF", CYAN]
WARM = [WHITE, *GOLD]
PARTY = [GOLD[0], GOLD[1], CYAN, VIDEO[0], "#FF6F9C", "#6CF5A6"]
ALL_ROUND = dict(angleVar=180)


def stream(count, life, **settings):
    """Keeps about `count` particles alive for ever."""
    return dict(maxParticles=count, rate=count / life, life=life, lifeVar=life * 0.25) | settings


def ambient(count, life, **settings):
    """Already fills the screen when it appears."""
    return stream(count, life, prewarm=life, areaX=440, areaY=760, fadeIn=0.25, fadeOut=0.35, additive=True) | settings


def burst(count, life, **settings):
    return dict(maxParticles=count, burst=count, duration=0.05, life=life, lifeVar=life * 0.3, additive=True) | settings


def hold_spray(colours, size, **settings):
    """Flies from the orb of a held tile, which shows it 1.8 times as large."""
    return stream(24, 0.6, speed=210, speedVar=70, drag=2, gravityY=-90, areaX=10, areaY=10, fadeIn=0.12,
                  size=size, sizeVar=size * 0.35, endScale=0.5, colors=colours, **ALL_ROUND, **settings)


SYSTEMS = {
    # Behind the tiles. The lit one appears at scale 2 and drops to 1 with the first tap.
    "bgTx/gangqinliz": (MOTE, ambient(34, 7, speed=20, speedVar=12, angleVar=25, size=14, sizeVar=7, alpha=0.5, alphaVar=0.2,
                                      colors=["#BFE9FF", CYAN, "#C9A6FF"])),
    "bgTx/xindianyinbjlz": (GLINT, ambient(56, 3, speed=85, speedVar=45, angleVar=14, size=26, sizeVar=12, spinVar=70,
                                           alpha=0.7, alphaVar=0.25, colors=[GOLD[0], "#FFB0E6", "#9AF1FF"])),
    # Special mode begins; shown at scale 2 near the top.
    "bgTx/guodulizi": (STAR, burst(48, 1.0, areaX=110, areaY=10, speed=230, speedVar=150, drag=2.2, gravityY=-170, size=14,
                                   sizeVar=6, endScale=0.4, spinVar=240, colors=PARTY, **ALL_ROUND)),
    # Made anew along the judgement line at every touch and lift, so it is visible from its first frame.
    "bgTx/pdxliz1": (MOTE, burst(22, 0.42, areaX=400, areaY=3, speed=150, speedVar=110, angleVar=12, drag=2.5, size=17,
                                 sizeVar=7, endScale=0.4, colors=COOL)),
    # Holds.
    "skin/1/ygblizi2": (BEAD, hold_spray([WHITE, WHITE, "#FFD6F7"], 9)),
    "skin/1/newdianyinlz2": (GLINT, hold_spray([WHITE, INDIGO.light, INDIGO.bright], 23, spinVar=180)),
    "skin/1/newdianyinlz3": (HEART, hold_spray([WHITE, ROSE.light, ROSE.bright], 11, rotationVar=30)),
    "skin/1/ygblizi": (GEM, hold_spray([WHITE, MINT.light, MINT.bright], 14, spinVar=240)),
    "skin/1/xiazhui": (STREAK, stream(8, 0.55, areaX=70, areaY=40, angle=270, speed=170, speedVar=50, size=9, sizeVar=3,
                                      alpha=0.8, fadeIn=0.25, additive=True)),
    # The home screen.
    "dian": (MOTE, ambient(30, 8, speed=14, speedVar=8, angleVar=60, size=13, sizeVar=7, alpha=0.45, alphaVar=0.2, colors=COOL)),
    "bgTx/zjmsanjiao": (TRIANGLE, ambient(10, 11, speed=22, speedVar=10, angleVar=20, size=32, sizeVar=14, rotationVar=180,
                                          spinVar=25, alpha=0.2, alphaVar=0.06, colors=[CYAN, VIDEO[0], "#B79CFF"])),
    "dianjilizi": (NOTE, burst(6, 0.5, speed=340, speedVar=70, drag=4, gravityY=160, size=22, sizeVar=5, endScale=0.6,
                               rotationVar=25, colors=[CYAN, "#BFF6FF", "#FFA6EC"], **ALL_ROUND)),
    # Rewards and results. The ribbons are born a tenth of a screen above its top.
    "xinxinlizi": (GLINT, burst(16, 0.7, speed=250, speedVar=70, drag=3.2, size=27, sizeVar=8, endScale=0.3, spinVar=160,
                                colors=WARM, **ALL_ROUND)),
    "lihua": (GLINT, burst(64, 1.25, speed=760, speedVar=380, drag=2.8, gravityY=-240, size=44, sizeVar=12, endScale=0.25,
                           spinVar=200, colors=PARTY, **ALL_ROUND)),
    "caidai_texture": (RIBBON, dict(maxParticles=80, burst=20, rate=45, duration=1.3, life=3.0, lifeVar=0.6, areaX=420, areaY=30,
                                    angle=270, angleVar=30, speed=380, speedVar=160, drag=0.9, gravityY=-260, size=17, sizeVar=5,
                                    rotationVar=180, spinVar=320, fadeOut=0.25, colors=PARTY)),
}


def jobs():
    for name, (art, settings) in SYSTEMS.items():
        texture = f"{name.rpartition('/')[2]}.png"
        yield art.job(f"plist/{name}.png")
        yield file_job(f"assets/plist/{name}.plist", plistlib.dumps({"texture": texture, **settings}))
