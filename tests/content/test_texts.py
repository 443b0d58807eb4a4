import csv
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

import texts
from pipeline import ContentError, Pipeline


class TextsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources = shutil.copytree(texts.SOURCES, self.folder / "sources")

    def replace_german_line(self, line):
        german = (texts.SOURCES / "languages/german.txt").read_bytes()
        (self.sources / "languages/german.txt").write_bytes(german.replace(b"GO = LOS", line))

    def build(self):
        pipeline = Pipeline(self.folder / "cache")
        texts.build(pipeline, self.sources)
        pipeline.publish(self.folder, prune=False)

    def asset(self, name):
        return (self.folder / "assets" / name).read_text(encoding="utf-8")

    def test_every_offered_language_has_a_full_column(self):
        self.replace_german_line(b"GO = Fertig, los")
        self.build()
        offered = {entry["type"]: entry["name"] for entry in json.loads(self.asset("localFile/language.json"))}
        table = self.asset("excleFile/language.csv")
        header, *rows = csv.reader(table.splitlines())

        self.assertEqual(len(set(offered.values())), 14)
        self.assertEqual(offered["german"], "Deutsch")
        self.assertEqual(header[2:], list(offered))
        self.assertTrue(table.endswith("\n"))
        for row in rows:
            self.assertEqual(len(row), len(header), row)
            self.assertTrue(all(row), row)
        german = {row[1]: row[header.index("german")] for row in rows}
        self.assertEqual(german["GO"], "Fertig, los")

    def test_a_faulty_translation_stops_the_build_with_file_and_reason(self):
        for line, reason in (
            (b"", 'missing key "GO"'),
            (b"GO = ", '"GO" is empty'),
            (b"GO = LOS\nSTOP = HALT", 'unknown key "STOP"'),
            (b"GO = LOS\nGO = AUF", 'repeats the key "GO"'),
            (b'GO = "LOS"', "double quote"),
            (b"GO = LOS\nund weiter", 'is not "key = text"'),
            (b"GO = L\xd6S", "cannot be read"),
        ):
            with self.subTest(reason):
                self.replace_german_line(line)
                with self.assertRaisesRegex(ContentError, f"german.txt: .*{reason}"):
                    self.build()
