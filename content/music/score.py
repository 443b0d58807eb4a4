"""Reads a score: a melody with chord symbols in a subset of ABC, and the form that orders its parts.

Time is counted in steps. A step is a sixteenth note, two steps are a tile and four are a beat.
"""

import re
from dataclasses import dataclass, field, replace
from pathlib import Path

from pipeline import ContentError

TILE = 2
BEAT = 4
SHORTEST_INTRO_SECONDS = 1.7

NATURALS = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
FIFTHS = "FCGDAEB"
ALTERATIONS = {"": 0, "=": 0, "#": 1, "^": 1, "b": -1, "_": -1}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus4": (0, 5, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "m7b5": (0, 3, 6, 10),
}

HEADER = re.compile(r"([MQK]:|%%\w+ )(.*)")
CHORD = re.compile(r"([A-G])([#b]?)(\w*)(?:/([A-G])([#b]?))?")
TOKEN = re.compile(
    r"""\s*(?: \[P:(?P<part>[A-Z])\] | (?P<barline>\|) | "(?P<chord>[^"]*)"
      | (?P<accent>!>!)? (?P<staccato>\.)? (?P<accidental>[_=^])? (?P<letter>[A-Ga-gz]) (?P<octave>[,']*)
        (?P<count>[1-9]\d*)? (?P<half>/2?)? (?P<tie>-)? )""",
    re.VERBOSE,
)


@dataclass(frozen=True)
class Note:
    start: int
    length: int
    pitch: int
    accent: bool = False
    staccato: bool = False
    texture: str = ""

    @property
    def end(self):
        return self.start + self.length

    def moved(self, steps, semitones=0):
        return replace(self, start=self.start + steps, pitch=self.pitch + semitones)


@dataclass(frozen=True)
class Chord:
    start: int
    root: int
    bass: int
    intervals: tuple

    @property
    def tones(self):
        return [(self.root + interval) % 12 for interval in self.intervals]

    def moved(self, steps, semitones=0):
        return Chord(self.start + steps, (self.root + semitones) % 12, (self.bass + semitones) % 12, self.intervals)


@dataclass(frozen=True)
class Section:
    texture: str
    start: int
    end: int


@dataclass
class Part:
    notes: list = field(default_factory=list)
    chords: list = field(default_factory=list)
    length: int = 0


@dataclass
class Score:
    path: Path
    tempo: int
    bar: int
    style: str
    sections: list = field(default_factory=list)
    melody: list = field(default_factory=list)
    chords: list = field(default_factory=list)

    def seconds(self, steps):
        return steps * 60 / (self.tempo * BEAT)


class Fault(Exception):
    """A fault in a score, before its place is known."""


def read_score(path):
    if not path.is_file():
        raise ContentError(path, "the score is missing")
    header, music = {}, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if match := HEADER.fullmatch(line):
            header[match[1].strip()] = match[2].strip()
        else:
            music.append((number, line.partition("%")[0].rstrip()))
    place = path
    try:
        score = Score(
            path,
            tempo=int(_field(header, "Q:", r"1/4=([1-9]\d*)", "a whole-number tempo such as 1/4=96")[1]),
            bar=int(_field(header, "M:", r"([34])/4", "3/4 or 4/4")[1]) * BEAT,
            style=_field(header, "%%style", r"\S+", "the name of a style")[0],
        )
        reader = _PartReader(score.bar, _key_signature(header))
        for number, line in music:
            place = f"{path}:{number}"
            reader.read(line)
        place = path
        _lay_out(score, reader.parts, _field(header, "%%form", r".+", "the order of the parts")[0])
    except Fault as fault:
        raise ContentError(place, fault) from None
    return score


def _field(header, name, pattern, expected):
    match = re.fullmatch(pattern, header.get(name, ""))
    if not match:
        raise Fault(f"'{name}' must give {expected}")
    return match


