#pragma once

#include <array>

namespace tunorra {

// The kind of a row and of its tiles.
enum class NODE_TYPE { Single = 0, Pair = 1, Transition = 2, Start = 6 };

// The mode that a tile was built in.
enum class NODE_MODEL { Calm = 0, Special = 1, Transition = 2, Start = 3 };

enum class CLICK_EVENT_TYPE { Perfect = 1, Great = 2, Miss = 4, NotJudged = 5 };

// How far through the song each star is earned, in per cent.
inline constexpr std::array<float, 3> kStarThresholds{33, 66, 100};

} // namespace tunorra
