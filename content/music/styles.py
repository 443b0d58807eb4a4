"""The bands that play the scores. In each, the melody is at 0 dB on an instrument with a crisp attack."""

from pipeline import ContentError

from . import beats
from .layers import Drums, Figure, SecondVoice, Tune

HELD = "x" + "-" * 15
HELD_WALTZ = "x" + "-" * 11


def _bass(sound, level, calm, verse, chorus, pump=False):
    return Figure(sound, level, 33, calm, verse, chorus, reverb=0.03, pump=pump)


def _pad(sound, level, calm="", held=HELD, pump=False):
    return Figure(sound, level, 54, calm, held, held, pan=-0.25, reverb=0.5, pump=pump)


def _sparkle(sound, level=-10, octave=1):
    """Doubles the melody to brighten the chorus."""
    return Tune(sound, level, "chorus", octave, pan=0.25, reverb=0.5)


FOUR_FOUR = {
    "concert": (
        Tune("piano", 0),
        _sparkle("celesta"),
        SecondVoice("strings", -9, pan=0.3),
        Figure("piano", -6, 40, "r-f-o-f-", "r-f-o-t-", "r-f-t-f-o-f-t-o-", ring=True),
        _pad("slow strings", -11),
        _bass("pizzicato", -10, "", "r-------", "r---f---"),
        Drums("jazz kit", -13, beats.SILENT, beats.SHAKER, beats.BALLAD, beats.SOFT_FILL),
    ),
    "baroque": (
        Tune("piano", 0),
        _sparkle("flute", -8, octave=0),
        Figure("harp", -8, 55, "1-2-3-2-", "1-3-2-3-", "1-2-3-4-", ring=True, pan=0.35),
        Figure("cello", -8, 38, "r-------", "r-------", "r---r---", pan=0.1),
        _pad("strings", -11),
        Drums("jazz kit", -14, beats.SILENT, beats.SHAKER, beats.SOFT_BACKBEAT, beats.SHIMMER, "triangle"),
    ),
    "march": (
        Tune("bright piano", 0),
        _sparkle("glockenspiel", -12, octave=0),
        Figure("piano", -7, 52, "..x.x.x.", "..x.x.x.", "x.x.x.x.", pan=-0.2),
        Figure("pizzicato", -7, 36, "r-......", "r-..f-..", "r-o-f-o-"),
        Figure("strings", -11, 57, chorus="x--.x--.x-x-x--.", pan=0.3),
        Drums("standard kit", -11, beats.SILENT, dict(tambourine="x...o..."), beats.PARADE, beats.SNARE_ROLL),
    ),
    "ragtime": (
        Tune("bright piano", 0),
        _sparkle("clarinet", -7, octave=0),
        Figure("honky-tonk", -8, 52, "....x-..", "....x-..", "....x-..", pan=-0.25),
        Figure("banjo", -13, 57, "", "x-..", "x-..x-x.", pan=0.4),
        Figure("tuba", -7, 34, "r--.....f--.....", "r--.....f--.....", "r--.....f--.....r--.....f--.o--.", reverb=0.1),
        Drums("jazz kit", -11, dict(hat="....x..."), beats.SOFT_BACKBEAT, beats.TRAIN, beats.BLOCK_FILL),
    ),
    "acoustic": (
        Tune("bright piano", 0),
        _sparkle("glockenspiel", -11, octave=0),
        SecondVoice("flute", -11, pan=-0.3),
        Figure("steel guitar", -8, 53, "1-3-2-4-", "x---x-x---x-x-x-", "x-x-x-xx--x-x-xx", pan=0.35),
        _pad("strings", -14),
        _bass("bass guitar", -6, "r---------------", "r-----r-r---f---", "r-----r-r-r-f-o-"),
        Drums("standard kit", -7, beats.SHAKER, beats.SOFT_BACKBEAT, beats.POP, beats.TOM_FILL),
    ),
    "seaside": (
        Tune("koto", 0),
        Tune("marimba", -4),
        _sparkle("flute", -7, octave=0),
        Figure("nylon guitar", -7, 52, "1-2-3-4---3-2-3-", "x--x--x---x-x---", "x--x--x-x--x--x-", pan=-0.35),
        _pad("warm pad", -13),
        _bass("bass guitar", -6, "r---------------", "r-----f-r-----f-", "r--r--f-r--r--f-"),
        Drums("standard kit", -8, beats.SHAKER, beats.SOFT_BACKBEAT, beats.POP, beats.CONGA_FILL),
    ),
    "ballad": (
        Tune("piano", 0),
        _sparkle("strings", -7, octave=0),
        SecondVoice("bell piano", -11, "verse chorus", pan=0.3),
        Figure("electric piano", -7, 53, "x---x---", "1-2-3-2-4-3-2-3-", "x---x---x---x-x-", pan=-0.2, ring=True),
        _pad("slow strings", -11),
        _bass("bass guitar", -6, "r---------------", "r-----r-r-------", "r-----r-r---f-o-"),
        Drums("room kit", -8, beats.SILENT, beats.SOFT_BACKBEAT, beats.BALLAD, beats.TOM_FILL),
    ),
    "country": (
        Tune("banjo", -2),
        Tune("bright piano", -2),
        _sparkle("fiddle", -7, octave=0),
        Figure("steel guitar", -8, 52, "....x-..", "....x-x-", "1-3-x-x-", pan=-0.35),
        _bass("upright bass", -5, "r---....f---....", "r---....f---....", "r--.o--.f--.o--."),
        Drums("jazz kit", -8, dict(hat="....x..."), beats.SOFT_BACKBEAT, beats.TRAIN, beats.SNARE_ROLL),
    ),
    "sleigh": (
        Tune("bright piano", 0),
        Tune("celesta", -7, "calm chorus", 1, pan=0.25),
        SecondVoice("horns", -10, pan=-0.3),
        Figure("pizzicato", -9, 55, "1-3-2-3-", "....x-..", "..x-x-..", pan=0.35),
        _pad("strings", -13),
        _bass("upright bass", -5, "r-------", "r---....f---....", "r--.o--.f--.o--."),
        Drums("standard kit", -7, dict(sleigh="o..."), beats.TROT, beats.POP | dict(sleigh="x.o."), beats.TOM_FILL),
    ),
    "disco": (
        Tune("bright piano", 0),
        _sparkle("strings", -5, octave=0),
        Figure("clean guitar", -10, 60, "..x...x...x.xx..", "x.xx..x.x.xx.xx.", "x.xx.xx.", pan=0.4),
        Figure("electric piano", -10, 54, HELD, "x--x--..", "x--x--..", pan=-0.3),
        Figure("brass", -12, 58, chorus="." * 26 + "x..x-.", pan=-0.2),
        _bass("bass guitar", -4, "r--.....r-.r..o.", "r-.r..o.r-..f.o.", "r.o."),
        Drums("standard kit", -5, beats.PULSE, beats.FOUR_ON_THE_FLOOR, beats.CLUB, beats.TOM_FILL),
    ),
    "dance-pop": (
        Tune("bell piano", -1),
        Tune("square", -5),
        _sparkle("koto", -8),
        Figure("synth brass", -10, 55, "", "..x...x....x..x.", "x-.x-.x-..x-.x-.", pan=0.3),
        _pad("warm pad", -11, calm=HELD, pump=True),
        _bass("synth bass", -4, "r--.............", "r-.r..r...r-.o..", "r-.r..o.r-.r.ro."),
        Drums("machine kit", -4, dict(clap="....x...", hat="x.o."), beats.FUNK, beats.CLUB, beats.BUILD_UP),
    ),
    "rock-and-roll": (
        Tune("bright piano", 0),
        Tune("trumpet", -4, "verse chorus", pan=0.15),
        SecondVoice("saxophone", -8, pan=-0.3),
        Figure("clean guitar", -9, 52, "....x-..", "x.x.", "x-x.", pan=0.4),
        Figure("organ", -13, 57, "", "......x-....x-..", "x-----x-----x-x-", pan=-0.4),
        _bass("upright bass", -4, "r--.....f--.....", "r--.f--.o--.f--.", "r-r-f-f-o-o-f-f-"),
        Drums("standard kit", -6, dict(clap="....x...", hat="x..."), beats.ROCK, beats.POP, beats.TOM_FILL),
    ),
    "rock": (
        Tune("bright piano", 0),
        Tune("overdriven guitar", -3, "verse chorus", pan=0.1),
        _sparkle("saw", -7, octave=0),
        Figure("muted guitar", -9, 40, "p.p.", "p.p.", pan=0.45, reverb=0.1),
        Figure("distorted guitar", -7, 40, "", "p-----..........", "p-----p-----p-p-", pan=-0.45, reverb=0.1),
        _pad("strings", -14),
        _bass("picked bass", -5, "r-..f-..", "r-r-", "r-r-r-r-r-r-o-r-"),
        Drums("power kit", -4, dict(kick="x...", hat="x.o."), beats.ROCK, beats.HARD_ROCK, beats.TOM_FILL),
    ),
    "ska": (
        Tune("bright piano", 0),
        Tune("trumpet", -5, "verse chorus", pan=0.15),
        _sparkle("xylophone", -9),
        Figure("clean guitar", -8, 57, "..x.", "..x.", "..x...xx", pan=0.4),
        Figure("organ", -11, 55, "", "..x.", "..x-", pan=-0.4),
        _bass("bass guitar", -4, "r-..f-..", "r--.f--.", "r--.f--.o--.f-o-"),
        Drums("room kit", -6, dict(kick="x.......", hat="..x."), beats.TWO_STEP, beats.POLKA, beats.TOM_FILL),
    ),
    "gallop": (
        Tune("bright piano", 0),
        Tune("trumpet", -4, "calm chorus", pan=0.15),
        Figure("strings", -10, 55, "x-..", "x.xx", "x.xxx.xxx.x.x.xx", pan=0.35),
        Figure("distorted guitar", -9, 40, "", "p-......", "p-pp", pan=-0.45, reverb=0.1),
        _bass("picked bass", -5, "r-..", "r-..f-..", "r-rrf-ff"),
        Drums("room kit", -6, dict(snare="o.oo"), beats.TWO_STEP, beats.GALLOP, beats.SNARE_ROLL),
    ),
    "house": (
        Tune("bright piano", 0, reverb=0.4),
        Tune("saw", -4, "chorus", reverb=0.5),
        _sparkle("celesta", -12),
        Figure("polysynth", -9, 55, "", "x-.x-.x-..x-.x-.", "x-.x-.x-x-.x-.x-", pan=0.3),
        _pad("synth strings", -10, calm=HELD, pump=True),
        _bass("synth bass", -4, "r---------------", "..r-", "..r-..r-..r-.ro-"),
        Drums("machine kit", -3, dict(hat="..x.", shaker="o..."), beats.FOUR_ON_THE_FLOOR, beats.CLUB, beats.BUILD_UP),
    ),
    "trance": (
        Tune("bright piano", 0, reverb=0.45),
        Tune("saw", -4, "verse chorus", reverb=0.5),
        _sparkle("synth strings", -9, octave=0),
        Figure("square", -12, 57, "1.2.3.2.", "1.32.31.", "1324", pan=0.4, pump=True),
        _pad("warm pad", -9, calm=HELD, pump=True),
        _bass("round synth bass", -4, "r---------------", "..r-", ".rrr"),
        Drums("machine kit", -3, dict(hat="..x."), beats.FOUR_ON_THE_FLOOR, beats.CLUB, beats.BUILD_UP),
    ),
    "electro": (
        Tune("square", -2),
        Tune("bright piano", -2),
        _sparkle("saw", -8, octave=0),
        Figure("synth brass", -9, 53, "x--...x--.......", "..x.", "x-.x-.x.", pan=0.3),
        _pad("synth strings", -12, pump=True),
        _bass("synth bass", -3, "r-.r-.r.", "r.o.", "r.ro.ro.", pump=True),
        Drums("machine kit", -3, beats.PULSE, beats.FOUR_ON_THE_FLOOR, beats.CLUB, beats.BUILD_UP),
    ),
    "lo-fi": (
        Tune("piano", 0, reverb=0.4),
        Tune("vibraphone", -6, "verse chorus", pan=0.25),
        Figure("electric piano", -6, 53, HELD, "x-----x---------", "x-----x---x-----", pan=-0.25),
        Figure("jazz guitar", -13, 55, chorus="..1-2-3-....3-2-", pan=0.45),
        _bass("upright bass", -5, "r---------------", "r------r--r-----", "r------r--f---o-"),
        Drums("jazz kit", -7, beats.RIM_CLICKS, beats.BOOM_BAP, beats.BOOM_BAP | beats.SHAKER, beats.SOFT_FILL, "ride"),
    ),
    "tropical": (
        Tune("marimba", 0),
        Tune("steel drum", -4, "chorus", pan=0.2),
        Tune("pan flute", -8, "verse", pan=-0.2),
        Figure("nylon guitar", -8, 55, "x--x--x-", "...x-.x-", "x-.x-.x-", pan=0.35),
        _pad("warm pad", -12, pump=True),
        _bass("round synth bass", -5, "r---------------", "r--r--..", "r--r--f-"),
        Drums("machine kit", -5, beats.SHAKER, beats.ISLAND, beats.ISLAND | dict(clap="....x..."), beats.CONGA_FILL),
    ),
    "synthwave": (
        Tune("bell piano", 0, reverb=0.5),
        Tune("saw", -6, "verse chorus", reverb=0.5),
        _sparkle("synth brass", -9, octave=0),
        Figure("square", -13, 57, "1.2.3.4.", "1.2.3.4.", "12343213", pan=0.4, reverb=0.5),
        _pad("synth strings", -9, calm=HELD),
        _bass("synth bass", -5, "r-r-", "r-r-", "rrrrrror", pump=True),
        Drums("electronic kit", -5, beats.PULSE, beats.ROCK, beats.DRIVE, beats.TOM_FILL, reverb=0.3),
    ),
    "chiptune": (
        Tune("square", 0, reverb=0.15),
        _sparkle("xylophone", -9, octave=0),
        SecondVoice("saw", -10, pan=-0.35, reverb=0.15),
        Figure("square", -11, 55, "1.2.3.2.", "..x...xx", "1234", pan=0.35, reverb=0.15),
        _bass("round synth bass", -4, "r-..f-..", "r.o.", "r.o.f.oo"),
        Drums("machine kit", -5, beats.PULSE, beats.ROCK, beats.FUNK, beats.SNARE_ROLL),
    ),
    "garden": (
        Tune("koto", 0, reverb=0.4),
        Tune("shakuhachi", -7, "chorus", pan=-0.2, reverb=0.5),
        Figure("harp", -7, 43, "r---f---o---f---", "r-f-o-f-", "r-f-o-t-o-f-o-f-", ring=True, pan=0.3),
        _pad("slow strings", -12),
        Figure("taiko", -10, 43, "", "r---------------", "r-----r-r-------"),
        Drums("standard kit", -15, beats.SILENT, beats.CLAPPER, beats.RIM_CLICKS, beats.SOFT_FILL, "triangle"),
    ),
    "moonlight": (
        Tune("piano", 0, reverb=0.4),
        Tune("koto", -4, "verse chorus", pan=0.2),
        SecondVoice("shakuhachi", -10, pan=-0.3, reverb=0.5),
        Figure("nylon guitar", -8, 52, "1-2-3-2-", "1-2-3-4-", "1-3-4-3-2-3-4-3-", ring=True, pan=0.35),
        _pad("slow strings", -10),
        _bass("upright bass", -7, "r-------", "r-----r-", "r-----r-"),
        Drums("room kit", -10, beats.SILENT, beats.SHAKER, beats.BALLAD, beats.SOFT_FILL),
    ),
    "festival": (
        Tune("shamisen", -1),
        Tune("koto", -4),
        _sparkle("flute", -6),
        Figure("koto", -10, 50, "1-2-3-2-", "..x...x.", "x.xx.xx.", pan=-0.4),
        Figure("taiko", -7, 43, "r-------r---r---", "r--rr---r-r-r---", "r--rr-r-"),
        _bass("bass guitar", -6, "", "r--rr-..", "r-.rr-o-"),
        Drums("room kit", -7, dict(bell="x.oo"), beats.FESTIVAL, beats.FULL_FESTIVAL, beats.TOM_FILL),
    ),
}

