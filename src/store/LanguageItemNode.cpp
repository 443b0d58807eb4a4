/*
 * Draws one language of the list and turns a tap on it into a change of language. updateView ties
 * the row to an entry, and from then on the kChangeLanguage notice has each row redraw its own
 * tick, so rows need not know of each other. moved_ carries the verdict on a touch from its start
 * to its end: a tap, or a drag of the list.
 */
#include "store/LanguageItemNode.h"

#include <cmath>

#include "app/ui/Kit.h"

namespace tunorra {
namespace {

constexpr float kLongestTapDrag = 6;

} // namespace

bool LanguageItemNode::init() {
    if (!initWithFile("layers/yuyan02.png")) return false;
    // Hides the picture, which still gives the row its size.
    setOpacity(0);
    place(this, CreateSprite("layers/yuyanLine.png"), {.at = within(this, 0.5f, 0), .z = -1});
    nameLabel_ = place(this, plainLabel("", 36), {.at = within(this, 0.047f, 0.5f), .anchor = anchor::kLeft});
    tick_ = place(this, make<Sprite>(), {.at = within(this, 1, 0.5f) - Vec2{72, 0}, .name = "tick"});
    observe(notice::kChangeLanguage, [this](const Ref*) { onUpdataLanguage(); });
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                      .cancelled = [this](const Touch& touch) { onTouchEnded(touch); }});
    return true;
}

void LanguageItemNode::updateView(const LanguageEntry& entry) {
    language_ = entry.type;
    nameLabel_->setString(entry.name);
    onUpdataLanguage();
}

void LanguageItemNode::onUpdataLanguage() { setPicture(tick_, isCurrent() ? "btn/yyOk.png" : "btn/yyNo.png"); }

bool LanguageItemNode::onTouchBegan(const Touch& touch) {
    if (!contains(touch.location)) return false;
    startPoint_ = touch.location;
    moved_ = false;
    return true;
}

void LanguageItemNode::onTouchMoved(const Touch& touch) {
    // Once set, moved_ stays set until the next touch begins: a finger that slides 7 up and comes
    // back makes no tap.
    if (!contains(touch.location) || std::abs(touch.location.y - startPoint_.y) > kLongestTapDrag) moved_ = true;
}

void LanguageItemNode::onTouchEnded(const Touch& touch) {
    // The current language is left alone, without even a click sound.
    if (moved_ || !contains(touch.location) || isCurrent()) return;
    MoreLangueCtrl::getInstance().changeLanguage(language_);
    playClick();
}

} // namespace tunorra
