#pragma once

#include <string_view>

#include "app/ui/CSprite.h"

namespace tunorra {

// The strip with the player's coins, diamonds and stars. It opens the coin and diamond dialogs, on a tap
// or when another screen reports a shortage.
class TopBarLayer : public Node {
public:
    static constexpr float kHeight = 80;

    // Hangs a new bar, "mTopBarLayer", from the top of a window-sized parent.
    static TopBarLayer* addTo(Node* parent, int z);

    bool init() override;

    static void createBuyCoins();
    static void createRewardDiamonds();

private:
    Vec2 itemPosition(float widthShare) const;
    CSprite* addWalletItem(float widthShare, std::string_view name, std::string_view icon, void (*openDialog)());
    void addStarItem();
    void createSpecialLayer();

    int starTaps_ = 0;
};

} // namespace tunorra
