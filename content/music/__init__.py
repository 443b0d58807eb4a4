"""The songs with their beatmaps and catalogues, the sound effects, and the song server's files."""

import hashlib
import os
from pathlib import Path

from pipeline import Job, file_job, output

from . import beatmap, recording, studio
from .catalogue import Entry, catalogue_jobs
from .effects import EFFECTS
from .field import check_playable
from .score import read_score
from .songs import read_songs
from .styles import style_of

HERE = Path(__file__).resolve().parent
STUDIO_CODE = [HERE / name for name in ("__init__.py", "studio.py", "synth.py")]
SONG_CODE = STUDIO_CODE + [HERE / name for name in ("layers.py", "recording.py", "score.py")]
EFFECT_CODE = STUDIO_CODE + [HERE / "effects.py"]


def build(pipeline, song_list=HERE / "songs.csv"):
    # Every source is checked before the slow work begins.
    charts = [_chart(song) for song in read_songs(song_list)]
    folders = pipeline.run([_audio_job(song, score) for song, score, _ in charts])
    entries, jobs = [], [_effect_job(name, effect) for name, effect in EFFECTS.items()]
    for (song, score, rows), folder in zip(charts, folders):
        md5 = hashlib.md5((folder / f"assets/localFile/{song.id}.mp3").read_bytes()).hexdigest()
        entries.append(Entry(song, score.tempo, len(rows), sum(row.best_score for row in rows), md5))
        jobs.append(file_job(f"assets/json/{song.id}_yd", beatmap.encode(rows, score.tempo)))
    pipeline.run([*jobs, *catalogue_jobs(entries)])


def _chart(song):
    score = read_score(song.score)
    rows = beatmap.derive_rows(score, song.difficulty)
    check_playable(score, rows)
    return song, score, rows


def _audio_job(song, score):
    layers = style_of(score)

    def make(folder):
        for name, samples in zip((f"{song.id}.mp3", f"{song.id}_s.mp3"), recording.record(score, layers)):
            packaged = output(folder, f"assets/localFile/{name}")
            studio.write_mp3(samples, packaged)
            os.link(packaged, output(folder, f"server/Music/{name}"))

    return Job(f"song {song.id}", [song.score, layers, *SONG_CODE], make)


def _effect_job(name, effect):
    path = f"assets/music/{name}.mp3"
    return Job(path, EFFECT_CODE, lambda folder: studio.write_mp3(effect.record(), output(folder, path)))
