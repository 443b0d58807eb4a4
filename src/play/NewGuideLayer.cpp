/*
 * Shows the first-play guide as a title, a text and a pulsing button over a mask. init() looks up
 * the current song, reports the page and raises a flag in the game data; the button leads to
 * closeEvent(), which lowers the flag, posts the closing notice and removes the layer.
 */
#include "play/NewGuideLayer.h"

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"

namespace tunorra {
namespace {

constexpr std::string_view kPage = "firstpage";
constexpr int kGoButtonId = 501;

Vec2 fromCentre(float y) { return windowCentre() + Vec2{0, y}; }

} // namespace

bool NewGuideLayer::init() {
    song_ = MusicDataCtrl::getInstance().getCurPlayMusic();
    initView();
    return true;
}

void NewGuideLayer::initView() {
    if (song_) trackPageShow(kPage, *song_);
    gameData().setIsOpenFirstLayer(true);

    Node* mask = addBlockingMask(this, 204);
    Node* title = place(this, CreateSprite("layers/titleNew.png"), {.at = fromCentre(160)});
    place(this, languageLabel("newFirstGudie_key", 34), {.at = fromCentre(-215)})->setBox({title->width(), 200});
    place(this, CreateSprite("layers/line_1.png"), {.at = fromCentre(-280)});
    addGoButton(mask);
}

void NewGuideLayer::addGoButton(Node* mask) {
    Node* button = place(mask, enlargedButton("btn/startBtn2.png", 2.2f, [this] { closeEvent(); }),
                         {.at = fromCentre(-415), .scale = 0.9f, .name = "goButton"});
    place(button, boldLanguageLabel("GO", 64), {.at = centre(button), .name = kLabelName});
    // The button is placed at 0.9, where each round also ends, so the pulse repeats without a
    // jump.
    button->run(repeatForever(sequence(scaleTo(0.5f, 1), scaleTo(0.5f, 0.9f))));
}

void NewGuideLayer::closeEvent() {
    if (song_) trackButtonClick(kPage, kGoButtonId, *song_);
    gameData().setIsOpenFirstLayer(false);
    postNotification(notice::kGuideClosed);
    // This comes last, because the layer may be destroyed here and its fields must not be read
    // afterwards.
    removeFromParent();
}

} // namespace tunorra
