"""Checks the built songs against their beatmaps and catalogues, and that faulty sources stop the build."""

import csv
import hashlib
import json
import os
import re
import sys
import tempfile
import unittest
from concurrent.futures import ProcessPoolExecutor
from functools import cache
from pathlib import Path
from xml.etree import ElementTree

import aubio
import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content"))

import music
from music import beatmap
from music.score import read_score
from music.songs import Difficulty
from pipeline import ContentError, Pipeline

BUILD = Path(os.environ.get("TUNORRA_BUILD", ROOT / "build/release"))
ASSETS = BUILD / "assets"
ONSET_TOLERANCE = 0.025


def read_catalogue(path):
    with path.open(encoding="utf-8") as file:
        return list(csv.DictReader(file))


def md5_of(path):
    return hashlib.md5(path.read_bytes()).hexdigest()


def songs_of(catalogue):
    return [row for row in catalogue if row["ItemType"] == "0"]


def decode(data):
    return json.loads(bytes((byte + 0x35) % 256 for byte in data))["dataArr"][0]


def read_tiles(song_id):
    """The tempo, and each row's (marker, start, length) in tiles, read the way the game reads them."""
    track = decode((ASSETS / f"json/{song_id}_yd").read_bytes())
    rows, now = [], 0
    for token in track["datas"][0]["first"].split(","):
        marker, name, letters = re.fullmatch(r"([ae]?)(O|[A-G]#?\d)\[([G-O]+)\]", token).groups()
        length = sum(256 >> ord(letter) - ord("G") for letter in letters) * 2 / track["baseBeats"]
        if name != "O":
            rows.append((marker, now, length))
        now += length
    return track["bpmSpeed"], rows


def listen(path):
    """The onset times, length, peak and RMS level in dB of an MP3, by a decoder and detector that are not ours."""
    hop = 256
    with aubio.source(str(path), hop_size=hop) as source:
        detector = aubio.onset("default", 4 * hop, hop, source.samplerate)
        onsets, blocks = [], []
        while (block := source.do_multi())[1] == hop:
            blocks.append(block[0].copy())
            if detector(blocks[-1].mean(axis=0))[0]:
                onsets.append(detector.get_last_s())
        samples = np.concatenate(blocks, axis=1)
        seconds = samples.shape[1] / source.samplerate
    return np.array(onsets), seconds, np.abs(samples).max(), 10 * np.log10(np.mean(samples**2))


@cache
def hearings():
    ids = [song["ID"] for song in songs_of(read_catalogue(ASSETS / "excleFile/musiclist.csv"))]
    with ProcessPoolExecutor() as workers:
        return dict(zip(ids, workers.map(listen, [ASSETS / f"localFile/{song_id}.mp3" for song_id in ids])))


def share_on_onsets(times, onsets):
    return np.mean(np.abs(times[:, None] - onsets).min(axis=1) <= ONSET_TOLERANCE)


class BuiltSongs(unittest.TestCase):
    def test_nine_tiles_in_ten_fall_on_an_onset(self):
        for song_id, (onsets, *_) in hearings().items():
            with self.subTest(song=song_id):
                tempo, rows = read_tiles(song_id)
                times = np.array([start for _, start, _ in rows]) * 30 / tempo
                self.assertGreaterEqual(share_on_onsets(times, onsets), 0.9)
                # Tiles between the notes must fail, or the detector hears onsets everywhere.
                self.assertLess(share_on_onsets(times - 7.5 / tempo, onsets), 0.5)

    def test_songs_are_level_unclipped_and_outlast_their_tiles(self):
        for song_id, (_, seconds, peak, level) in hearings().items():
            with self.subTest(song=song_id):
                tempo, rows = read_tiles(song_id)
                _, start, length = rows[-1]
                self.assertTrue(50 <= seconds <= 90, seconds)
                self.assertGreater(seconds - (start + length) * 30 / tempo, 5.5)
                self.assertLess(peak, 0.98)
                self.assertAlmostEqual(level, -19, delta=2)


