#pragma once

#include <ostream>

#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "support/Harness.h"
#include "support/ScriptedAds.h"

namespace tunorra {
class HomeScene;
class ListMusicSelectItem;
} // namespace tunorra

namespace tunorra::test {

struct Wallet {
    bool operator==(const Wallet&) const = default;

    int coins = 0;
    int diamonds = 0;
};
std::ostream& operator<<(std::ostream& out, const Wallet& wallet);

// The game as the loading scene leaves it, with a scripted advertisement network and without a network
// connection. Nothing of it is touched before the test asks, so a catalogue or an earlier run can come first.
class Game : public Harness {
public:
    enum class Offers { Skipped, Shown };

    // Starts the application and the languages, without a scene. The openers below call it.
    void launch();
    // A new visit, once its list has slid in. Skipping the song offers still leaves a reward box or a rating
    // prompt that is due.
    HomeScene* openHome(Offers offers = Offers::Skipped);
    void setOnline(bool online) { javaSide.answer("getNetWorkIdel", online); }

    static void giveCoins(int coins) { gameData().setGlodNum(coins); }
    static void giveDiamonds(int diamonds) { gameData().setDiamondNum(diamonds); }
    static Wallet wallet() { return {gameData().getGlodNum(), gameData().getDiamondNum()}; }
    static MusicDataCtrl& songs() { return MusicDataCtrl::getInstance(); }
    static MusicRecordTemplate& song(int id) { return *songs().getRecord(id); }

    // The row in the scene that shows this song or header; null when there is none.
    ListMusicSelectItem* rowOf(int id) const;
    // `button` is one of the names in ListMusicSelectItem.
    void tapInRow(int id, std::string_view button);
    // The events sent to Firebase by name alone.
    std::vector<std::string> events() const { return javaSide.textsSentTo("listernEnvent"); }
    // The events of pages, buttons and songs since the last call, each as "name|song name|page|song ID|code".
    std::vector<std::string> takeScreenEvents();

    ScriptedAds ads{javaSide};

private:
    bool launched_ = false;
};

} // namespace tunorra::test
