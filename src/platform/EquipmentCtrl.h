#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace tunorra {

// The game's door to the device. Without a Java side it does nothing and answers false or an empty text.
class EquipmentCtrl {
public:
    static EquipmentCtrl& getInstance() { return singleton<EquipmentCtrl>(); }

    // Whether the network is usable.
    bool getNetWorkIdel() const;
    // Asked once. A device that does not say counts as low on memory.
    bool getLowMemoryEquipment();
    // Whether the screen needs an inset for a notch.
    bool getEquipmentIPhoneX() const { return false; }
    // Whether the window is at least twice as high as it is wide.
    bool getEquipmentIsDoublePage() const;
    std::string getVersionName() const;
    std::string getPhoneSim() const;
    std::string getLocalCode() const;
    // Answered later, through fromJava::onGetNetCode.
    void requsetNetCode();

    void doRate();
    void doShake(int amount);
    // The app-open advertisement.
    void showKaiPingAd();

    void setIsOnGamePlay(bool playing);
    void setGameIsPlay(bool playing);
    void setIsfirstLoad(bool first);

    void debugLog(std::string_view tag, std::string_view text);
    void debugLog(std::string_view tag, double number);

private:
    std::optional<bool> lowMemory_;
};

} // namespace tunorra
