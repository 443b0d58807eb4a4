/*
 * Picks tile columns from 0 to 3 and stores a finished run's figures.
 */
#include "data/PlayState.h"

#include "engine/core/Random.h"

namespace tunorra {
namespace {

constexpr int kColumns = 4;

} // namespace

int PlayState::getNodePosX(bool second) {
    // Column 0 or 2 gives 1, and 1 or 3 gives 2; previousColumn_ is not changed.
    if (!second && isTrantionNode_) return previousColumn_ % 2 == 0 ? 1 : 2;
    const int step = second ? 2 : (randomInt(0, 1) == 1 ? 1 : -1);
    // Adding kColumns keeps the sum from going negative: 0 with step -1 gives 3, and 3 with step 1
    // gives 0.
    previousColumn_ = (previousColumn_ + step + kColumns) % kColumns;
    return previousColumn_;
}

void PlayState::setNodePosX(int column) {
    if (column != 0) previousColumn_ = column;
}

void PlayState::setDataForSettlement(int score, int stars, int coins, int diamonds, bool newRecord, bool showFullAd,
                                     float progress, int time) {
    scoreCount_ = score;
    starCount_ = stars;
    glodCount_ = coins;
    diamondCount_ = diamonds;
    newRecord_ = newRecord;
    showFullAd_ = showFullAd;
    progressNum_ = progress;
    gameTimeNum_ = static_cast<float>(time);
}

} // namespace tunorra
