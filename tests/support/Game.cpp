/*
 * Starts the game on top of the harness and gives tests its home scene, song rows and reported
 * events. launch() sets up the application once, and openHome() calls it before building a fresh
 * scene. Events are read from the recorded Java calls.
 */
#include "support/Game.h"

#include <fmt/format.h>

#include "app/GameApp.h"
#include "app/MoreLangueCtrl.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "platform/AdvertisingCtrl.h"

namespace tunorra::test {

// Lets a failed comparison print as "100 coins and 2 diamonds".
std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
    return out << wallet.coins << " coins and " << wallet.diamonds << " diamonds";
}

void Game::launch() {
    // The flag is set as it is read, so later calls return here.
    if (std::exchange(launched_, true)) return;
    director().setApplication(std::make_unique<GameApp>());
    MoreLangueCtrl::getInstance().init("localFile/language.json");
    AdvertisingCtrl::getInstance().initAdvertising(false);
}

HomeScene* Game::openHome(Offers offers) {
    launch();
    // A visit reads where the one before was left, which that one only notes as it leaves.
    if (dynamic_cast<HomeScene*>(runningScene())) showEmptyScene();
    // Set once the old scene is gone and before the new one is made.
    gameData().setIsOverOpenSongLayer(offers == Offers::Skipped);
    HomeScene* home = show(make<HomeScene>());
    wait(0.3f);
    return home;
}

ListMusicSelectItem* Game::rowOf(int id) const {
    for (auto* row : findAll<ListMusicSelectItem>()) {
        // A row may have no record, so that is checked before its ID.
        if (row->getRecord() && row->getRecord()->getID() == id) return row;
    }
    return nullptr;
}

void Game::tapInRow(int id, std::string_view button) {
    Node* row = rowOf(id);
    ASSERT_NE(row, nullptr) << "no row shows " << id;
    // Searched within the row, since other rows have buttons of the same name.
    tap(find(button, row));
}

std::vector<std::string> Game::takeScreenEvents() {
    std::vector<std::string> events;
    for (const JavaCall& call : javaSide.callsTo("listernEnvent")) {
        // Events sent by name alone go through the same Java method; the count of arguments tells
        // them apart.
        if (call.arguments.size() != 7) continue;
        const auto text = [&](size_t index) { return std::get<std::string>(call.arguments[index]); };
        const auto number = [&](size_t index) { return std::get<std::int32_t>(call.arguments[index]); };
        events.push_back(fmt::format("{}|{}|{}|{}|{}", text(0), text(1), text(2), number(3), number(4)));
    }
    // Drops the calls to every method, so events() starts afresh too.
    javaSide.calls.clear();
    return events;
}

} // namespace tunorra::test
