"""Writes the five song catalogues: the packaged ones, and the song server's with its configuration."""

import csv
import hashlib
import io
from dataclasses import dataclass

from pipeline import file_job

from .songs import SECTIONS, Song

# Each catalogue, with the sections that it leaves out.
CATALOGUES = {
    "musiclist.csv": (),
    "musiclist_es.csv": (),
    "musiclist_pt.csv": (),
    "musiclist_ip.csv": ("Korea", "Japan"),
    "musiclist_ru.csv": (),
}
COLUMNS = (
    "Index ID SongName AuthorName Titles SpeedBpm AllGrade NewSpeedBpm ItemType SceneType StartType SongType "
    "SongDfType UnLockType SongLoadType AuditionLoadType RemmendType BgIndex IconIndex UseCurrency Md5Str RemmendIndex"
).split()

SERVER_FOLDER = "server/Public/config/game-033"
# Players take the server's catalogues unless they have stored a higher version.
SERVER_VERSION = "1"
DOWNLOADED_SECTION = "Recent"

FIRST_GAME_ROW, SONG_ROW, HEADER_ROW = -1, 0, 1
LISTED, UNLISTED = 0, 1
# A header's id keys the saved state of its section's reward box.
HEADER_ID_BASE = 9000


@dataclass(frozen=True)
class Entry:
    """A song, with what building it has measured."""

    song: Song
    tempo: int
    rows: int
    best_score: int
    md5: str


def catalogue_jobs(entries):
    items = {"version": SERVER_VERSION}
    for name, left_out in CATALOGUES.items():
        listed = [entry for entry in entries if entry.song.section not in left_out]
        served = _table(listed, DOWNLOADED_SECTION)
        items[name] = hashlib.md5(served.encode()).hexdigest()
        yield file_job(f"assets/excleFile/{name}", _table(listed, downloaded_section=None))
        yield file_job(f"{SERVER_FOLDER}/{name}", served)
    lines = "".join(f'  <item key="{key}" value="{value}"/>\n' for key, value in items.items())
    configuration = f'<?xml version="1.0" encoding="UTF-8"?>\n<string>\n{lines}</string>\n'
    yield file_job(f"{SERVER_FOLDER}/musicConfig.xml", configuration)


def _table(entries, downloaded_section):
    rows = []
    for number, section in enumerate(SECTIONS, 1):
        place = {"SceneType": number, "BgIndex": number}
        songs = [_song_row(entry, section == downloaded_section) for entry in entries if entry.song.section == section]
        if songs:
            rows += [row | place for row in [_header_row(number, section)] + songs]
    rows = [row | {"Index": index} for index, row in enumerate(rows)]
    # The first game plays the song at position 1. Its own row comes last, where no fallback lands on
    # it, and keeps that song's index, so that "next song" and the home list go on from the listed row.
    rows.append(rows[1] | {"ItemType": FIRST_GAME_ROW, "RemmendType": UNLISTED, "RemmendIndex": -1})

    text = io.StringIO()
    writer = csv.DictWriter(text, COLUMNS, lineterminator="\n")
    writer.writeheader()
    writer.writerows(rows)
    return text.getvalue()


def _header_row(number, section):
    return {"ID": HEADER_ID_BASE + number, "SongName": f"{section}_songs_Key", "ItemType": HEADER_ROW}


def _song_row(entry, downloaded):
    song = entry.song
    return {
        "ID": song.id,
        "SongName": song.title,
        "AuthorName": song.author,
        "Titles": entry.rows,
        "SpeedBpm": entry.tempo,
        "AllGrade": entry.best_score,
        "NewSpeedBpm": entry.tempo,
        "ItemType": SONG_ROW,
        "StartType": 0,
        "SongType": song.tag.value,
        "SongDfType": song.difficulty.value,
        "UnLockType": song.unlock.value,
        "SongLoadType": int(downloaded),
        "AuditionLoadType": int(downloaded),
        "RemmendType": LISTED,
        "IconIndex": song.icon,
        "UseCurrency": song.price,
        "Md5Str": entry.md5,
        "RemmendIndex": song.recommend,
    }
