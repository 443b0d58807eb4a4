#!/usr/bin/python3
"""Turns the sources in this folder into the game's assets and the song server's files."""

import argparse
import importlib
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pipeline import CONTENT, ContentError, Pipeline

# Each is a package with a function `build(pipeline)`.
PRODUCERS = ("music", "art.ui", "art.play", "texts")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the folder that receives assets/ and server/")
    parser.add_argument("--only", choices=PRODUCERS, action="append", help="run just this producer")
    options = parser.parse_args()

    cache = Path(os.environ.get("TUNORRA_CONTENT_CACHE") or CONTENT.parent / "build" / "content-cache")
    pipeline = Pipeline(cache.resolve())
    producers = [importlib.import_module(name) for name in options.only or PRODUCERS]
    try:
        with ThreadPoolExecutor(len(producers)) as threads:
            list(threads.map(lambda producer: producer.build(pipeline), producers))
        pipeline.publish(options.out.resolve(), prune=not options.only)
    except ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
