#pragma once

// What lies over what among the children of a scene, from the back to the front.
namespace tunorra::zorder {

inline constexpr int kDialog = 999;
inline constexpr int kPrompt = 999;
inline constexpr int kRewardFlyIn = 1000;
inline constexpr int kDownloadDialog = 10000;
inline constexpr int kAdsMask = 66666;
inline constexpr int kWaitingLayer = 99999;
inline constexpr int kDeveloperPanel = 99999;
inline constexpr int kTouchBlock = 999999;

} // namespace tunorra::zorder
