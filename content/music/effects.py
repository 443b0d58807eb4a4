"""The sound effects. All are in C major, so that those which overlap agree."""

from dataclasses import dataclass

from . import studio
from .studio import Stem
from .synth import Hit


@dataclass(frozen=True)
class Effect:
    seconds: float
    lufs: float
    stems: tuple

    def record(self):
        return studio.faded(studio.mix(self.stems, self.seconds, self.lufs), 0.001, self.seconds / 2)


def _run(sound, pitches, gap=0.0, start=0.0, hold=1.0, level=0, reverb=0.2):
    """Notes struck `gap` seconds apart, each held for `hold` seconds."""
    hits = [Hit(start + place * gap, hold, pitch, 100) for place, pitch in enumerate(pitches)]
    return Stem(sound, hits, level, reverb=reverb)


def _star(*pitches):
    return Effect(0.9, -19, (_run("celesta", pitches, 0.045), _run("glockenspiel", pitches[-1:], start=0.09, level=-5)))


EFFECTS = {
    "btnMusic": Effect(0.16, -24, (_run("marimba", [79], reverb=0), _run("kalimba", [91], level=-9, reverb=0))),
    "swatchPage": Effect(0.28, -25, (_run("harp", [72, 76, 79], 0.03, reverb=0.1),)),
    "getCoin": Effect(0.4, -23, (_run("glockenspiel", [88, 91], 0.055), _run("celesta", [88, 91], 0.055, level=-2))),
    "getStar": Effect(0.9, -20, (
        _run("celesta", [79, 84, 88, 91, 96], 0.05),
        _run("harp", [67, 72, 76, 79], 0.05, level=-4),
    )),
    "star1": _star(72, 76, 79),
    "star2": _star(76, 79, 84),
    "star3": _star(79, 84, 88),
    "countdown": Effect(0.25, -23, (_run("vibraphone", [81], hold=0.1, reverb=0.1),)),
    "countdown_end": Effect(0.9, -20, (
        _run("vibraphone", [79, 76, 72], 0.11),
        _run("marimba", [67, 64, 60], 0.11, level=-4),
    )),
    "deleteHp": Effect(0.8, -18, (
        _run("electric piano", [64, 63, 57], 0.11, hold=0.2),
        _run("pizzicato", [52, 51, 45], 0.11, level=-2),
        _run("timpani", [45], start=0.22, level=-5),
    )),
    "celebrate": Effect(2.4, -18, (
        _run("trumpet", [67, 72, 76], 0.11, hold=0.1),
        _run("brass", [60, 67, 72, 76, 79], start=0.33, hold=0.9),
        _run("glockenspiel", [84, 88, 91, 96, 91, 96], 0.07, start=0.33, level=-6),
        _run("timpani", [43, 43, 43, 48], 0.11, level=-6),
    )),
}
