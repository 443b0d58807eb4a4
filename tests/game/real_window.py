"""The built game in a real window on a display of its own, with a mouse and a keyboard to play it."""

import contextlib
import ctypes
import os
import queue
import re
import subprocess
import threading
import time
from pathlib import Path

GAME = Path(os.environ["TUNORRA_BUILD"]) / "tunorra"
# Only a failing run waits this long, in seconds.
PATIENCE = 150
# Xlib's types.
NUMBER, POINTER = ctypes.c_long, ctypes.c_void_p


class Display:
    """An X server without a window manager."""

    def __init__(self):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1400x1400x24", "-noreset"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.server.stdout.readline().strip()
        self.environment = os.environ | {"DISPLAY": self.name, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy",
                                         "LC_ALL": "C"}

    def stop(self):
        self.server.terminate()
        self.server.communicate()

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, text=True,
                              stdout=subprocess.PIPE, timeout=PATIENCE).stdout

    def ask_to_close(self, window):
        """Sends what a window manager sends for its close button, which this xdotool cannot."""

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", NUMBER), ("sent", ctypes.c_int), ("display", POINTER),
                        ("window", NUMBER), ("kind", NUMBER), ("format", ctypes.c_int), ("data", NUMBER * 17)]

        with self.x11() as (x11, display):
            message = ClientMessage(type=33, window=window, kind=x11.XInternAtom(display, b"WM_PROTOCOLS", 0),
                                    format=32)
            message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            x11.XSendEvent(display, NUMBER(window), 0, NUMBER(0), ctypes.byref(message))

    def mark_minimised(self, window, minimised):
        """Does what a window manager does that minimises a window but leaves it mapped and focused."""
        with self.x11() as (x11, display):
            state = x11.XInternAtom(display, b"_NET_WM_STATE", 0)
            if minimised:
                hidden = NUMBER(x11.XInternAtom(display, b"_NET_WM_STATE_HIDDEN", 0))
                atom_type, replace = 4, 0
                x11.XChangeProperty(display, NUMBER(window), NUMBER(state), NUMBER(atom_type), 32, replace,
                                    ctypes.byref(hidden), 1)
            else:
                x11.XDeleteProperty(display, NUMBER(window), NUMBER(state))

    @contextlib.contextmanager
    def x11(self):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = POINTER
        x11.XInternAtom.restype = NUMBER
        display = POINTER(x11.XOpenDisplay(self.name.encode()))
        try:
            yield x11, display
        finally:
            x11.XCloseDisplay(display)


class RunningGame:
    """Points are those of the game's 720 × 1280 screen, counted from its bottom left."""

    def __init__(self, display, data, *options, width=360, environment=None):
        self.display = display
        self.scale = width / 720
        self.log = []
        self.unread = queue.SimpleQueue()
        self.process = subprocess.Popen(
            [GAME, "--verbose", "--data-dir", data, "--size", f"{width}x{width * 16 // 9}", *options],
            env=display.environment | (environment or {}), text=True, errors="replace", stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT)
        self.reader = threading.Thread(target=self.read_log)
        self.reader.start()
        self.window = None

    def read_log(self):
        with self.process.stdout as lines:
            for line in lines:
                self.log.append(line)
                self.unread.put(line)

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.reader.join()

    def focus(self):
        self.window = int(self.display.xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid))
        self.display.xdotool("windowfocus", "--sync", self.window)

    def close(self):
        """Gives the exit status."""
        self.display.ask_to_close(self.window)
        status = self.process.wait(PATIENCE)
        self.reader.join()
        return status

    def logs(self, pattern, within):
        """The next line that matches, if one comes in time."""
        deadline = time.monotonic() + within
        try:
            while not re.search(pattern, line := self.unread.get(timeout=max(0, deadline - time.monotonic()))):
                pass
        except queue.Empty:
            return None
        return line

    def wait_for(self, pattern, doing=lambda: None, every=1.0):
        """Repeats `doing` meanwhile: a button may still be popping in, or lie under a reward in flight."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline and self.process.poll() is None:
            doing()
            if line := self.logs(pattern, every):
                return line
        raise AssertionError(f"no line with '{pattern}'; the log ends:\n{''.join(self.log[-30:])}")

    def pointing_at(self, point):
        return ["mousemove", "--window", self.window, round(point[0] * self.scale),
                round((1280 - point[1]) * self.scale)]

    def click(self, *points):
        self.display.xdotool(*[word for point in points
                               for word in self.pointing_at(point) + ["mousedown", 1, "mouseup", 1]])

    def press(self, *keys):
        self.display.xdotool("key", "--delay", 0, *keys)
