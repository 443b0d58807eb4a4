#pragma once

#include <map>

#include "game/Dice.h"
#include "support/Game.h"

namespace tunorra::test {

// The advertisement network and the servers on a bad day: every answer is good or bad, and early, late or never.
class FickleWorld {
public:
    FickleWorld(Game& game, Dice& dice);

    // After every frame.
    void pass(float seconds);
    // Sends the game to the background, as a telephone call or an advertisement does.
    void coverGame(float seconds);

    int songsAskedFor = 0;

private:
    using Event = std::function<void()>;

    void after(float seconds, Event event) { events_.emplace(now_ + seconds, std::move(event)); }
    void soonerOrLater(Event event);
    void onCall(const std::string& method, Event reaction);
    void showAdvertisement(Event outcome);
    void showVideo();
    void showInterstitial();
    void serve(const Network::Download& download);

    Game& game_;
    Dice& dice_;
    double now_ = 0;
    std::multimap<double, Event> events_;
    int covers_ = 0;
};

} // namespace tunorra::test
