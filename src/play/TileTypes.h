#pragma once

#include <array>

namespace tunorra {

// The kind of a row and of its tiles.
enum class NODE_TYPE { Single = 0, Pair = 1, Transition = 2, Start = 6 };

// The mode that a tile was built in.
enum class NODE_MODEL { Calm = 0, Special = 1, Transition = 2, Start = 3 };

enum class CLICK_EVENT_TYPE { Perfect = 1, Great = 2, Cool = 3, Miss = 4, NotJudged = 5 };

// Marks a transition tile, and the tiles of the first row after it or after the start, with the mode that is then on.
enum class FirstTile { None = 0, Calm = 1, Special = 2, IntoSpecial = 3, IntoCalm = 4 };

// A transition begins when its row is this many points above the judgement line.
inline constexpr float kTransitionLead = 20;

// How far through the song each star is earned, in per cent.
inline constexpr std::array<float, 3> kStarThresholds{33, 66, 100};

} // namespace tunorra
