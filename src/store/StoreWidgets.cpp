/*
 * Builds the parts that dialogs and list pages share. Each function creates its nodes and hangs
 * them on the node it is given. Most positions are shares of that node's size, so a panel must
 * have its final size before it is passed in.
 */
#include "store/StoreWidgets.h"

#include "app/ui/Kit.h"
#include "app/ui/ModalDialog.h"

namespace tunorra {
namespace {

// Glow and icon share one point and one scale. The glow goes in first and takes the colour, while
// the icon keeps its own.
void addPrize(Node* panel, std::string_view icon, Color glow, Vec2 at, float scale) {
    place(panel, CreateSprite("layers/ICONDI.png"), {.at = at, .scale = scale, .color = glow});
    place(panel, CreateSprite(icon), {.at = at, .scale = scale});
}

void playOnce(Node* parent, std::string_view file, float heightShare, std::string_view name) {
    ParticleSystem* effect =
        place(parent, particleEffect(file), {.at = within(parent, 0.5f, heightShare), .z = 21, .name = name});
    // The effect can be null, so it is tested before use. A finished one removes itself.
    if (effect) effect->setAutoRemoveOnFinish(true);
}

} // namespace

Node* addDialogTitle(Node* panel, std::string_view key, float line) {
    auto* title = place(panel, boldLanguageLabel(key, 60), {.at = within(panel, 0.5f, line), .z = 1, .name = "title"});
    // On a panel 624 wide the title ends at 312 + 220 = 532 at most, short of the cross centred at
    // 0.92 * 624 = 574.
    title->shrinkToWidth(440);
    return title;
}

void addDismissingCross(Node* dialog, Node* panel, float line) {
    // The closure holds a bare pointer, so the cross must not outlive the dialog.
    const auto onClick = [dialog] {
        playClick();
        dialog->removeFromParent();
    };
    place(panel, closeButton(kCrossPicture, onClick), {.at = crossPosition(panel, line)});
}

void addCoinPrize(Node* panel, Vec2 at) { addPrize(panel, "btnIcon/CoinNew.png", {241, 81, 255}, at, 1); }

void addDiamondPrize(Node* panel, Vec2 at, float scale) {
    addPrize(panel, "btnIcon/DiamondNew.png", {0, 246, 255}, at, scale);
}

void addCelebration(Node* confettiParent, Node* fireworksParent) {
    playOnce(confettiParent, "plist/caidai_texture.plist", 1.1f, "caiDai");
    playOnce(fireworksParent, "plist/lihua.plist", 0.85f, "lihua");
}

Node* addListPanel(Node* page, float bottom, float height) {
    return place(page, stretchedPicture("bg/setBg.png", {677, height}),
                 {.at = {winSize().width / 2, bottom}, .anchor = anchor::kBottom});
}

ScrollView* addScrollList(Node* page, float bottom, float height) {
    return place(page, make<ScrollView>(Size{winSize().width, height}, ScrollView::Direction::Vertical),
                 {.at = {0, bottom}, .z = 1});
}

} // namespace tunorra
