#pragma once

#include <source_location>

#include "app/ui/CLabelTTF.h"
#include "app/ui/CSprite.h"
#include "home/HomeScene.h"
#include "store/CollectRewordLayers.h"
#include "support/Game.h"

namespace tunorra::test {

// The home scene, with what the store's tests keep asking about it.
class StoreFixture : public Game {
public:
    void openPage(std::string_view name) {
        openHome();
        tap(name);
        wait(0.3f);
    }
    // Through the top bar's "mGoldBg" or "mDiamondBg".
    void openDialog(std::string_view counter) {
        tap(counter);
        wait(0.3f);
    }
    // Long enough for a video's result to be noticed and for its reward to land.
    void letRewardLand() { wait(2.2f); }
    void waitForFlyIn() {
        ASSERT_TRUE(waitUntil([&] { return findFirst<CollectRewordLayers>() != nullptr; }));
    }

    std::vector<std::string> textsOf(Node* root) const {
        std::vector<std::string> texts;
        for (const Label* label : findAll<Label>(root)) texts.push_back(label->getString());
        return texts;
    }
    Wallet walletInTopBar() const {
        return {std::stoi(textsOf(find("mGoldBg")).at(0)), std::stoi(textsOf(find("mDiamondBg")).at(0))};
    }
    CSprite* buttonTagged(int tag, Node* root) const {
        for (CSprite* button : findAll<CSprite>(root)) {
            if (button->getTag() == tag) return button;
        }
        return nullptr;
    }
    // Both in the wallet and on the screen.
    void expectBalance(Wallet expected, std::source_location where = std::source_location::current()) const {
        SCOPED_TRACE(testing::Message() << "line " << where.line());
        EXPECT_EQ(wallet(), expected);
        EXPECT_EQ(walletInTopBar(), expected);
    }
};

} // namespace tunorra::test
