#pragma once

#include <vector>

#include "play/ShowLayer.h"
#include "support/Game.h"

namespace tunorra::test {

// Plays by real touches: `ScriptedPlayer player{*this};`. It touches every tile as it reaches the judgement
// line, with a finger of its own, and holds the long ones.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Game& game) : game_(game) {}

    // Starts the song, and waits for its play scene.
    void open(int songId, bool isFirstGame = false);
    // Waits for a play scene, closes the guide if it is open, and taps the start or revive tile.
    void begin();
    void start(int songId, bool isFirstGame = false);

    // What its fingers do before a frame, and the same followed by the frame.
    void moveFingers();
    void step(float dt = kFrame);
    // Plays until `done`; false when the time runs out first.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done, float limit = 300);
    void playFor(float seconds);
    // Through the coin rain, until the play scene has been left.
    void playToEnd();
    // Lets the tiles pass until the last life is lost. The game over follows 0.6 s later.
    void die();

    // Null when no play scene is running.
    static ShowLayer* field();
    static bool fieldIs(ShowLayer::State state) { return field() && field()->getState() == state; }
    // The point of the tile that is nearest to the judgement line.
    static Vec2 aimAt(const ShowNode& tile);

    bool collectsCoins = false;

private:
    struct Finger {
        int id;
        Vec2 point;
        Weak<ShowNode> heldTile;
    };

    void press(Vec2 point, ShowNode* heldTile = nullptr);
    void liftFingers(bool all);
    void pressCoins();

    Game& game_;
    std::vector<Finger> fingers_;
};

} // namespace tunorra::test
