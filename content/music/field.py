"""Plays a beatmap on a model of the game's tile field, to refuse one that the field handles badly.

Heights and the distance scrolled are in tiles; the bottom of the screen is at 0.
"""

from pipeline import ContentError

from .beatmap import FIELD_ROWS, Kind
from .score import TILE

SCREEN = 4
LINE = 0.32 * SCREEN
SPECIAL_SPEED = 1.2
# A row is removed once its top is this far below the screen.
REMOVAL_MARGIN = 1.5
ROWS_TO_START = 6
ROWS_THAT_END_A_HOLD = 3
SECOND_STAR = 0.66
FRAME_SECONDS = 1 / 60


def check_playable(score, rows):
    if len(rows) < ROWS_TO_START:
        raise ContentError(score.path, f"the beatmap has {len(rows)} rows, and needs {ROWS_TO_START} to start")
    # The last tile can be tapped as soon as it shows, and only a tap awards the second star.
    last_tap = _scroll_to(rows[-1], SCREEN)
    if sum(_removal(row) < last_tap for row in rows) < SECOND_STAR * len(rows):
        raise ContentError(score.path, "the beatmap is too short to earn two stars, so the song would never end")
    frame = FRAME_SECONDS / score.seconds(TILE)
    for row, scroll in _refills(rows):
        if scroll + frame > _scroll_to(row, SCREEN):
            bar = row.start // score.bar + 1
            raise ContentError(score.path, f"a row in bar {bar} would appear in mid-screen; lengthen the transition")


def _scroll_to(row, height):
    """How far the field has scrolled when the row's bottom is at `height`. Speeds agree at height 1."""
    return row.start / TILE + LINE - 1 - (height - 1) / (SPECIAL_SPEED if row.special else 1)


def _removal(row):
    return _scroll_to(row, -row.length / TILE - REMOVAL_MARGIN)


def _refills(rows):
    """Each row built during play, with the distance scrolled by then."""
    # The start row takes one place of the first build, and is the first to leave.
    field, waiting = rows[: FIELD_ROWS - 1], rows[FIELD_ROWS - 1 :]
    held = _has_transition(field)
    scroll = LINE + 1
    while waiting:
        if not held or len(field) <= 1:
            count = FIELD_ROWS - len(field)
            built, waiting = waiting[:count], waiting[count:]
            yield from ((row, scroll) for row in built)
            field += built
            held = _has_transition(built)
        if len(field) <= ROWS_THAT_END_A_HOLD and _has_transition(field):
            held = False
        leaving = min(field, key=_removal)
        field.remove(leaving)
        scroll = _removal(leaving)


def _has_transition(rows):
    return any(row.kind is Kind.TRANSITION for row in rows)
