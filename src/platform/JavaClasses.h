#pragma once

#include <string_view>

// The classes of the app's Java side whose static methods the game calls.
namespace tunorra::javaClass {

inline constexpr std::string_view kEquipment = "uvo/publics/tools/EquipmentData"; // the device and the advertisements
inline constexpr std::string_view kFireBase = "uvo/publics/tools/FireBaseCtrl";
inline constexpr std::string_view kThinkingData = "uvo/publics/tools/ThinkingAnalyticsSDKCtrl";
inline constexpr std::string_view kAppsFlyer = "uvo/publics/tools/AppFlyerCtrl";

} // namespace tunorra::javaClass
