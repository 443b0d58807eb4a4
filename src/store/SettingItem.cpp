/*
 * Makes a settings row whose type picks its icon and the picture at its right. The switch keeps no
 * state of its own: widgetPicture reads the game's data, so an update first flips the stored value
 * and then asks for the picture that fits it.
 */
#include "store/SettingItem.h"

#include <fmt/format.h>

#include "app/ui/Kit.h"
#include "data/GameData.h"

namespace tunorra {
namespace {

std::string_view switchPicture(bool on) { return on ? "btn/switch1.png" : "btn/switch2.png"; }

} // namespace

SettingItem::SettingItem(SETTING_ITEM_TYPE type, const Handle<CLabelTTF>& title, ClickCallback onClick)
    : itemType_(type) {
    if (!initWithFile("layers/setDi.png")) return;
    setClickEffect(ClickEffectScaleSlight);
    initWithCallback(std::move(onClick));
    // Lets the list behind still hear a drag that starts on the row.
    setIsSwallowTouch(false);
    setOpacity(0);
    place(this, CreateSprite("layers/setLine.png"), {.at = {width() - 2, 0}, .z = -1, .anchor = anchor::kRight});
    // The enum's values are part of the file names, Sound giving icon1.png, so they can't be
    // renumbered alone.
    place(this, CreateSprite(fmt::format("btnIcon/icon{}.png", static_cast<int>(type))),
          {.at = within(this, 0.02f, 0.5f), .z = 1, .anchor = anchor::kLeft});
    place(this, title, {.at = within(this, 0.2f, 0.5f), .anchor = anchor::kLeft});
    // Rating and Title have no picture, and widget_ stays null for them.
    if (const auto picture = widgetPicture(); !picture.empty()) {
        widget_ = place(this, CreateSprite(picture), {.at = within(this, 0.85f, 0.5f), .name = "widget"});
    }
}

std::string_view SettingItem::widgetPicture() const {
    switch (itemType_) {
    case SETTING_ITEM_TYPE::Sound: return switchPicture(gameData().getIsVoiceEnable());
    case SETTING_ITEM_TYPE::Vibration: return switchPicture(gameData().getIsShakeEnable());
    case SETTING_ITEM_TYPE::Language: return "btn/backBtn2.png";
    default: return {};
    }
}

void SettingItem::updateSound() {
    gameData().setIsVoiceEnable(!gameData().getIsVoiceEnable());
    setPicture(widget_, widgetPicture());
}

void SettingItem::updateShake() {
    gameData().setIsShakeEnable(!gameData().getIsShakeEnable());
    setPicture(widget_, widgetPicture());
}

} // namespace tunorra
