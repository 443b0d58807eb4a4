/*
 * Starts the daily counters afresh on a new day and keeps counts by offer number, relying on
 * setters that do not all assign: some add, and 0 clears them.
 */
#include "data/PlayerState.h"

#include "engine/core/Parse.h"

namespace tunorra {

void PlayerState::resetTime(int day) {
    if (day == curDay_.get()) return;
    setCurDayPlaySongCount(0);
    store().set(saveKey::kRevivesToday, 0);
    setRewordShowCount(0);
    setFullShowCount(0);
    setFreeGetCoinCount(kDailyFreeCoins);
    setFreeGetDianmondByAdCount(0);
    setDiamondByADCount(kDailyDiamondVideos);
    setCurDayOpenCount(0);
    setCurDayOpenRecomondCount(0);
    setAdiShowCount(0);
    setAdvShowCount(0);
    // Stored last, since the check at the top compares with it.
    curDay_.set(day);
}

void PlayerState::setCurDayPlaySongCount(int count) {
    curDayPlaySongCount_.set(count < 1 ? 0 : saturatingAdd(curDayPlaySongCount_.get(), count));
}

int PlayerState::getFreeGetDianmondByAdCount(int offer) const {
    return offer >= 1 && offer <= std::ssize(diamondOfferCounts_) ? diamondOfferCounts_[offer - 1].get() : 0;
}

void PlayerState::setFreeGetDianmondByAdCount(int offer) {
    if (offer == 0) {
        for (auto& count : diamondOfferCounts_) count.set(0);
    } else if (offer >= 1 && offer <= std::ssize(diamondOfferCounts_)) {
        // Offers count from 1, so offer 3 is element 2; other numbers change nothing.
        auto& count = diamondOfferCounts_[offer - 1];
        count.set(saturatingAdd(count.get(), 1));
    }
}

} // namespace tunorra
