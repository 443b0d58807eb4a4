/*
 * Sells coins for diamonds and separates the payment from its display. A tap moves both balances
 * in the wallet at once and updates the diamond counter, while the coin counter waits for the
 * flying coins. coinsUnannounced_ marks that gap, so that leaving the dialog early still sends the
 * notification. Without enough diamonds, the player is led to the video dialog or shown a message.
 */
#include "store/GetCoinsByDiamondLayers.h"

#include <vector>

#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "store/CounterLabel.h"
#include "store/GetDiamondByAdLayers.h"
#include "store/Offers.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr float kHeaderLine = 0.91f;
constexpr Size kCounterSize{120, 30};

// How an offer's coins leave its button.
struct Burst {
    float seconds;
    float stagger;
    // As shares of the button's size.
    std::vector<Vec2> points;
};

// Indexed like the offers, so the order must match kExchangeOffers. The rows send out one, two and
// six coins.
const Burst kBursts[kOffersInARow] = {
    {0.1f, 0, {{0.5f, 0.5f}}},
    {0.15f, 0.15f, {{0.15f, 0.5f}, {0.55f, 0.5f}}},
    {0.15f, 0.1f, {{0.3f, 0.95f}, {0.7f, 0.9f}, {0.8f, 0.15f}, {0.5f, -0.1f}, {0.2f, 0.1f}, {0.5f, 0.5f}}},
};

CounterLabel* addCounter(Node* panel, float x, std::string_view icon, float numberX, int number) {
    Node* box = place(panel, stretchedPicture(kCounterPicture, kCounterSize),
                      {.at = {x, 0.75f * panel->height() - 10}, .anchor = anchor::kLeft});
    place(box, CreateSprite(icon), {.at = within(box, 0, 0.5f)});
    // The number gets what the icon's side and a margin of 6 leave of the box: 120 - 39 - 6 = 75
    // for coins, 72 for diamonds. CounterLabel shrinks its font to fit.
    return place(box, make<CounterLabel>(number, box->width() - numberX - 6),
                 {.at = {numberX, box->height() / 2}, .anchor = anchor::kLeft});
}

void pulse(Node* counter, float wait, std::function<void()> atPeak) {
    // A new pulse drops one still under way, along with its atPeak. For coins nothing is lost,
    // because the later showCoins reads the whole balance. The scale is reset in case the old
    // pulse stopped halfway.
    counter->stopAllActions();
    counter->setScale(1);
    counter->run(sequence(delay(wait), scaleTo(0.1f, 1.2f), delay(0.05f), call(std::move(atPeak)), scaleTo(0.1f, 1)));
}

} // namespace

void GetCoinsByDiamondLayers::open() {
    place(runningScene(), make<GetCoinsByDiamondLayers>(), {.z = zorder::kDialog, .name = "mGetCoinsByDiamondLayers"});
}

GetCoinsByDiamondLayers::GetCoinsByDiamondLayers() : ModalDialog(SHOW_PAGE_ID::CoinDialog) { trackPageShow("addcoin"); }

void GetCoinsByDiamondLayers::onExit() {
    // Closing before the coin pulse peaks would otherwise leave listeners without the gold
    // notification.
    if (coinsUnannounced_) showCoins();
    ModalDialog::onExit();
}

void GetCoinsByDiamondLayers::initView() {
    panel_ = addPanel({624, 550});
    popIn(panel_);
    addDismissingCross(this, panel_, kHeaderLine);
    addDialogTitle(panel_, "Get_Coin_Key", kHeaderLine);
    coinCount_ = addCounter(panel_, 0.24f * panel_->width() - 10, kCoinIcon, 39, gameData().getGlodNum());
    diamondCount_ = addCounter(panel_, 0.6f * panel_->width(), kDiamondIcon, 42, gameData().getDiamondNum());
    place(panel_, stretchedPicture(kCardPicture, {551, 315}), {.at = within(panel_, 0.5f, 0.35f), .z = 1});
    for (int index = 0; index < kOffersInARow; ++index) addOffer(index);
}

