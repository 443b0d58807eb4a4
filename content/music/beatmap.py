"""Derives a song's tiles from its melody, so that tapping plays the tune."""

import bisect
import json
from dataclasses import dataclass
from enum import Enum

from pipeline import ContentError

from .score import BEAT, TILE, Note
from .songs import Difficulty

SHORTEST_LONG_TILE = 3 * TILE
SHORTEST_TRANSITION = 4 * TILE
LONGEST_TILE = 8 * TILE
# The field keeps ten rows. If they spanned less than this, the eleventh would be built in view.
FIELD_ROWS = 10
SHORTEST_FIELD_SPAN = 6 * TILE

UNITS_PER_BEAT = 16
DURATION_LETTERS = tuple(zip("GHIJKLM", (256, 128, 64, 32, 16, 8, 4)))
# The game adds this to every stored byte.
OBFUSCATION = 0x35
# Upper case, because a leading "a" or "e" is a row marker.
PITCH_NAMES = "C C# D D# E F F# G G# A A# B".split()


class Kind(Enum):
    """A kind of row, and the marker that begins its token."""

    PLAIN = ""
    PAIR = "a"
    TRANSITION = "e"


@dataclass(frozen=True)
class Row:
    note: Note
    length: int
    kind: Kind

    @property
    def start(self):
        return self.note.start

    @property
    def special(self):
        """Whether the row falls in the faster special mode. A transition keeps the mode before it."""
        return self.note.texture == "chorus"

    @property
    def best_score(self):
        # Only a tile exactly one unit high earns three points, and special mode stretches a pair's.
        points = 3 if self.length == TILE and not (self.kind is Kind.PAIR and self.special) else 1
        return 2 * points if self.kind is Kind.PAIR else points


def derive_rows(score, difficulty):
    notes = _playable(score.melody, spacing=1 if difficulty is Difficulty.EXPERT else TILE)
    if notes and notes[0].texture == "chorus":
        raise ContentError(score.path, "a song cannot open with a chorus")
    pairs = difficulty is not Difficulty.NORMAL
    return [_row(score, note, following, pairs) for note, following in zip(notes, notes[1:] + [None])]


def _playable(melody, spacing):
    """The notes that get a tile. Where they crowd, accented, long and on-beat notes go first."""
    starts = []
    for note in sorted(melody, key=lambda note: (not note.accent, -note.length, note.start % TILE, note.start)):
        place = bisect.bisect(starts, note.start)
        near = starts[max(place - FIELD_ROWS, 0) : place] + [note.start] + starts[place : place + FIELD_ROWS]
        if _spans(near, 2, spacing) and _spans(near, FIELD_ROWS, SHORTEST_FIELD_SPAN):
            starts.insert(place, note.start)
    return [note for note in melody if note.start in starts]


def _spans(starts, count, least):
    """Whether every `count` neighbouring starts spread over at least `least` steps."""
    return all(last - first >= least for first, last in zip(starts, starts[count - 1 :]))


def _row(score, note, following, pairs):
    room = min(following.start - note.start if following else LONGEST_TILE, LONGEST_TILE)
    if following and (following.texture == "chorus") != (note.texture == "chorus"):
        if room < SHORTEST_TRANSITION:
            bar = note.start // score.bar + 1
            raise ContentError(score.path, f"the note before the change of mode in bar {bar} needs four tiles of room")
        return Row(note, room, Kind.TRANSITION)
    if pairs and note.accent and note.texture != "calm" and room >= TILE:
        return Row(note, TILE, Kind.PAIR)
    held = min(note.length, room)
    return Row(note, held if held >= SHORTEST_LONG_TILE and not note.staccato else min(room, TILE), Kind.PLAIN)


def encode(rows, tempo):
    """The beatmap file: one track with one phase, as obfuscated JSON."""
    tokens, now = [], 0
    for row in rows:
        if row.start > now:
            tokens.append("O" + _duration(row.start - now))
        octave, name = divmod(row.note.pitch, 12)
        tokens.append(f"{row.kind.value}{PITCH_NAMES[name]}{octave - 1}{_duration(row.length)}")
        now = row.start + row.length
    track = {"bpmSpeed": tempo, "baseBeats": UNITS_PER_BEAT, "datas": [{"first": ",".join(tokens), "second": ""}]}
    return bytes((byte - OBFUSCATION) % 256 for byte in json.dumps({"dataArr": [track]}).encode())


def _duration(steps):
    units, letters = steps * UNITS_PER_BEAT // BEAT, ""
    for letter, value in DURATION_LETTERS:
        count, units = divmod(units, value)
        letters += letter * count
    return f"[{letters}]"
