/*
 * Plays a song through the harness's touches, frame by frame. Before each frame it lifts the
 * fingers that are done and then presses whatever has come within reach, so its list of fingers
 * always matches what is down on the screen. Stepping the game directly instead of through the
 * player leaves the tiles untouched, which is how a life gets lost.
 */
#include "support/ScriptedPlayer.h"

#include <algorithm>

namespace tunorra::test {
namespace {

// Clear of the finger that Harness::tap uses.
constexpr int kFirstFinger = 10;

} // namespace

ShowLayer* ScriptedPlayer::field() {
    return runningScene() ? runningScene()->getChildByName<ShowLayer>("mShowLayer") : nullptr;
}

Vec2 ScriptedPlayer::aimAt(const ShowNode& tile) {
    const Vec2 foot = tile.convertToWorldSpace({});
    // Aims at the judgement line, but stays one point inside the tile. With the foot at 100, the
    // line at 300 and a height of 400 the touch is at 300; with a height of 150 it is at 249. A
    // foot already above the line gives one point over the foot.
    return {foot.x, foot.y + std::max(1.0f, std::min(gameData().getStartHeiht() - foot.y, tile.height() - 1))};
}

void ScriptedPlayer::open(int songId, bool isFirstGame) {
    game_.launch();
    Game::songs().startGame(songId, /*withScene=*/true, isFirstGame);
    game_.step();
    ASSERT_TRUE(game_.waitUntil([] { return field() != nullptr; })) << "song " << songId << " does not open";
}

void ScriptedPlayer::begin() {
    ASSERT_TRUE(game_.waitUntil([] { return fieldIs(ShowLayer::State::Waiting); })) << "no start tile";
    // The guide has to go first, before the start tile is pressed.
    if (const Node* go = game_.find("goButton")) game_.tap(go);
    press(aimAt(*field()->getRows().front()->getNodeTitles()));
    game_.step();
    liftFingers(/*all=*/true);
}

void ScriptedPlayer::start(int songId, bool isFirstGame) {
    open(songId, isFirstGame);
    begin();
}

void ScriptedPlayer::moveFingers() {
    // Lifting comes first, which frees finger numbers for the presses below.
    liftFingers(/*all=*/false);
    if (collectsCoins && fieldIs(ShowLayer::State::SongOver)) pressCoins();
    if (!fieldIs(ShowLayer::State::Playing)) return;
    for (const ShowRow* row : field()->getRows()) {
        // The foot of this row has not come down to the line yet.
        if (row->getPositionY() > gameData().getStartHeiht()) continue;
        for (ShowNode* tile : row->getTiles()) {
            // Only a tile that counts for more than one is held; for others the finger goes up
            // before the next frame.
            if (!tile->getIsPlayed()) press(aimAt(*tile), tile->getTilesCount() > 1 ? tile : nullptr);
        }
    }
}

void ScriptedPlayer::step(float dt) {
    moveFingers();
    game_.step(dt);
}

bool ScriptedPlayer::playUntil(const std::function<bool()>& done, float limit) {
    // The limit is game time turned into whole frames: 300 s are 18000. Nothing is stepped if it
    // is done already.
    for (long frames = std::lround(limit / kFrame); frames > 0 && !done(); --frames) step();
    return done();
}

void ScriptedPlayer::playFor(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

void ScriptedPlayer::playToEnd() {
    ASSERT_TRUE(playUntil([] { return field() == nullptr; })) << "the song does not end";
}

void ScriptedPlayer::die() {
    liftFingers(/*all=*/true);
    // Steps the game and not the player, so no tile is pressed meanwhile.
    ASSERT_TRUE(game_.waitUntil([] { return fieldIs(ShowLayer::State::Dead); }, 60)) << "the player does not die";
}

void ScriptedPlayer::press(Vec2 point, ShowNode* heldTile) {
    int id = kFirstFinger;
    while (std::ranges::count(fingers_, id, &Finger::id) > 0) ++id;
    fingers_.push_back({id, point, heldTile});
    game_.press(id, point);
}

void ScriptedPlayer::liftFingers(bool all) {
    std::erase_if(fingers_, [&](const Finger& finger) {
        // The tile is held weakly, so a finger whose tile has been destroyed is lifted as well.
        if (!all && finger.heldTile && finger.heldTile->covers(finger.point)) return false;
        game_.lift(finger.id, finger.point);
        return true;
    });
}

void ScriptedPlayer::pressCoins() {
    // A copy, since a coin that is collected adds a node.
    for (const auto& node : std::vector(field()->getChildren())) {
        const bool uncollected = node->getName() == "glodNode" && node->getChildByName("glodNodeTouch");
        if (uncollected && node->getPositionY() < winSize().height / 2) press(node->getPosition());
    }
}

} // namespace tunorra::test
