/*
 * Builds the strip of wallet counters and keeps it current. A counter reads its total from the
 * shared data when it is made and again on its notice, so code that changes a total has to post
 * that notice for the bar to follow. The coin and diamond dialogs open through the same two
 * functions, whether by a tap or by a notice.
 */
#include "store/TopBarLayer.h"

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "store/CounterLabel.h"
#include "store/GetCoinsByDiamondLayers.h"
#include "store/GetDiamondByAdLayers.h"
#include "store/SpecialCodeLayer.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

// The developer panel opens on the last of these taps, each within the pause of the one before.
constexpr int kPanelTaps = 8;
// In seconds. An unfinished count of taps falls back to zero after this time.
constexpr float kLongestTapPause = 0.6f;

void onGoldUpdated(CounterLabel* counter) { counter->setNumber(gameData().getGlodNum()); }
void onDiamondUpdated(CounterLabel* counter) { counter->setNumber(gameData().getDiamondNum()); }
void onStarUpdated(CounterLabel* counter) { counter->setNumber(MusicDataCtrl::getInstance().getStarAllCount()); }

// A number that is updated now, and again whenever the notice is posted.
void addCounter(Node* item, float widthShare, float room, notice::Name changed, void (*update)(CounterLabel*)) {
    auto* counter = place(item, make<CounterLabel>(0, room), {.at = within(item, widthShare, 0.5f), .z = 1});
    update(counter);
    // The notice's payload is ignored, because update reads the total afresh.
    counter->observe(changed, [counter, update](const Ref*) { update(counter); });
}

void clickBtnEvent(void (*openDialog)()) {
    openDialog();
    playClick();
}

} // namespace

TopBarLayer* TopBarLayer::addTo(Node* parent, int z) {
    // The bar hangs below the top inset: in a window 1280 high with an inset of 40 it covers y
    // from 1160 to 1240.
    return place(
        parent, make<TopBarLayer>(),
        {.at = inWindow(0.5f, 1) - Vec2{0, topInset()}, .z = z, .anchor = anchor::kTop, .name = "mTopBarLayer"});
}

bool TopBarLayer::init() {
    // The size comes first, because the background and the item positions below are taken from it.
    setContentSize({winSize().width, kHeight});
    place(this, CreateScale9Sprite("homeScene/topBarLayer/topBg.png", getContentSize()), {.at = centre(this)});

    Node* coins = addWalletItem(0.035f, "mGoldBg", kCoinIcon, createBuyCoins);
    // The room is in points while the position is a share: an item 200 wide gives its number 108
    // points.
    addCounter(coins, 0.43f, 0.54f * coins->width(), notice::kGoldUp, onGoldUpdated);
    Node* diamonds = addWalletItem(0.335f, "mDiamondBg", kDiamondIcon, createRewardDiamonds);
    addCounter(diamonds, 0.43f, 0.54f * diamonds->width(), notice::kDiamondUp, onDiamondUpdated);
    addStarItem();

    observe(notice::kGoldCreate, [](const Ref*) { createBuyCoins(); });
    observe(notice::kDiamondCreate, [](const Ref*) { createRewardDiamonds(); });
    // Items are anchored at their left end, so this stores the left end of the coins, and the next
    // line the middle of the diamonds. Both are in the bar's own coordinates.
    gameData().setTopGlodIconPos(coins->getPosition());
    gameData().setTopDiamondIconPos(diamonds->getPosition() + Vec2{diamonds->width() / 2, 0});
    return true;
}

Vec2 TopBarLayer::itemPosition(float widthShare) const { return within(this, widthShare, 0.5f) + Vec2{10, 0}; }

CSprite* TopBarLayer::addWalletItem(float widthShare, std::string_view name, std::string_view icon,
                                    void (*openDialog)()) {
    CSprite* item = place(this, CreateCbSprite(kCounterPicture, [openDialog] { clickBtnEvent(openDialog); }),
                          {.at = itemPosition(widthShare), .anchor = anchor::kLeft, .name = name});
    place(item, CreateSprite(icon), {.at = within(item, 0, 0.5f), .z = 1});
    place(item, CreateSprite("homeScene/topBarLayer/addIcon.png"),
          {.at = within(item, 1, 0.5f) - Vec2{10, 0}, .z = 1, .anchor = anchor::kRight});
    return item;
}

void TopBarLayer::addStarItem() {
    Node* group = place(this, make<Node>(), {.at = itemPosition(0.635f), .name = "mStarBg"});
    // Moving the picture back by 10 undoes the 10 points that itemPosition adds, while the star
    // stays at the group's origin. Only the star takes taps.
    Node* item = place(group, stretchedPicture(kCounterPicture, {140, 32}), {.at = {-10, 0}, .anchor = anchor::kLeft});
    place(group, CreateCbSprite("homeScene/starSmall.png", [this] { createSpecialLayer(); }), {.z = 1});
    addCounter(item, 0.5f, 70, notice::kStarUp, onStarUpdated);
}

void TopBarLayer::createBuyCoins() { GetCoinsByDiamondLayers::open(); }

void TopBarLayer::createRewardDiamonds() { GetDiamondByAdLayers::open(); }

// Each tap stops the pending reset and starts a new one, so the count lives on only while the taps
// keep coming. Taps one to seven return early; the eighth clears the count and opens the panel.
// Any other action run on the bar itself would be stopped by a tap too.
void TopBarLayer::createSpecialLayer() {
    stopAllActions();
    run(sequence(delay(kLongestTapPause), call([this] { starTaps_ = 0; })));
    if (++starTaps_ < kPanelTaps) return;
    starTaps_ = 0;
    SpecialCodeLayer::open();
}

} // namespace tunorra
