"""Mixes and masters. Every stem is set to a measured loudness, so a balance holds whatever plays it."""

from dataclasses import dataclass

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

from pipeline import run_tool

from . import synth
from .synth import RATE

# Below full scale by enough for the overshoot of MP3 coding.
CEILING_DB = -2.0
REVERB_SECONDS = 1.8


@dataclass(frozen=True)
class Stem:
    sound: str
    hits: list
    # Loudness in dB, relative to the other stems.
    level: float = 0
    pan: float = 0
    reverb: float = 0.25
    # If set, the stem ducks at every multiple of this many seconds, to make room for a kick drum.
    pump: float = 0


def mix(stems, seconds, target):
    """The stems as one piece of stereo samples, at the loudness `target` in LUFS and without clipping."""
    dry = np.zeros((round(seconds * RATE), 2), np.float32)
    send = np.zeros(len(dry), np.float32)
    for stem in stems:
        samples = synth.play(stem.sound, stem.hits, seconds)
        if stem.pump:
            samples *= _pump(len(samples), stem.pump)
        samples *= _gain(stem.level - loudness(samples)) * np.sqrt(np.float32([1 - stem.pan, 1 + stem.pan]))
        dry += samples
        send += (samples[:, 0] + samples[:, 1]) * (stem.reverb / 2)
    wet = dry + _reverberation(send)
    return _limit(wet * _gain(target - loudness(wet)))


def loudness(samples):
    """The K-weighted loudness of the passages that sound, close to LUFS."""
    size = 4096
    padded = np.pad(samples, ((0, -len(samples) % size), (0, 0)))
    spectra = np.fft.rfft(padded.T.reshape(2, -1, size))
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    weights = (hertz**2 / (hertz**2 + 38**2)) ** 2 * (1 + 1.5 * hertz**4 / (hertz**4 + 1680**4))
    power = ((spectra.real**2 + spectra.imag**2) * weights).sum(axis=(0, 2)) * 2 / size**2
    sounding = power[power > power.max() / 1000]
    return 10 * np.log10(sounding[sounding > sounding.mean() / 10].mean()) - 0.7


def faded(samples, fade_in, fade_out):
    """The samples with both ends faded, over the given seconds."""
    rising = np.arange(len(samples), dtype=np.float32) / RATE
    envelope = np.minimum(rising / fade_in, 1) * np.minimum(rising[::-1] / fade_out, 1) ** 2
    return samples * envelope[:, None]


def write_mp3(samples, path):
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    run_tool(path.name, ["lame", "--quiet", "-r", "-s", RATE / 1000, "--noreplaygain", "-V", 3, "-", path], stdin=pcm)


def _gain(decibels):
    return float(10 ** (decibels / 20))


def _pump(length, period):
    phase = np.arange(length) / (RATE * period) % 1
    return np.interp(phase, [0, 0.1, 0.5, 0.97, 1], [0.35, 0.35, 1, 1, 0.35]).astype(np.float32)[:, None]


def _reverberation(mono):
    """A hall: each ear hears the sound through its own burst of decaying noise, without rumble or hiss."""
    time = np.arange(round(REVERB_SECONDS * RATE)) / RATE
    envelope = 1000 ** (-time / REVERB_SECONDS) * np.clip((time - 0.015) / 0.02, 0, 1)
    responses = np.random.RandomState(1).standard_normal((2, len(time))) * envelope / np.linalg.norm(envelope)
    size = 1 << 18
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    ears = np.fft.rfft(responses, size) * (hertz**2 / (hertz**2 + 200**2) / (1 + (hertz / 5000) ** 2))
    wet = np.zeros((len(mono) + size, 2), np.float32)
    block = size - len(time)
    for start in range(0, len(mono), block):
        wet[start : start + size] += np.fft.irfft(np.fft.rfft(mono[start : start + block], size) * ears).T
    return wet[: len(mono)]


def _limit(samples):
    """Turns the volume down smoothly around each peak that would pass the ceiling."""
    block, reach = 64, 8
    starts = np.arange(0, len(samples), block)
    peaks = np.maximum.reduceat(np.abs(samples).ravel(), 2 * starts)
    allowed = _gain(CEILING_DB) / np.maximum(peaks, _gain(CEILING_DB))
    # The minimum is taken over a wider window than the mean, so that smoothing never lets a peak through.
    held = sliding_window_view(np.pad(allowed, 2 * reach + 1, "edge"), 2 * reach + 3).min(axis=1)
    smooth = sliding_window_view(held, 2 * reach + 1).mean(axis=1)
    return samples * np.interp(np.arange(len(samples)), starts, smooth).astype(np.float32)[:, None]
