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
    float top = 1;
    for (; top < whole - 1; ++top) pieces.push_back({Body, top, 1});

    if (rest < kCapHeight) {
        if (whole >= 2) pieces.push_back({Tip, top, 1 + rest});
        return pieces;
    }
    const float gap = std::max(whole, 1.0f) + rest - kCapHeight - top;
    if (gap > 0) pieces.push_back({whole >= 2 ? Body : Filler, top, gap});
    pieces.push_back({Cap, top + gap, kCapHeight});
    return pieces;
}

} // namespace tunorra
