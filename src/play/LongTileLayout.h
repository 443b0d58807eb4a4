#pragma once

#include <vector>

namespace tunorra {

// A piece of a long tile above its foot. Its measures are in body pictures.
struct LongTilePiece {
    enum class Kind { Body, Filler, Tip, Cap };

    bool operator==(const LongTilePiece&) const = default;

    Kind kind;
    float bottom;
    float height;
};

// From the bottom up, for a tile that is `length` body pictures long. The foot is one of them, the cap a half.
std::vector<LongTilePiece> layOutLongTile(float length);

} // namespace tunorra
