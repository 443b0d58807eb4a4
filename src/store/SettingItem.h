#pragma once

#include <string_view>

#include "app/ui/CLabelTTF.h"
#include "app/ui/CSprite.h"

namespace tunorra {

enum class SETTING_ITEM_TYPE { Sound = 1, Vibration = 2, Language = 3, Rating = 4, Title = 5 };

// A row of the settings page: an icon, a title, and a switch or an arrow if its type has one.
class SettingItem : public CSprite {
public:
    SettingItem(SETTING_ITEM_TYPE type, const Handle<CLabelTTF>& title, ClickCallback onClick);

    // Each flips its switch in the game's state and on the row.
    void updateSound();
    void updateShake();

private:
    std::string_view widgetPicture() const;

    SETTING_ITEM_TYPE itemType_;
    Sprite* widget_ = nullptr;
};

} // namespace tunorra
