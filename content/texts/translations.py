"""Reads the translations and writes them as the game's language table and language list."""

import json

from pipeline import ContentError

NAME_KEY = "language_name"


def read_entries(source):
    """The "key = text" lines of a file, in order. Blank lines and lines that begin with # are skipped."""
    entries = {}
    for number, line in enumerate(_read_text(source).splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        key, equals, text = (part.strip() for part in line.partition("="))
        if not key or not equals:
            raise ContentError(source, f'line {number} is not "key = text"')
        if key in entries:
            raise ContentError(source, f'line {number} repeats the key "{key}"')
        if not text:
            raise ContentError(source, f'the text of "{key}" is empty')
        # The game's CSV reader has no way to escape one.
        if '"' in line:
            raise ContentError(source, f'the text of "{key}" holds a straight double quote')
        entries[key] = text
    return entries


def read_language(source, keys):
    """The texts of one language, which must cover `keys` exactly."""
    texts = read_entries(source)
    faults = [f'unknown key "{key}"' for key in texts if key not in keys]
    faults += [f'missing key "{key}"' for key in keys if key not in texts]
    if faults:
        raise ContentError(source, ", ".join(faults))
    return texts


def language_table(keys, languages):
    """The CSV table: a row for each key, and a column for each of `languages` (word to texts)."""
    rows = [["id", "key", *languages]]
    for number, key in enumerate((key for key in keys if key != NAME_KEY), start=1):
        rows.append([str(number), key, *(texts[key] for texts in languages.values())])
    return "".join(",".join(map(_csv_field, row)) + "\n" for row in rows)


def language_list(languages):
    entries = [{"type": word, "name": texts[NAME_KEY]} for word, texts in languages.items()]
    return json.dumps(entries, ensure_ascii=False, indent=2) + "\n"


def _read_text(source):
    try:
        return source.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise ContentError(source, f"cannot be read: {error}") from error


def _csv_field(text):
    return f'"{text}"' if "," in text else text
