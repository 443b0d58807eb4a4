"""A new player's first two games in a real window, by the keyboard and by the mouse."""

import tempfile
import unittest

from game.real_window import Display, RunningGame

COLUMNS = [(x, 410) for x in (90, 270, 450, 630)]
GO_BUTTON = (360, 225)
OFFER_CROSS = (632, 1023)
HOME_BUTTON, REPLAY_BUTTON = (108, 200), (612, 200)
THIRD_SONGS_PLAY_BUTTON = (620, 530)
# The phone vibrates for every tile that is hit.
HIT, DEATH = r"doShake", r"setIsOnGamePlay\(false\)"
AWAY, BACK = r"\(Enter_Game_OtherPage\)", r"\(Enter_Game_Page\)"


class RealWindow(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.data = scratch.name
        self.display = Display()
        self.addCleanup(self.display.stop)

    def start(self):
        game = RunningGame(self.display, self.data, "--seed", "1")
        self.addCleanup(game.kill)
        game.wait_for("game_start")
        game.focus()
        return game

    def close(self, game):
        self.assertEqual(game.close(), 0, "".join(game.log[-40:]))
        self.assertEqual([line for line in game.log if "missing " in line], [])

    def replay(self, game):
        game.wait_for("page_show, Ode to Joy, prepare", lambda: game.click(OFFER_CROSS, REPLAY_BUTTON))

    def score_and_lose(self, game, tap_every_column):
        """A busy machine can stall for as long as a tile is on the screen, so there is more than one try."""
        for _ in range(5):
            game.wait_for("game_play", tap_every_column)
            scored = "doShake" in game.wait_for(f"{HIT}|{DEATH}", tap_every_column, every=0.05)
            game.wait_for("game_finish")
            if scored:
                return
            self.replay(game)
        self.fail("no tile was ever hit")

    def test_progress_made_in_it_is_found_on_the_second_start(self):
        game = self.start()
        game.wait_for("page_show, Ode to Joy, firstpage")
        game.wait_for("button_click", lambda: game.click(GO_BUTTON))
        self.score_and_lose(game, lambda: game.press(*"dfjk"))
        self.replay(game)
        self.score_and_lose(game, lambda: game.click(*COLUMNS))
        game.wait_for("HOMESCENEEnter", lambda: game.click(HOME_BUTTON))
        game.wait_for("dailygift")
        self.close(game)

        game = self.start()
        self.assertIn("HOMESCENEEnter", game.wait_for("HOMESCENEEnter|prepare"))
        # The song that the first result gave away has lost its price.
        button = game.wait_for("SongItem_Click_PlayBtn", lambda: game.click(OFFER_CROSS, THIRD_SONGS_PLAY_BUTTON))
        self.assertIn("PlayBtn_Free", button)
        game.wait_for("page_show, Canon in D, prepare")
        self.close(game)

    def test_a_minimised_or_hidden_window_is_away_until_it_is_shown_and_focused_again(self):
        game = self.start()
        game.wait_for("page_show, Ode to Joy, firstpage")
        self.display.mark_minimised(game.window, True)
        game.wait_for(AWAY)
        self.display.mark_minimised(game.window, False)
        game.wait_for(BACK)

        self.display.xdotool("windowunmap", "--sync", game.window)
        game.wait_for(AWAY)
        # Unmapped, it lost the focus as well, and being shown is not enough to bring it back.
        self.display.xdotool("windowmap", "--sync", game.window)
        self.assertIsNone(game.logs(BACK, within=2))
        game.focus()
        game.wait_for(BACK)
        self.close(game)
