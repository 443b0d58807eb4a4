#pragma once

#include "app/NotificationNames.h"
#include "engine/scene/BitmapLabel.h"
#include "support/ScriptedPlayer.h"
#include "support/SongFixtures.h"

namespace tunorra::test {

// A game of a small song at 120 beats a minute. On the default screen a tile is 180 × 320, the judgement line
// lies at 409.6, and the rows move four tiles a second.
class Play : public Game {
public:
    using State = ShowLayer::State;
    static constexpr int kSong = kFirstSongId;
    static constexpr float kUnit = 320;
    static constexpr float kLine = 409.6f;

    // For a player who is past the first game, and so has one life. A first-game row opens the first game.
    void open(const std::string& notes, SongRow row = {}) {
        row.id = kSong;
        installCatalogue(*this, {{.id = kHeaderId, .item = ItemType::SectionHeader}, row});
        installBeatmap(*this, kSong, notes);
        replaceAsset("localFile/1001.mp3", "song");
        gameData().setIsFirstGame(hasThreeLives);
        gameData().setIsHavedOpenNewGuideLayer(false);
        player.open(kSong, row.item == ItemType::FirstGame);
    }
    void start(const std::string& notes, SongRow row = {}) {
        open(notes, row);
        player.begin();
    }
    static std::string singles(int count) { return repeated("c[L],", count); }

    // Dies and comes back without the offer, as far as the wait for the revive tile.
    void dieAndRevive() {
        field()->setGameOverCallback([] {});
        player.die();
        wait(1);
        field()->reliveGame();
    }

    static ShowLayer* field() { return ScriptedPlayer::field(); }
    // Counted from the song's first note, rests left out. Null when it is not on the field.
    static ShowRow* row(int index) {
        const auto& rows = field()->getRows();
        const auto found = std::ranges::find(rows, 1000 - index, &Node::getLocalZOrder);
        return found != rows.end() ? *found : nullptr;
    }
    static ShowNode* tile(int index) { return row(index)->getNodeTitles(); }
    // Lets that row come down to this height, in one frame.
    void bring(int index, float y) {
        step((row(index)->getPositionY() - y) / (gameData().getNodeMoveSpeed() * row(index)->getFromMultiple()));
    }
    void press(int finger, const Node* tile, Vec2 local) {
        input().touchBegan(finger, tile->convertToWorldSpace(local));
    }

    int score() const { return std::stoi(find<BitmapLabel>("mScore")->getString()); }
    bool shows(std::string_view name) const {
        return find(name) && find(name)->isShown() && find(name)->getOpacity() > 0;
    }

    ScriptedPlayer player{*this};
    bool hasThreeLives = false;
};

} // namespace tunorra::test
