/*
 * Starts the real application and works it as a player would, by finding nodes in the scene and
 * touching them. The choose() methods tap and then give the game half a second to respond.
 * findWayHome() repeats single moves, each picked from what is on the screen, until the home scene
 * not only runs but answers to touches. Failures are described by whereabouts(), which names what
 * the scene holds.
 */
#include "game/WholeGame.h"

#include "app/GameApp.h"
#include "home/HomeScene.h"
#include "home/ListMusicSelectItem.h"
#include "results/GameOverScene.h"
#include "store/ListSettingLayers.h"

namespace tunorra::test {
namespace {

bool isCross(const CSprite* button) {
    constexpr std::string_view kPictures[] = {"btn/X3.png", "btn/X4.png", "btn/closeBtn.png", "btn/backBtn3.png"};
    return std::ranges::count(kPictures, button->getPictureName()) > 0 || button->getName() == "closeBtn";
}

} // namespace

void WholeGame::switchOn() {
    director().setApplication(std::make_unique<GameApp>());
    ASSERT_TRUE(director().launch());
    // One frame is run, so that callers find the first scene already at work.
    step();
}

// A button is live if it is shown, enabled and has its centre inside the window. The order of
// findAll() is kept, and closeDialog() relies on it.
std::vector<CSprite*> WholeGame::liveButtons(Node* root) const {
    auto buttons = findAll<CSprite>(root);
    std::erase_if(buttons, [](const CSprite* button) {
        return !button->isShown() || !button->isEnabled() || !Rect{{}, winSize()}.contains(centreOf(button));
    });
    return buttons;
}

CSprite* WholeGame::buttonShowing(std::string_view picture, Node* root) const {
    const auto buttons = liveButtons(root);
    const auto found = std::ranges::find(buttons, picture, &CSprite::getPictureName);
    return found != buttons.end() ? *found : nullptr;
}

void WholeGame::choose(const Node* button) {
    // This ends only choose() itself. The calling test runs on unless it checks for the failure.
    ASSERT_NE(button, nullptr) << whereabouts();
    tap(button);
    wait(0.5f);
}

void WholeGame::choose(std::string_view name) {
    // Adds the name to any failure below, where a null pointer no longer tells which node was
    // wanted.
    SCOPED_TRACE(std::string(name));
    choose(find(name));
}

void WholeGame::scrollTo(int songId) {
    const auto heightShare = [&] { return centreOf(rowOf(songId)).y / winSize().height; };
    const auto isAbove = [&] {
        if (rowOf(songId)) return heightShare() > 0.5f;
        // A song out of view may have no row, so its index is compared with that of the first row
        // there is. Song 40 with row 12 first lies below, and the wheel turns by -2.
        return song(songId).getIndex() < findFirst<ListMusicSelectItem>()->getRecord()->getIndex();
    };
    for (int turn = 0; turn < 200; ++turn) {
        // The row must exist before its height is asked for. Between 12 and 80 percent of the
        // height, it is clear of both edges.
        if (rowOf(songId) && heightShare() > 0.12f && heightShare() < 0.8f) return;
        input().wheelTurned(winSize().centre(), isAbove() ? 2 : -2);
        wait(0.5f);
    }
    FAIL() << "song " << songId << " does not come into view";
}

bool WholeGame::closeDialog() {
    auto crosses = liveButtons();
    std::erase_if(crosses, std::not_fn(isCross));
    // The last cross in the list is taken as the foremost dialog's. The tap may destroy the
    // buttons, so afterwards only the emptiness of the list is read. True means that a cross was
    // tapped, not that the dialog has gone.
    if (!crosses.empty()) choose(crosses.back());
    return !crosses.empty();
}

bool WholeGame::findWayHome() {
    // Enough for the longest song to play itself, which the developer panel can ask for.
    constexpr int kMoves = 200;
    for (int move = 0; move < kMoves; ++move) {
        if (sceneIs<HomeScene>() && homeAnswers()) return true;
        moveTowardsHome();
        wait(1);
    }
    return false;
}

// The play scene's back button looks like a cross too. After a revive there is none, and one has to lose again.
void WholeGame::moveTowardsHome() {
    if (const Node* go = find("goButton")) return choose(go);
    // The developer panel's floating button can be left lying on any other.
    if (const Node* floating = find("btnLanguage")) drag(centreOf(floating), winSize().at(0.5f, 0.3f));
    if (closeDialog()) return;
    // A field that waits for its start tile is set going, so that the game can be lost.
    if (player.fieldIs(ShowLayer::State::Waiting)) return player.begin();
    sceneIs<GameOverScene>() ? tap("backBtn") : tap(winSize().at(0.5f, 0.02f));
}

// Taps home, settings and home again, and the settings list must be there after the second tap
// only. Something lying over the page buttons would swallow a tap and fail this. The scene is
// checked around every tap, as any of them may lead elsewhere.
bool WholeGame::homeAnswers() {
    for (const auto name : {page::kHome, page::kSettings, page::kHome}) {
        if (!sceneIs<HomeScene>()) return false;
        tap(name);
        if ((findFirst<ListSettingLayers>() != nullptr) != (name == page::kSettings)) return false;
    }
    return sceneIs<HomeScene>();
}

std::string WholeGame::whereabouts() const {
    const Scene& scene = *runningScene();
    // Through a reference, typeid names the scene's actual class and not just Scene.
    std::string text = std::string("the scene is ") + typeid(scene).name() + ", with";
    for (const auto& child : scene.getChildren()) text += " '" + child->getName() + "'";
    return text;
}

std::vector<std::string> WholeGame::missingThings() const {
    std::vector<std::string> lines = loggedErrors;
    // Other errors in the log are left out, so a test that must have none looks at loggedErrors
    // itself.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("missing "); });
    return lines;
}

} // namespace tunorra::test