def _key_signature(header):
    """The semitones by which the key alters each letter."""
    letter, sign, minor = _field(header, "K:", r"([A-G])([#b]?)(m?)", "a key such as Bb or F#m").groups()
    sharps = FIFTHS.index(letter) - 1 + 7 * ALTERATIONS[sign] - (3 if minor else 0)
    return {name: (sharps - place + 6) // 7 for place, name in enumerate(FIFTHS)}


class _PartReader:
    def __init__(self, bar, signature):
        self.parts = {}
        self._bar = bar
        self._signature = signature
        self._part = None
        self._bar_start = 0
        self._first_bar = True
        self._accidentals = {}
        self._tied = False

    def read(self, line):
        position = 0
        while position < len(line):
            token = TOKEN.match(line, position)
            if not token:
                raise Fault(f"cannot read '{line[position:].split()[0]}'")
            self._take(token)
            position = token.end()
        if line and not line.endswith("|"):
            raise Fault("a line of music must end with a bar line")

    def _take(self, token):
        if token["part"]:
            self._begin_part(token["part"])
        elif self._part is None:
            raise Fault("the music must begin with a part mark such as [P:A]")
        elif token["barline"]:
            self._end_bar()
        elif token["letter"]:
            self._add_note(token)
        else:
            self._add_chord(token["chord"])

    def _begin_part(self, name):
        if name in self.parts:
            raise Fault(f"part {name} is written twice")
        self._part = self.parts[name] = Part()
        self._bar_start, self._first_bar, self._tied = 0, True, False

    def _end_bar(self):
        part = self._part
        length = part.length - self._bar_start
        if self._first_bar and length < self._bar and not part.chords:
            # An upbeat lies before the part's time zero, over the end of whatever precedes it.
            part.notes = [note.moved(-length) for note in part.notes]
            part.length = 0
        elif length != self._bar:
            raise Fault(f"a bar holds {length / TILE:g} eighth notes instead of {self._bar // TILE}")
        elif not part.chords or part.chords[0].start != 0:
            raise Fault("a part's first full bar must begin with a chord symbol")
        self._bar_start, self._first_bar, self._accidentals = part.length, False, {}

    def _add_chord(self, symbol):
        match = CHORD.fullmatch(symbol)
        if not match or match[3] not in QUALITIES:
            raise Fault(f"unknown chord '{symbol}'")
        root = (NATURALS[match[1]] + ALTERATIONS[match[2]]) % 12
        bass = (NATURALS[match[4]] + ALTERATIONS[match[5]]) % 12 if match[4] else root
        self._part.chords.append(Chord(self._part.length, root, bass, QUALITIES[match[3]]))

    def _add_note(self, token):
        part = self._part
        length = int(token["count"] or 1) * (1 if token["half"] else TILE)
        if token["letter"] != "z":
            pitch = self._pitch(token)
            if not self._tied:
                part.notes.append(Note(part.length, length, pitch, bool(token["accent"]), bool(token["staccato"])))
            elif part.notes[-1].pitch == pitch:
                part.notes[-1] = replace(part.notes[-1], length=part.notes[-1].length + length)
            else:
                raise Fault("a tie joins two different pitches")
        self._tied = bool(token["tie"]) and token["letter"] != "z"
        part.length += length

    def _pitch(self, token):
        letter = token["letter"].upper()
        octave = (6 if token["letter"].islower() else 5) + token["octave"].count("'") - token["octave"].count(",")
        natural = 12 * octave + NATURALS[letter]
        if token["accidental"]:
            self._accidentals[natural] = ALTERATIONS[token["accidental"]]
        return natural + self._accidentals.get(natural, self._signature[letter])


def _lay_out(score, parts, form):
    """Plays the parts in the order of the form, after an intro on the first chord."""
    now = score.bar if score.seconds(score.bar) >= SHORTEST_INTRO_SECONDS else 2 * score.bar
    score.sections.append(Section("intro", 0, now))
    for word in form.split():
        match = re.fullmatch(r"(calm|verse|chorus)([+-]\d+)?:([A-Z]+)", word)
        if not match:
            raise Fault(f"cannot read '{word}' in the form")
        start = now
        for name in match[3]:
            if name not in parts or not parts[name].chords:
                raise Fault(f"the form asks for part {name}, which is not written")
            _append(score, parts[name], now, match[1], int(match[2] or 0))
            now += parts[name].length
        score.sections.append(Section(match[1], start, now))
    score.chords.insert(0, replace(score.chords[0], start=0))


def _append(score, part, start, texture, semitones):
    notes = [replace(note.moved(start, semitones), texture=texture) for note in part.notes]
    if notes:
        entry = notes[0].start
        earlier = [note for note in score.melody if note.start < entry]
        score.melody = [replace(note, length=min(note.length, entry - note.start)) for note in earlier] + notes
    score.chords += [chord.moved(start, semitones) for chord in part.chords]
