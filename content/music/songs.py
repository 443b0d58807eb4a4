"""Reads the song list, the one source of the catalogues."""

import csv
import re
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

from pipeline import ContentError

# In the order of the home screen's tabs; a section's number is its place here, from 1.
SECTIONS = ("Popular", "Korea", "Rhythm", "POP", "EDM", "Recent", "Japan")


class Difficulty(IntEnum):
    NORMAL = 0
    HARD = 1
    EXPERT = 2


class Unlock(IntEnum):
    FREE = 0
    COINS = 1
    DIAMONDS = 2


class Tag(IntEnum):
    NONE = 0
    HOT = 1
    NEW = 2


@dataclass(frozen=True)
class Song:
    id: int
    section: str
    icon: int
    title: str
    author: str
    score: Path
    unlock: Unlock
    price: int
    difficulty: Difficulty
    tag: Tag
    recommend: int


def read_songs(path):
    songs = []
    with path.open(encoding="utf-8", newline="") as file:
        table = csv.DictReader(file, restval="")
        for row in table:
            try:
                songs.append(_song(row, path.parent / "scores"))
                _check_against_earlier(songs[-1], songs[:-1])
            except ValueError as fault:
                raise ContentError(f"{path}:{table.line_num}", fault) from None
    return songs


def _song(row, scores):
    price = re.fullmatch(r"free|([1-9]\d*) (coins|diamonds)", row["price"])
    if not price:
        raise ValueError(f"the price '{row['price']}' is not 'free', 'N coins' or 'N diamonds'")
    if row["section"] not in SECTIONS:
        raise ValueError(f"unknown section '{row['section']}'")
    if '"' in row["title"] + row["author"]:
        raise ValueError("a catalogue cannot hold a double quote")
    return Song(
        id=int(row["id"]),
        section=row["section"],
        icon=int(row["icon"]),
        title=row["title"],
        author=row["author"],
        score=scores / f"{row['score']}.abc",
        unlock=_member(Unlock, price[2]),
        price=int(price[1] or 0),
        difficulty=_member(Difficulty, row["difficulty"]),
        tag=_member(Tag, row["tag"]),
        recommend=int(row["recommend"] or -1),
    )


def _member(kind, name):
    if name and name.upper() not in kind.__members__:
        raise ValueError(f"unknown {kind.__name__.lower()} '{name}'")
    return kind[name.upper()] if name else kind(0)


def _check_against_earlier(song, earlier):
    if any(other.id == song.id for other in earlier):
        raise ValueError(f"the id {song.id} is used twice")
    # The game finds the next recommendation in one pass down the catalogue.
    expected = 1 + sum(other.recommend > 0 for other in earlier)
    if song.recommend not in (-1, expected):
        raise ValueError(f"recommendations must count up from the top of the list, so this one is {expected}")
