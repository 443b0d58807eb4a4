"""Plays one instrument's notes through FluidSynth."""

import struct
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from pipeline import ContentError, run_tool

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
DRUM_CHANNEL = 9

# General MIDI program numbers, from 0.
INSTRUMENTS = {
    "piano": 0, "bright piano": 1, "honky-tonk": 3, "electric piano": 4, "bell piano": 5, "harpsichord": 6,
    "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "organ": 17, "nylon guitar": 24, "steel guitar": 25, "jazz guitar": 26, "clean guitar": 27,
    "muted guitar": 28, "overdriven guitar": 29, "distorted guitar": 30, "upright bass": 32, "bass guitar": 33,
    "picked bass": 34, "synth bass": 38, "round synth bass": 39, "cello": 42, "pizzicato": 45,
    "harp": 46, "timpani": 47, "strings": 48, "slow strings": 49, "synth strings": 50, "choir": 52,
    "trumpet": 56, "tuba": 58, "horns": 60, "brass": 61, "synth brass": 62, "saxophone": 66, "clarinet": 71,
    "flute": 73, "pan flute": 75, "shakuhachi": 77, "square": 80, "saw": 81, "warm pad": 89, "polysynth": 90,
    "banjo": 105, "shamisen": 106, "koto": 107, "kalimba": 108, "fiddle": 110, "steel drum": 114, "taiko": 116,
}
KITS = {"standard kit": 0, "room kit": 8, "power kit": 16, "electronic kit": 24, "machine kit": 25, "jazz kit": 32}
DRUM_KEYS = {
    "sticks": 31, "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 43, "open_hat": 46,
    "mid_tom": 47, "crash": 49, "high_tom": 50, "ride": 51, "tambourine": 54, "high_conga": 62, "conga": 63,
    "low_conga": 64, "bell": 67, "shaker": 70, "block": 76, "low_block": 77, "triangle": 81, "sleigh": 83,
}

# The milliseconds that a sound takes to speak. It is played that much early, to be heard on the beat.
USUAL_ATTACK = 4
SLOW_ATTACKS = {
    "pizzicato": 20, "cello": 40, "fiddle": 30, "strings": 30, "slow strings": 60, "synth strings": 15, "tuba": 15,
    "clarinet": 20, "flute": 30, "pan flute": 20, "shakuhachi": 20, "overdriven guitar": 12, "glockenspiel": 9,
    "shaker": 14, "sleigh": 22,
}


class Hit(NamedTuple):
    """A note to be played; times are in seconds."""

    start: float
    length: float
    pitch: int
    velocity: int


def play(sound, hits, seconds):
    """The dry stereo samples of `hits` on an instrument or kit, exactly `seconds` long."""
    if not SOUND_FONT.exists():
        raise ContentError(SOUND_FONT, "the sound font is missing; install the package fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "samples.raw")
        midi.write_bytes(_midi_file(sound, hits, seconds))
        dry = ["-R", 0, "-C", 0, "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0"]
        to_file = ["-r", RATE, "-z", 8192, "-T", "raw", "-O", "float", "-F", raw]
        run_tool(sound, ["fluidsynth", "-niq", *dry, *to_file, SOUND_FONT, midi])
        return np.fromfile(raw, np.float32, 2 * round(seconds * RATE)).reshape(-1, 2)


def _midi_file(sound, hits, seconds):
    channel, program = (DRUM_CHANNEL, KITS[sound]) if sound in KITS else (0, INSTRUMENTS[sound])
    events, struck_again = [], {}
    for hit in sorted((_anticipated(sound, hit) for hit in hits), reverse=True):
        # A key is let go before it is struck again, or the late release would silence the new note.
        end = min(hit.start + hit.length, struck_again.get(hit.pitch, seconds))
        struck_again[hit.pitch] = hit.start
        if _ticks(end) > _ticks(hit.start):
            events.append((_ticks(hit.start), bytes([0x90 | channel, hit.pitch, hit.velocity])))
            events.append((_ticks(end), bytes([0x80 | channel, hit.pitch, 0])))
    end_of_track = (_ticks(seconds + 0.1), b"\xff\x2f\x00")

    track, now = bytearray([0, 0xC0 | channel, program]), 0
    for time, message in sorted(events) + [end_of_track]:
        track += _variable_length(time - now) + message
        now = time
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _anticipated(sound, hit):
    name = next(drum for drum, key in DRUM_KEYS.items() if key == hit.pitch) if sound in KITS else sound
    return hit._replace(start=max(hit.start - SLOW_ATTACKS.get(name, USUAL_ATTACK) / 1000, 0))


def _ticks(seconds):
    """With 500 ticks to the beat at MIDI's default tempo, a tick is a millisecond."""
    return round(1000 * seconds)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, 0x80 | number & 0x7F)
    return bytes(groups)
