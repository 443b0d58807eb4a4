"""Records a song: adds the outro to its score, has a style's layers play it, and cuts the preview."""

from dataclasses import replace

from . import studio
from .score import Section
from .synth import RATE

SONG_LUFS = -16
# The music runs on after the last tile, under the coin rain: an echo of the closing bars, then one chord.
OUTRO_SECONDS = 6.5
ECHO_SECONDS = 2.8
FADE_SECONDS = 2
PREVIEW_SECONDS = 16


def record(score, layers):
    """The samples of the whole song and of its preview."""
    whole = _with_outro(score)
    stems = [stem for layer in layers if (stem := layer.stem(whole)).hits]
    song = studio.mix(stems, whole.seconds(whole.sections[-1].end), SONG_LUFS)
    return studio.faded(song, 0.001, FADE_SECONDS), _preview(score, song)


def _with_outro(score):
    end = score.sections[-1].end
    echo = score.bar * max(1, round(ECHO_SECONDS / score.seconds(score.bar)))
    last_bar = end - score.bar
    first = last_bar - echo
    opening_chord = [chord for chord in score.chords if chord.start <= first][-1]
    chords = [replace(opening_chord, start=first)] + [chord for chord in score.chords if first < chord.start < last_bar]
    chords.append(replace(score.chords[-1], start=last_bar))
    notes = [note for note in score.melody if first <= note.start < last_bar]
    notes.append(replace(score.melody[-1], start=last_bar, length=score.bar, staccato=False))
    stop = end + round(OUTRO_SECONDS / score.seconds(1))
    return replace(
        score,
        sections=score.sections + [Section("outro", end, end + echo), Section("ending", end + echo, stop)],
        chords=score.chords + [chord.moved(end - first) for chord in chords],
        melody=score.melody + [replace(note.moved(end - first), texture="outro") for note in notes],
    )


def _preview(score, song):
    """Whole four-bar phrases from the first chorus on, so that the loop keeps the beat."""
    section = next((section for section in score.sections if section.texture == "chorus"), score.sections[1])
    phrase = score.seconds(4 * score.bar)
    start = round(score.seconds(section.start) * RATE)
    length = round(phrase * max(1, round(PREVIEW_SECONDS / phrase)) * RATE)
    return studio.faded(song[start : start + length], 0.005, 0.5)
