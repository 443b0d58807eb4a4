"""The players of a band. Each layer turns a score into the notes of one instrument."""

import bisect
import itertools
import random
from dataclasses import dataclass, field

from .score import BEAT, TILE
from .studio import Stem
from .synth import DRUM_KEYS, Hit

VELOCITIES = {"intro": 72, "calm": 74, "verse": 82, "chorus": 92, "outro": 80, "ending": 88}
# The intro and the outro borrow their patterns.
PATTERN_OF = {"intro": "calm", "calm": "calm", "verse": "verse", "chorus": "chorus", "outro": "verse"}
MELODY_LIFT = 14
STROKES = {"X": 112, "x": 92, "o": 62}


@dataclass(frozen=True)
class Layer:
    sound: str
    # Loudness in dB, relative to the leading instrument.
    level: float
    pan: float = field(default=0, kw_only=True)
    reverb: float = field(default=0.3, kw_only=True)
    pump: bool = field(default=False, kw_only=True)

    def stem(self, score):
        # No two strokes of a real player are equally hard.
        touch = random.Random(self.sound)
        hits = [
            Hit(score.seconds(start), score.seconds(length), pitch, min(velocity + int(7 * touch.random()) - 3, 127))
            for start, length, pitch, velocity in self.notes(score)
        ]
        return Stem(self.sound, hits, self.level, self.pan, self.reverb, score.seconds(BEAT) if self.pump else 0)

    def notes(self, score):
        """Yields (start, length, pitch, velocity), with times in steps."""
        raise NotImplementedError


@dataclass(frozen=True)
class Tune(Layer):
    """Plays the melody, in the textures that `during` names. The outro belongs to those who play the chorus."""

    during: str = "calm verse chorus"
    octave: int = 0

    def notes(self, score):
        for note in score.melody:
            if note.texture.replace("outro", "chorus") in self.during.split():
                length = 0.55 * note.length if note.staccato else note.length - 0.15
                velocity = _velocity(score, note.texture, note.start) + MELODY_LIFT + 10 * note.accent
                yield note.start, length, note.pitch + 12 * self.octave, velocity


@dataclass(frozen=True)
class SecondVoice(Layer):
    """Follows the melody's longer notes on the nearest chord tone a third or more below."""

    during: str = "chorus"

    def notes(self, score):
        for note in score.melody:
            chord, chord_end = _chord_at(score, note.start)
            if note.texture in self.during.split() and note.length >= TILE and note.pitch % 12 in chord.tones:
                pitch = next(pitch for pitch in range(note.pitch - 3, 0, -1) if pitch % 12 in chord.tones)
                yield note.start, min(note.end, chord_end) - note.start, pitch, VELOCITIES[note.texture]


@dataclass(frozen=True)
class Figure(Layer):
    """Repeats a pattern over the chords, one character to a step, in the octave above the pitch `low`.

    x the chord, 1 to 6 its tones from the bottom up, p a power chord;
    r the bass note, f the fifth, o the octave, t the tenth; - holds and . rests.
    """

    low: int
    calm: str = ""
    verse: str = ""
    chorus: str = ""
    # Lets every note sound until the chord or the bar changes, as under a pedal.
    ring: bool = False

    def notes(self, score):
        for section in score.sections:
            for start, length, symbol in self._strokes(score, section):
                chord, chord_end = _chord_at(score, start)
                if self.ring and section.texture != "ending":
                    length = min(chord_end, start - start % score.bar + score.bar) - start
                if start == chord.start and symbol in "ft":
                    symbol = "r"
                for pitch in self._pitches(chord, symbol):
                    yield start, length - 0.15, pitch, _velocity(score, section.texture, start)

    def _pattern(self, section):
        if section.texture == "ending":
            first = self.chorus.lstrip(".")[:1]
            return first and ("x" if first.isdigit() else first).ljust(section.end - section.start, "-")
        return getattr(self, PATTERN_OF[section.texture])

    def _strokes(self, score, section):
        """The pattern as [start, length, symbol]. A note held into a new chord is struck again."""
        changes = {chord.start for chord in score.chords}
        strokes = []
        for step, symbol in zip(range(section.start, section.end), itertools.cycle(self._pattern(section))):
            if symbol == "-" and step not in changes:
                strokes[-1][1] += 1
            else:
                strokes.append([step, 1, strokes[-1][2] if symbol == "-" else symbol])
        return [stroke for stroke in strokes if stroke[2] != "."]

    def _pitches(self, chord, symbol):
        # Keeping all voices within one octave holds common tones and moves the others by the shortest way.
        # A seventh chord leaves its root to the bass.
        voicing = sorted(_above(self.low, tone) for tone in chord.tones[-3:])
        if symbol == "x":
            return voicing
        if symbol.isdigit():
            octave, place = divmod(int(symbol) - 1, len(voicing))
            return [voicing[place] + 12 * octave]
        bass, root = _above(self.low, chord.bass), _above(self.low, chord.root)
        third, fifth = chord.tones[1], chord.tones[:3][-1]
        return {
            "r": [bass],
            "f": [_above(bass + 1, fifth if chord.bass == chord.root else chord.root)],
            "o": [bass + 12],
            "t": [_above(bass + 13, third if chord.bass != third else fifth)],
            "p": [root, _above(root, fifth), root + 12],
        }[symbol]


@dataclass(frozen=True)
class Drums(Layer):
    """Counts in and keeps the beat. Each beat maps drums to patterns: X loud, x plain, o soft.

    The fill replaces the end of a section that leads into a verse or chorus, and `splash` marks the arrival.
    """

    calm: dict
    verse: dict
    chorus: dict
    fill: dict
    splash: str = "crash"
    reverb: float = field(default=0.12, kw_only=True)

    def notes(self, score):
        for section, following in zip(score.sections, score.sections[1:] + [None]):
            for step, drum, stroke in self._strokes(score, section, following):
                yield step, BEAT, DRUM_KEYS[drum], STROKES[stroke]

    def _strokes(self, score, section, following):
        if section.texture == "intro":
            yield from _beat({"sticks": "x..."}, section.end - score.bar, section.end)
        elif section.texture == "ending":
            yield from ((section.start, drum, "x") for drum in ("kick", self.splash))
        else:
            fills = following.texture in ("verse", "chorus")
            fill_start = section.end - (max(map(len, self.fill.values())) if fills else 0)
            if section.texture in ("verse", "chorus"):
                yield section.start, self.splash, "x"
            yield from _beat(getattr(self, PATTERN_OF[section.texture]), section.start, fill_start)
            yield from _beat(self.fill, fill_start, section.end)


def _beat(patterns, start, end):
    for drum, pattern in patterns.items():
        for step, stroke in zip(range(start, end), itertools.cycle(pattern)):
            if stroke != ".":
                yield step, drum, stroke


def _velocity(score, texture, step):
    stress = 6 if step % score.bar == 0 else 2 if step % BEAT == 0 else -3
    return VELOCITIES[texture] + stress


def _chord_at(score, step):
    """The chord that sounds at a step, and the step at which it ends."""
    place = bisect.bisect(score.chords, step, key=lambda chord: chord.start)
    return score.chords[place - 1], score.chords[place].start if place < len(score.chords) else score.sections[-1].end


def _above(low, tone):
    """The first pitch from `low` upwards that is the given tone."""
    return low + (tone - low) % 12