THREE_FOUR = {
    "minuet": (
        Tune("piano", 0),
        _sparkle("flute", -8, octave=0),
        Figure("harpsichord", -12, 53, "....x-..x-..", "1-2-3-2-3-2-", "1-2-3-4-3-2-", pan=0.35),
        Figure("pizzicato", -7, 40, "r-----------", "r-------f---", "r---f---o---"),
        _pad("strings", -11, held=HELD_WALTZ),
        Drums("jazz kit", -16, beats.SILENT, beats.SILENT, beats.COURT_DANCE, beats.SHIMMER, "triangle"),
    ),
    "nocturne": (
        Tune("piano", 0, reverb=0.4),
        _sparkle("celesta", -11),
        Figure("piano", -6, 40, "r-f-o-......", "r-f-o-......", "r-f-o-t-o-f-", ring=True, reverb=0.4),
        Figure("slow strings", -12, 52, chorus=HELD_WALTZ, pan=-0.25, reverb=0.5),
        Figure("pizzicato", -12, 36, "", "r-----------", "r-----------", pan=0.2),
        Drums("jazz kit", -16, beats.SILENT, beats.SHAKER, beats.WALTZ, beats.SHIMMER, "triangle"),
    ),
    "folk-waltz": (
        Tune("bright piano", 0),
        _sparkle("flute", -7, octave=0),
        Figure("steel guitar", -8, 52, "1-2-3-4-3-2-", "....x---x-x-", "x---x-x-x-x-", pan=0.35),
        _pad("strings", -12, held=HELD_WALTZ),
        _bass("bass guitar", -6, "r-----------", "r-----------", "r-------f---"),
        Drums("standard kit", -9, beats.SILENT, beats.WALTZ, beats.FULL_WALTZ, beats.SOFT_FILL),
    ),
    "lullaby": (
        Tune("piano", 0, reverb=0.4),
        Tune("music box", -7, "calm", 1, pan=0.25),
        Tune("shakuhachi", -7, "chorus", pan=-0.2, reverb=0.5),
        Figure("koto", -9, 52, "1---2---3---", "1-2-3-4-3-2-", "1-3-2-4-3-5-", ring=True, pan=0.35),
        _pad("slow strings", -10, held=HELD_WALTZ),
        _bass("upright bass", -7, "r-----------", "r-----------", "r-------f---"),
        Drums("jazz kit", -14, beats.SILENT, beats.SHAKER, beats.WALTZ, beats.SHIMMER, "triangle"),
    ),
    "gayageum": (
        Tune("koto", 0, reverb=0.35),
        Tune("piano", -5),
        _sparkle("flute", -7, octave=0),
        Figure("harp", -8, 43, "r---f---o---", "r-f-o-t-o-f-", "r-f-o-t-o-f-", ring=True, pan=-0.3),
        _pad("slow strings", -11, held=HELD_WALTZ),
        _bass("upright bass", -8, "", "r-----------", "r-----r-f---"),
        Drums("standard kit", -9, beats.SILENT, beats.HOURGLASS, beats.FULL_HOURGLASS, beats.CONGA_FILL),
    ),
    "winter": (
        Tune("bright piano", 0, reverb=0.4),
        Tune("glockenspiel", -9, "calm chorus", pan=0.25),
        Figure("strings", -8, 52, HELD_WALTZ, "x-x.x.x-x.x.", "x-x.x.x-x.x.", pan=0.3),
        Figure("choir", -10, 57, chorus=HELD_WALTZ, pan=-0.3, reverb=0.5),
        _bass("synth bass", -6, "r-----------", "r-----r-----", "r-r-r-o-r-r-"),
        Drums("power kit", -6, dict(sleigh="x..........."), beats.WALTZ, beats.FULL_WALTZ, beats.TOM_FILL),
    ),
}

STYLES_BY_BAR = {16: FOUR_FOUR, 12: THREE_FOUR}


def style_of(score):
    styles = STYLES_BY_BAR[score.bar]
    if score.style not in styles:
        known = ", ".join(styles)
        raise ContentError(score.path, f"there is no style '{score.style}' in this metre; choose from {known}")
    return styles[score.style]
