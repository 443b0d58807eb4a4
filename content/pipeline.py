"""Runs content jobs in parallel, and only those whose inputs have changed.

A job writes its files into a folder of its own, laid out like the build directory ("assets/...",
"server/..."). That folder is cached under the digest of the job's inputs, and `publish` mirrors the
folders of this run into the build directory.
"""

import filecmp
import hashlib
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Sequence

CONTENT = Path(__file__).resolve().parent
PUBLISHED_FOLDERS = ("assets", "server")


class ContentError(Exception):
    """A faulty source. It stops the build with the file and the reason."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")


@dataclass(frozen=True)
class Job:
    name: str
    # Everything that the output depends on, the code that makes it included. A Path stands for the
    # file's bytes and anything else for its repr.
    inputs: Sequence
    make: Callable[[Path], None]

    def digest(self):
        digest = hashlib.sha256(self.name.encode())
        for item in self.inputs:
            digest.update(item.read_bytes() if isinstance(item, Path) else repr(item).encode())
            digest.update(b"\0")
        return digest.hexdigest()[:32]


def output(folder, relative):
    """The path of one of a job's files, with its parent folders made."""
    path = folder / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def file_job(relative, data):
    """A job that writes ready text or bytes to one file."""
    payload = data.encode() if isinstance(data, str) else data
    return Job(relative, [payload], lambda folder: output(folder, relative).write_bytes(payload))


def run_tool(source, command, stdin=None):
    """Runs a converter and returns what it printed; a failure is blamed on `source`."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        message = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ContentError(source, f"{command[0]} failed: {message}")
    return result.stdout


class Pipeline:
    def __init__(self, cache):
        self._cache = cache
        self._cache.mkdir(parents=True, exist_ok=True)
        self._workers = ThreadPoolExecutor(os.cpu_count())
        self._folders = []

    def run(self, jobs: Iterable[Job]):
        """Brings the jobs up to date and returns their folders, in order."""
        folders = list(self._workers.map(self._run_one, jobs))
        self._folders += folders
        return folders

    def publish(self, build, prune):
        """Mirrors every job's files into `build`; `prune` removes the files that no job made."""
        wanted = self._published_files(build)
        for target, source in wanted.items():
            if not target.exists() or not filecmp.cmp(source, target):
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(source, target)
        for name in PUBLISHED_FOLDERS if prune else ():
            for path in (build / name).rglob("*"):
                if path.is_file() and path not in wanted:
                    path.unlink()

    def _published_files(self, build):
        wanted = {}
        for folder in self._folders:
            for name in PUBLISHED_FOLDERS:
                for source in filter(Path.is_file, (folder / name).rglob("*")):
                    relative = source.relative_to(folder)
                    if wanted.setdefault(build / relative, source) != source:
                        raise ContentError(relative, "two jobs make this file")
        return wanted

    def _run_one(self, job):
        folder = self._cache / job.digest()
        if not folder.exists():
            # Made aside and renamed, so that an interrupted job never counts as done.
            with tempfile.TemporaryDirectory(dir=self._cache) as scratch:
                work = Path(scratch) / "job"
                work.mkdir()
                job.make(work)
                try:
                    work.rename(folder)
                except OSError:
                    if not folder.exists():
                        raise
        return folder
