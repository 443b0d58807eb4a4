#pragma once

#include <array>

// What the store and its dialogs give, and for what.
namespace tunorra {

struct ExchangeOffer {
    int coins;
    int diamondPrice;
};

struct VideoOffer {
    int diamonds;
    int dailyLimit;
};

inline constexpr int kOffersInARow = 3;
inline constexpr std::array<ExchangeOffer, kOffersInARow> kExchangeOffers{{{50, 1}, {160, 3}, {1000, 10}}};
inline constexpr std::array<VideoOffer, kOffersInARow> kVideoOffers{{{2, 1}, {6, 2}, {10, 3}}};

inline constexpr int kFreeCoins = 100;
inline constexpr int kDiamondsPerVideo = 1;
inline constexpr int kBoxCoins = 60;
inline constexpr int kBoxDiamonds = 5;

} // namespace tunorra
