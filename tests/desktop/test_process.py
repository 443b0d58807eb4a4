"""The executable as a process: its options, its messages, its pace and its ways of ending."""

import ctypes
import os
import resource
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

GAME = Path(os.environ["TUNORRA_BUILD"]) / "tunorra"
NO_DEVICES = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "no-such-driver"}


def obey_permissions():
    """Root gives up its right to ignore them. For anyone else the call fails, and need not succeed."""
    drop_capability, override_permissions = 24, 1
    ctypes.CDLL(None).prctl(drop_capability, override_permissions, 0, 0, 0)


def fill_the_disk():
    """No write to a file succeeds any more, which is all that a program sees of a full disk."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))


class Process(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.data = Path(scratch.name) / "data"

    def start(self, *options, devices=NO_DEVICES, handicap=None):
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
        environment = {name: value for name, value in os.environ.items() if name not in hidden} | devices
        game = subprocess.Popen([GAME, "--data-dir", self.data, *options], env=environment, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, preexec_fn=handicap)
        self.addCleanup(game.communicate)
        self.addCleanup(game.kill)
        return game

    def read_until(self, game, word):
        lines = []
        for line in game.stdout:
            lines.append(line)
            if word in line:
                return "".join(lines)
        self.fail(f"the game ended before '{word}':\n{''.join(lines)}")

    def assert_refused(self, game, reason):
        lines = [line for line in game.communicate(timeout=60)[0].splitlines() if line.startswith("tunorra: ")]
        self.assertEqual(game.returncode, 1)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(reason, lines[0])

    def run_briefly(self, handicap=None):
        game = self.start("--verbose", "--size", "180x320", handicap=handicap)
        log = self.read_until(game, "initAdvertising")
        game.terminate()
        log += game.stdout.read()
        self.assertEqual(game.wait(timeout=60), 0, log)
        return log

    def saved_files(self):
        return {path.name: path.read_bytes() for path in self.data.iterdir()}

    def test_help_and_version_need_no_display(self):
        for option, answer in (("--help", "--probe-url URL"), ("--version", "Tunorra 1.")):
            game = self.start(option, devices={})
            self.assertIn(answer, game.communicate(timeout=60)[0])
            self.assertEqual(game.returncode, 0)

    def test_a_bad_value_gives_one_line(self):
        for options, reason in ((["--size", "big"], "--size"), (["--size", "0x960"], "--size"),
                                (["--seed", "x"], "--seed"), (["--song-url", "ftp://host/"], "--song-url"),
                                (["--ca-file", "/no/such.pem"], "--ca-file"), (["--fast"], "--fast"),
                                (["--assets", "/no/such"], "no assets in '/no/such'")):
            with self.subTest(options):
                self.assert_refused(self.start(*options), reason)
        self.assertFalse(self.data.exists())

    def test_without_a_display_it_says_so(self):
        self.assert_refused(self.start(devices={}), "no display")

    def test_a_second_instance_is_refused(self):
        self.read_until(self.start("--verbose", "--size", "180x320"), "game_start")
        self.assert_refused(self.start("--size", "180x320"), "another Tunorra is using it")

    def test_a_signal_ends_it_cleanly_with_everything_saved(self):
        for ending, first_start in ((signal.SIGINT, True), (signal.SIGTERM, False)):
            game = self.start("--verbose", "--size", "180x320")
            self.assertEqual("First_Open" in self.read_until(game, "initAdvertising"), first_start)
            game.send_signal(ending)
            self.assertEqual(game.wait(timeout=60), 0)

    def test_without_vsync_it_does_not_run_ahead(self):
        game = self.start("--verbose", "--size", "180x320")
        self.read_until(game, "initAdvertising")
        began = time.monotonic()
        self.read_until(game, "setGameIsPlay")
        # The loading bar takes 200 frames.
        self.assertGreater(time.monotonic() - began, 3)

    def test_a_read_only_data_directory_is_refused_and_left_alone(self):
        self.run_briefly()
        saved = self.saved_files()
        self.data.chmod(0o555)
        self.assert_refused(self.start("--size", "180x320", handicap=obey_permissions), "see that the place is writable")
        self.assertEqual(self.saved_files(), saved)

    def test_a_full_disk_is_reported_and_destroys_nothing(self):
        self.assert_refused(self.start("--size", "180x320", handicap=fill_the_disk), "is writable and has room")
        self.assertIn("First_Open", self.run_briefly())
        saved = self.saved_files()
        self.assertEqual(self.run_briefly(fill_the_disk).count("cannot write save file"), 1)
        self.assertLessEqual(saved.items(), self.saved_files().items())
        self.assertNotIn("First_Open", self.run_briefly())

    def test_a_damaged_save_is_kept_and_its_good_copy_takes_over(self):
        self.run_briefly()
        (self.data / "save.db").write_bytes(b"scribble" * 1000)
        log = self.run_briefly()
        self.assertIn("it is kept as 'save.db.damaged-1'", log)
        self.assertNotIn("First_Open", log)
        self.assertEqual(self.saved_files()["save.db.damaged-1"], b"scribble" * 1000)