class BuiltCatalogues(unittest.TestCase):
    def test_rows_tell_the_truth_about_their_songs(self):
        for song in songs_of(read_catalogue(ASSETS / "excleFile/musiclist.csv")):
            with self.subTest(song=song["SongName"]):
                tempo, rows = read_tiles(song["ID"])
                best, special = 0, False
                for marker, _, length in rows:
                    best += (2 if special else 6) if marker == "a" else 3 if length == 1 else 1
                    special ^= marker == "e"
                md5 = md5_of(ASSETS / f"localFile/{song['ID']}.mp3")
                self.assertEqual(
                    [song[column] for column in ("SpeedBpm", "Titles", "AllGrade", "Md5Str")],
                    [str(tempo), str(len(rows)), str(best), md5],
                )

    def test_every_catalogue_has_the_rows_that_the_game_counts_on(self):
        for variant in ("", "_es", "_pt", "_ru", "_ip"):
            with self.subTest(variant=variant):
                rows = read_catalogue(ASSETS / f"excleFile/musiclist{variant}.csv")
                sections = list("13456" if variant == "_ip" else "1234567")
                self.assertEqual([row["SceneType"] for row in rows if row["ItemType"] == "1"], sections)
                self.assertEqual([row["SceneType"] for row in songs_of(rows)], sorted(sections * 5))
                self.assertLessEqual({"1112", "1120", "1090"}, {row["ID"] for row in songs_of(rows)})
                self.assertEqual([row["ID"] for row in rows if row["ItemType"] == "-1"], [rows[1]["ID"]])
                for fallback in (rows[1], rows[7]):
                    self.assertEqual((fallback["ItemType"], fallback["UnLockType"]), ("0", "0"))

    def test_the_server_offers_what_its_configuration_promises(self):
        folder = BUILD / "server/Public/config/game-033"
        items = ElementTree.parse(folder / "musicConfig.xml").getroot()
        digests = {item.get("key"): item.get("value") for item in items}
        self.assertTrue(digests.pop("version").isdigit())
        self.assertEqual(digests, {path.name: md5_of(path) for path in folder.glob("*.csv")})
        for name in digests:
            downloads = [row for row in songs_of(read_catalogue(folder / name)) if row["SongLoadType"] == "1"]
            self.assertEqual(len(downloads), 5)
            for song in downloads:
                self.assertEqual(md5_of(BUILD / f"server/Music/{song['ID']}.mp3"), song["Md5Str"])
                self.assertTrue((BUILD / f"server/Music/{song['ID']}_s.mp3").exists())


SONG_LIST = "id,section,icon,title,author,score,price,difficulty,tag,recommend\n1,Popular,1,Song,Us,song,free,,,\n"
SCORE = """M:4/4
Q:1/4=100
K:D
%%style acoustic
%%form verse:AAAAB chorus:AAAAB
[P:A] "D"DEFG ABcd |
[P:B] "A"A8 |
"""


class Sources(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "scores").mkdir()
        self.score = self.folder / "scores/song.abc"

    def test_a_faulty_source_stops_the_build_with_the_file_and_the_reason(self):
        for old, new, message in [
            ("ABcd |", "ABc |", r"song\.abc:6: a bar holds 7 eighth notes instead of 8"),
            ("ABcd |", "AB(3cde |", r"song\.abc:6: cannot read '\(3cde'"),
            ('"A"A8', '"Amaj13"A8', r"song\.abc:7: unknown chord 'Amaj13'"),
            ("=100", "=99.5", r"song\.abc: 'Q:' must give a whole-number tempo"),
            ("chorus:A", "chorus:C", r"song\.abc: .*part C, which is not written"),
            ("acoustic", "minuet", r"song\.abc: there is no style 'minuet' in this metre"),
            ("verse:AAAAB chorus:AAAAB", "verse:BBBBB", r"song\.abc: the beatmap has 5 rows"),
            ("verse:AAAAB chorus:AAAAB", "verse:AA", r"song\.abc: .*too short to earn two stars"),
            ('"A"A8', '"A"A6 A2', r"song\.abc: .*bar 6 needs four tiles of room"),
            ('"A"A8', '"A"ABcd A4', r"song\.abc: a row in bar 7 would appear in mid-screen"),
            (",song,", ",lost,", r"lost\.abc: the score is missing"),
            ("free", "9 stars", r"songs\.csv:2: the price '9 stars'"),
            ("free,,,\n", "free,,,\n1,POP,2,Other,Us,song,free,,,\n", r"songs\.csv:3: the id 1 is used twice"),
        ]:
            with self.subTest(new), self.assertRaisesRegex(ContentError, message):
                self.score.write_text(SCORE.replace(old, new))
                (self.folder / "songs.csv").write_text(SONG_LIST.replace(old, new))
                music.build(Pipeline(self.folder / "cache"), self.folder / "songs.csv")

    def test_the_melody_becomes_tiles_as_the_difficulty_allows(self):
        self.score.write_text(
            "M:4/4\nQ:1/4=100\nK:D\n%%style acoustic\n%%form verse:A chorus+2:B\n"
            '[P:A] A | "D"!>!F2 =F/E/ F .c3 z | d8 |\n[P:B] "D"e3 a- a4 |\n'
        )
        for difficulty, bar in [
            (Difficulty.NORMAL, "F#4[L],O[L],F4[L],F4[L]"),
            (Difficulty.HARD, "aF#4[L],O[L],F4[L],F4[L]"),
            (Difficulty.EXPERT, "aF#4[L],O[L],F4[M],E4[M],F4[L]"),
        ]:
            with self.subTest(difficulty.name):
                rows = beatmap.derive_rows(read_score(self.score), difficulty)
                tokens = decode(beatmap.encode(rows, 100))["datas"][0]["first"]
                self.assertEqual(tokens, f"O[JKL],A4[L],{bar},C#5[L],O[KL],eD5[I],F#5[KL],B5[JL]")
