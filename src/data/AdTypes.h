#pragma once

namespace tunorra {

// The pages that ask for the banner.
enum class SHOW_PAGE_ID {
    Exit = 0,
    CoinDialog = 1,
    DiamondDialog = 2,
    RecommendedSong = 3,
    DailyGift = 4,
    Revive = 5,
    Result = 6,
    Rating = 9,
    Download = 10,
    RewardBox = 11,
};

// What a rewarded video is watched for. Analytics receives the number.
enum class RewardKind { Song = 1, Revive = 2, ExtraLives = 3, Diamonds = 4, Coins = 5, StarBox = 7, DailyGift = 8 };

// Pending also stands for no request; Failed also for cancelled or not available.
enum class RewardResult { Pending = -1, Earned = 3, Failed = 4 };

} // namespace tunorra
