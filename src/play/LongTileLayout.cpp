/*
 * Splits a long tile into whole bodies and an end that takes up the fraction.
 */
#include "play/LongTileLayout.h"

#include <algorithm>
#include <cmath>

namespace tunorra {

std::vector<LongTilePiece> layOutLongTile(float length) {
    using enum LongTilePiece::Kind;
    constexpr float kCapHeight = 0.5f;
    const float whole = std::floor(length);
    const float rest = length - whole;

    std::vector<LongTilePiece> pieces;
    int level = 1;
    for (; level < static_cast<int>(whole) - 1; ++level) pieces.push_back({Body, static_cast<float>(level), 1, level});

    const auto top = static_cast<float>(level);
    // Length 4.3 gives bodies at 1 and 2, then a tip from 3 to 4.3.
    if (rest < kCapHeight) {
        if (whole >= 2) pieces.push_back({Tip, top, 1 + rest, level});
        return pieces;
    }
    // Length 4.7 gives a tail from 3 to 4.2 and the cap above it; 1.7 gives a filler from 1 to
    // 1.2.
    const float gap = std::max(whole, 1.0f) + rest - kCapHeight - top;
    if (gap > 0) pieces.push_back({whole >= 2 ? Tail : Filler, top, gap, level});
    pieces.push_back({Cap, top + gap, kCapHeight, level + 1});
    return pieces;
}

} // namespace tunorra
