/*
 * Builds a horizontally scrolling row of text tabs and marks one as selected. Tabs are added
 * first, then lineUp gives them their places and the strip its content width. A tap just reports
 * its tag through onTap_; the highlight changes when select is called.
 */
#include "home/TabStrip.h"

#include <algorithm>
#include <cmath>

#include "app/ui/Kit.h"

namespace tunorra {
namespace {

constexpr float kTabHeight = 65;
// A wider pill would touch the window's edge on a first tab.
constexpr float kWidestPillPadding = 40;
constexpr std::string_view kPictureName = "picture";
constexpr std::string_view kTextName = "showTxt";

} // namespace

TabStrip::TabStrip(Look look, std::function<void(int tag)> onTap)
    : ScrollView({std::floor(winSize().width), look.height}, Direction::Horizontal), look_(std::move(look)),
      onTap_(std::move(onTap)) {}

CSprite* TabStrip::addTab(const Tab& tab) {
    const auto label = boldLanguageLabel(tab.textKey, look_.fontSize);
    const Size size{label->width() + look_.padding, kTabHeight};
    CSprite* button =
        place(getContainer(), make<CSprite>([this, tag = tab.tag] { onTap_(tag); }, ClickEffectScaleSlight),
              {.at = {0, std::floor(height() / 2)}, .z = 1, .size = size, .name = tab.name, .tag = tab.tag});
    button->setTouchAreaSize(size);
    // A tab follows the finger that drags the strip, so only the distance tells that drag from a tap.
    button->setIsSwallowTouch(false);
    button->setIsSwallowVertical(false);
    // With a text 100 wide and a padding of 60, the tab is 160 wide and its pill 140, as the
    // pill's share stops at 40.
    const Size pill{label->width() + std::min(look_.padding, kWidestPillPadding), kTabHeight};
    place(button, CreateScale9Sprite(look_.picture, pill), {.at = centre(button), .name = kPictureName});
    place(button, label, {.at = centre(button), .name = kTextName});
    return button;
}

void TabStrip::addTabAt(const Tab& tab, float x) {
    CSprite* button = addTab(tab);
    button->setPositionX(x);
    button->setTouchAreaSize(button->getChildByName(kTextName)->getContentSize());
}

void TabStrip::lineUp(float left, float offset) {
    // Goes through every child of the container, so a tab placed by addTabAt would be moved as
    // well.
    for (const auto& tab : getContainer()->getChildren()) {
        tab->setAnchorPoint(anchor::kLeft);
        tab->setPositionX(left);
        left = std::floor(left + tab->width());
    }
    getContainer()->setContentSize({left + 30, height()});
    // Keeps the strip from opening past its ends: in a window of 720 with 1000 of content, -500
    // becomes -280 and 50 becomes 0. Content narrower than the window stays at 0.
    setContentOffset({std::min(0.0f, std::max(offset, width() - getContainer()->width())), 0});
}

void TabStrip::select(int tag) {
    for (const auto& tab : getContainer()->getChildren()) {
        const bool selected = tab->getTag() == tag;
        if (Node* picture = tab->getChildByName(kPictureName)) picture->setOpacity(selected ? kOpaque : 0);
        tab->getChildByName(kTextName)->setOpacity(selected ? kOpaque : 125);
    }
}

} // namespace tunorra
