#pragma once

#include <vector>

namespace tunorra {

// A piece of a long tile above its foot. Its measures are in body pictures.
struct LongTilePiece {
    // The tile ends in a tip, or else in a cap on a tail (a stretched body), on a filler or on the foot.
    enum class Kind { Body, Tail, Filler, Tip, Cap };

    bool operator==(const LongTilePiece&) const = default;

    Kind kind;
    float bottom;
    float height;
    int level; // how far it lies behind the foot
};

// From the bottom up, for a tile that is `length` body pictures long. The foot is one of them, the cap a half.
std::vector<LongTilePiece> layOutLongTile(float length);

} // namespace tunorra
