"""Two games of one song, played by self-play at once, each with a file for a sound card. One of them is
stopped for three seconds in mid-song. The tiles must be hit where the song is, in both."""

import os
import re
import signal
import sqlite3
import statistics
import tempfile
import threading
import time
import unittest

from game.real_window import Display, RunningGame

# Points of the game's 720 × 1280 screen, from its bottom left.
TOP_BAR_STAR = (467, 1240)
SELF_PLAY_ON, PANEL_CLOSE = (108, 1130), (360, 1230)
FIRST_SONG_PLAY = (614, 1010)
COLUMNS = [(x, 410) for x in (90, 270, 450, 630)]

STOP_AT, STOP_FOR, PLAY_UNTIL = 10, 3, 40
JUDGEMENT = re.compile(r"judgement \d with the music at ([\d.]+) s")


def returning_player(folder):
    """A save file of a player who has played the first game, and has seen today's gift and offers."""
    values = [("key_save_game_FirstGame", "bool", 0), ("key_save_game_mIsHavedOpenNewGuideLayer", "bool", 0),
              ("key_save_game_FirstOpenGame", "bool", 0), ("key_save_game_mIsHaveShwoPFLyaer", "bool", 1),
              ("key_save_game_CurDay", "int", time.localtime().tm_mday), ("key_CurDayPlaySongCounts", "int", 1),
              ("key_mCurDayOpenRecomondCount", "int", 99)]
    with sqlite3.connect(os.path.join(folder, "save.db")) as save:
        save.execute("CREATE TABLE entries (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")
        save.executemany("INSERT INTO entries VALUES (?, ?, ?)", values)
    save.close()


class SongTiming(unittest.TestCase):
    def run_game(self, name):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        returning_player(scratch.name)
        display = Display()
        self.addCleanup(display.stop)
        sound = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": os.path.join(scratch.name, "sound.raw")}
        game = RunningGame(display, scratch.name, "--seed", "1", environment=sound)
        self.addCleanup(game.kill)
        game.name = name
        return game

    def self_play_first_song(self, game):
        game.wait_for("HOMESCENEEnter")
        game.focus()
        time.sleep(1)
        # The developer panel opens on the eighth quick tap; a button takes no second tap within a quarter second.
        for _ in range(8):
            game.click(TOP_BAR_STAR)
            time.sleep(0.35)
        time.sleep(0.5)
        game.click(SELF_PLAY_ON)
        time.sleep(0.5)
        game.click(PANEL_CLOSE)
        game.wait_for("page_show, Ode to Joy, prepare", lambda: game.click(FIRST_SONG_PLAY), every=2)
        game.wait_for("game_play", lambda: game.click(*COLUMNS))

    def heard_at_each_hit(self, game, stop):
        """The music's position at each judgement, until PLAY_UNTIL; `stop` halts the process once."""
        positions = []
        while not positions or positions[-1] < PLAY_UNTIL:
            line = game.wait_for(JUDGEMENT.pattern, every=0.5)
            positions.append(float(JUDGEMENT.search(line).group(1)))
            if stop and positions[-1] >= STOP_AT:
                stop = False
                game.process.send_signal(signal.SIGSTOP)
                time.sleep(STOP_FOR)
                game.process.send_signal(signal.SIGCONT)
        return positions

    def test_hits_keep_to_the_song_across_a_stop_of_the_process(self):
        games = [self.run_game("steady"), self.run_game("stopped")]
        results = {}

        def play(game, stop):
            self.self_play_first_song(game)
            results[game.name] = self.heard_at_each_hit(game, stop)

        players = [threading.Thread(target=play, args=(game, game.name == "stopped")) for game in games]
        for player in players:
            player.start()
        for player in players:
            player.join()
        steady, stopped = results.get("steady", []), results.get("stopped", [])
        self.assertGreater(min(len(steady), len(stopped)), 40, f"{len(steady)} and {len(stopped)} hits")

        gaps = [abs(a - b) for a, b in zip(steady, stopped) if a > STOP_AT + 0.5]
        self.assertGreater(len(gaps), 30)
        self.assertLess(statistics.median(gaps), 0.020, gaps)
        self.assertLess(max(gaps), 0.060, gaps)


if __name__ == "__main__":
    unittest.main()
