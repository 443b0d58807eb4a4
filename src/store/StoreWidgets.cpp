#include "store/StoreWidgets.h"

#include "app/ui/Kit.h"
#include "app/ui/ModalDialog.h"

namespace tunorra {
namespace {

void addPrize(Node* panel, std::string_view icon, Color glow, Vec2 at, float scale) {
    place(panel, CreateSprite("layers/ICONDI.png"), {.at = at, .scale = scale, .color = glow});
    place(panel, CreateSprite(icon), {.at = at, .scale = scale});
}

} // namespace

void addDialogTitle(Node* panel, std::string_view key, float line) {
    auto* title = place(panel, boldLanguageLabel(key, 60), {.at = within(panel, 0.5f, line), .z = 1, .name = "title"});
    title->shrinkToWidth(440);
}

void addDismissingCross(Node* dialog, Node* panel, float line) {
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

Node* addListPanel(Node* page, float bottom, float height) {
    return place(page, stretchedPicture("bg/setBg.png", {677, height}),
                 {.at = {winSize().width / 2, bottom}, .anchor = anchor::kBottom});
}

ScrollView* addScrollList(Node* page, float bottom, float height) {
    return place(page, make<ScrollView>(Size{winSize().width, height}, ScrollView::Direction::Vertical),
                 {.at = {0, bottom}, .z = 1});
}

} // namespace tunorra