void GetCoinsByDiamondLayers::addOffer(int index) {
    const auto [coins, price] = kExchangeOffers[index];
    const auto row = static_cast<float>(index);
    // Rows are 0.18 of the panel's height apart. At 550 high, they sit at 289.5, 190.5 and 91.5.
    const auto inRow = [&](float x) { return within(panel_, x, 0.59f - 0.18f * row) - Vec2{0, 35}; };
    // Lines go between rows only, so the last offer has none below it.
    if (index < kOffersInARow - 1) {
        place(panel_, stretchedPicture("layers/line9Scale.png", {462, 8}),
              {.at = within(panel_, 0.5f, 0.59f - 0.2f * row) - Vec2{0, 80}, .z = 2});
    }
    place(panel_, CreateSprite(kCoinIcon), {.at = inRow(0.17f), .z = 1, .scale = 1.32f, .name = "mIcon"});
    place(panel_, boldPlainLabel("x" + std::to_string(coins), 32),
          {.at = inRow(0.22f) + Vec2{10, 0}, .z = 3, .anchor = anchor::kLeft});

    // The tag lets updateMoneyNum find the tapped button, from which the coins burst.
    Node* button = place(panel_, CreateCbSprite("btn/startBtn1.png", [this, index] { clickEvent(index); }),
                         {.at = inRow(0.86f), .z = 3, .anchor = anchor::kRight, .tag = index});
    place(button, CreateSprite(kDiamondIcon), {.at = centre(button) - Vec2{35, 0}});
    place(button, boldPlainLabel("x" + std::to_string(price), 32),
          {.at = centre(button) + Vec2{5, 0}, .anchor = anchor::kLeft});
}

void GetCoinsByDiamondLayers::clickEvent(int index) {
    playClick();
    const auto [coins, price] = kExchangeOffers[index];
    // Having exactly the price is enough and leaves 0. The return matters because createGetDiamond
    // may already have removed this dialog.
    if (gameData().getDiamondNum() < price) {
        createGetDiamond();
        return;
    }
    // The setters take a change, so the price goes in as a negative number. Counter and
    // notification follow it, because both rely on the new balance.
    gameData().setDiamondNum(-price);
    diamondCount_->setNumber(gameData().getDiamondNum());
    postNotification(notice::kDiamondUp);
    gameData().setGlodNum(coins);
    coinsUnannounced_ = true;
    updateMoneyNum(index);
}

void GetCoinsByDiamondLayers::updateMoneyNum(int index) {
    pulse(diamondCount_, 0, [] {});
    // The wait grows with the offer: 0.4, 0.5 and 0.6 seconds. The number changes 0.15 seconds
    // later, at the peak of the pulse.
    pulse(coinCount_, 0.4f + 0.1f * static_cast<float>(index), [this] { showCoins(); });

    const Node* button = panel_->getChildByTag(index);
    const Vec2 target = worldPoint(coinCount_->getParent(), 0, 0.5f);
    const auto& [seconds, stagger, points] = kBursts[index];
    // Counts from when a coin has reached its burst point. The second offer's two coins wait 0.1
    // and 0.25 seconds, so they leave one after the other.
    float wait = 0.1f;
    for (const Vec2 point : points) {
        Node* coin =
            place(this, CreateSprite(kCoinIcon), {.at = worldCentre(button), .z = 55, .scale = 0.1f, .opacity = 0});
        coin->run(sequence(
            together(moveTo(seconds, worldPoint(button, point.x, point.y)), fadeIn(seconds), scaleTo(seconds, 1)),
            delay(wait), together(moveTo(0.2f, target), scaleTo(0.2f, 0.85f)), fadeOut(0.1f), removeSelf()));
        wait += stagger;
    }
}

// Shows the wallet's balance rather than adding an offer's coins, so one call covers several quick
// exchanges.
void GetCoinsByDiamondLayers::showCoins() {
    coinsUnannounced_ = false;
    coinCount_->setNumber(gameData().getGlodNum());
    postNotification(notice::kGoldUp);
}

void GetCoinsByDiamondLayers::createGetDiamond() {
    if (gameData().getDiamondByADCount() > 0) {
        // The other dialog is opened first, since removing this one may destroy it. With no videos
        // left, this dialog stays open under the message.
        GetDiamondByAdLayers::open();
        removeFromParent();
    } else {
        showToast("No_Diamond_Key", "promptNode");
    }
}

} // namespace tunorra
