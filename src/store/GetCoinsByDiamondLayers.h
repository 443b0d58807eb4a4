#pragma once

#include "app/ui/ModalDialog.h"

namespace tunorra {

class CounterLabel;

// The dialog that exchanges diamonds for coins. Both balances move at the tap; the coins only seem to fly.
class GetCoinsByDiamondLayers : public ModalDialog {
public:
    // Puts one over the running scene.
    static void open();

    GetCoinsByDiamondLayers();

    void onExit() override;

private:
    void initView() override;
    void addOffer(int index);
    void clickEvent(int index);
    void updateMoneyNum(int index);
    void showCoins();
    void createGetDiamond();

    Node* panel_ = nullptr;
    CounterLabel* coinCount_ = nullptr;
    CounterLabel* diamondCount_ = nullptr;
    // Coins are in the wallet that no counter shows yet.
    bool coinsUnannounced_ = false;
};

} // namespace tunorra
