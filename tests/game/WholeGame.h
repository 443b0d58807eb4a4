#pragma once

#include "app/ui/CSprite.h"
#include "support/Game.h"
#include "support/ScriptedPlayer.h"

namespace tunorra::test {

// The game from its launch on, and a player who knows the way around it and has nothing but touches.
class WholeGame : public Game {
public:
    // As a host does. The loading scene is then running.
    void switchOn();

    template <class T>
    static bool sceneIs() {
        return dynamic_cast<T*>(runningScene()) != nullptr;
    }
    // Waits for a scene of this kind, and for what slides or pops in on it.
    template <class T>
    void arriveAt() {
        ASSERT_TRUE(waitUntil(sceneIs<T>, 20)) << "expected " << typeid(T).name() << ", but " << whereabouts();
        wait(2);
    }

    // Those that can be seen and are switched on, in drawing order. A dialog may cover some.
    std::vector<CSprite*> liveButtons(Node* root = nullptr) const;
    CSprite* buttonShowing(std::string_view picture, Node* root = nullptr) const;
    // Taps, and waits until what that opens or closes has come to rest.
    void choose(const Node* button);
    void choose(std::string_view name);
    // Turns the wheel until the song's row is in the middle part of the list.
    void scrollTo(int songId);
    // Taps the cross of the foremost dialog; false when there is none.
    bool closeDialog();
    // From anywhere to a home scene whose buttons answer; false when there is no way.
    [[nodiscard]] bool findWayHome();

    // For a failure's message.
    std::string whereabouts() const;
    std::vector<std::string> missingThings() const;

    ScriptedPlayer player{*this};

private:
    void moveTowardsHome();
    bool homeAnswers();
};

} // namespace tunorra::test
