"""The interface texts in every language, the channel table and the revenue tiers."""

import json
from pathlib import Path

from pipeline import ContentError, file_job

from .translations import language_list, language_table, read_entries, read_language

SOURCES = Path(__file__).resolve().parent

# The words that the game knows its languages by, in the order of the language list.
LANGUAGES = (
    "english", "spanish", "portuguese", "french", "german", "italian", "russian",
    "indonesia", "vietnamese", "chinese", "chinese_tradition", "japanese", "korean", "arabic",
)


def build(pipeline, sources=SOURCES):
    keys = read_entries(sources / "keys.txt")
    languages = {word: read_language(sources / "languages" / f"{word}.txt", keys) for word in LANGUAGES}
    pipeline.run([
        file_job("assets/excleFile/language.csv", language_table(keys, languages)),
        file_job("assets/localFile/language.json", language_list(languages)),
        file_job("assets/excleFile/channellist.csv", _channel_table(sources / "channels.csv")),
        file_job("assets/localFile/Taichi.json", _revenue_tiers(sources / "revenue_tiers.txt")),
    ])


def _channel_table(source):
    # The game's CSV reader drops a last line that has no line feed.
    return source.read_bytes().rstrip() + b"\n"


def _revenue_tiers(source):
    try:
        tiers = {country: list(map(float, text.split())) for country, text in read_entries(source).items()}
    except ValueError as error:
        raise ContentError(source, error) from error
    return json.dumps(tiers) + "\n"
