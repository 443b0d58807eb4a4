#pragma once

// What lies over what among the children of a scene, from the back to the front.
namespace tunorra::zorder {

inline constexpr int kHomeBackground = -1;
inline constexpr int kHomePage = 88;
inline constexpr int kTabStrip = 89;
inline constexpr int kBottomBar = 99;
inline constexpr int kResultTopBar = 99;
inline constexpr int kLanguageList = 100;
inline constexpr int kTopBar = 101;
inline constexpr int kEntryRating = 101;
inline constexpr int kSettingsRating = 102;
inline constexpr int kResultFlyIn = 102;
inline constexpr int kDialog = 999;
inline constexpr int kPrompt = 999;
inline constexpr int kRewardFlyIn = 1000;
inline constexpr int kDownloadDialog = 10000;
inline constexpr int kAdsMask = 66666;
inline constexpr int kWaitingLayer = 99999;
inline constexpr int kDeveloperPanel = 99999;
inline constexpr int kTapEffect = 999999;
inline constexpr int kTouchBlock = 999999;

} // namespace tunorra::zorder
