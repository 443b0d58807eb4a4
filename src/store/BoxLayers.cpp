/*
 * Pays out a box reward and lets the player double it. initView credits one share, plays the chest
 * and, after a short delay, replaces it with the prize panel. Every button there goes through
 * acceptClick, so clickable_ admits one choice at a time. Both choices end in updataMoeny, which
 * credits what is still owed, starts the fly-ins and removes the dialog.
 */
#include "store/BoxLayers.h"

#include <utility>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "engine/effects/Armature.h"
#include "store/CollectRewordLayers.h"
#include "store/Offers.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr auto kPage = "starreward";
constexpr int kDoubleButtonId = 404;
constexpr std::string_view kChestName = "chest";
constexpr std::string_view kChestMovement = "Animation1";

// Both setters take a change to the balance, not a new balance, so 0 times leaves the wallet as it
// is.
void creditReward(int times) {
    gameData().setGlodNum(times * kBoxCoins);
    gameData().setDiamondNum(times * kBoxDiamonds);
}

void showCredited(COLLECT_REWARD_TYPE kind, int amount) {
    auto flyIn = make<CollectRewordLayers>(kind, amount, windowCentre());
    // The amount is already in the wallet, so the fly-in must not credit it again. This has to be
    // set before addChild, because entering the scene reads it. The scene is the parent, so the
    // icons outlive this dialog.
    flyIn->setShowResult(false);
    runningScene()->addChild(flyIn, zorder::kDialog);
}

void addAmount(Node* panel, float column, int amount) {
    place(panel, plainLabel("+" + std::to_string(amount), 50), {.at = within(panel, column, 0.25f) - Vec2{0, 10}});
}

} // namespace

BoxLayers::BoxLayers() : ModalDialog(SHOW_PAGE_ID::RewardBox) { trackPageShow(kPage); }

void BoxLayers::onEnter() {
    gameData().setIsShowSecondLayer(true);
    MusicCtrl::getInstance().pauseMusicBg();
    ModalDialog::onEnter();
}

void BoxLayers::onExit() {
    if (gameData().getCurIsPlayRecord()) MusicCtrl::getInstance().resumeMusicBg();
    gameData().setIsShowSecondLayer(false);
    ModalDialog::onExit();
}

void BoxLayers::initView() {
    creditReward(1);
    showChest();
    // Scheduled apart from the chest, so the panel opens even when showChest returns early without
    // an animation.
    run(sequence(delay(0.4f), call([this] { openBox(); })));
}

void BoxLayers::showChest() {
    addArmatureFile("plist/kaixiangdohua.ExportJson");
    const auto chest = make<Armature>("kaixiangdohua");
    if (!chest || !chest->hasMovement(kChestMovement)) return;
    place(this, chest, {.at = windowCentre() + Vec2{0, 50}, .z = 99, .name = kChestName})->play(kChestMovement);
    playSound(sounds::kCoin);
}

void BoxLayers::openBox() {
    removeChildByName(kChestName);
    playSound(sounds::kCoin);
    Node* panel = addPanel(kDialogSize, 0.53f);
    // Until popIn runs this callback, acceptClick refuses every tap, although the buttons are
    // already there.
    popIn(panel, [this] { clickable_ = true; });
    addDialogTitle(panel, "Get_Coin_Key");
    addCoinPrize(panel, within(panel, 0.3f, 0.5f));
    addAmount(panel, 0.3f, kBoxCoins);
    addDiamondPrize(panel, within(panel, 0.7f, 0.5f));
    addAmount(panel, 0.7f, kBoxDiamonds);
    addButtons(panel);
    addCelebration(this, this);
}

void BoxLayers::addButtons(Node* panel) {
    // Shared by the cross and the text link: both settle for the single reward.
    const auto take = [this] {
        if (acceptClick()) updataMoeny(1);
    };
    place(panel, closeButton(kCrossPicture, take, 1.6f, ClickEffectNone),
          {.at = crossPosition(panel), .name = "closeBtn"});
    place(panel, videoButton({.textKey = "double_reward_Key"}, [this] { onDoubleBtn(); }),
          {.at = underPanel(panel), .z = 11, .name = "adBtn"});

    // The button picture has opacity 0 and the label 127 of 255, which leaves a half-transparent
    // text link.
    CSprite* link = place(panel, CreateButton("btn/startBtn1.png", take, "get now", 36),
                          {.at = underPanel(panel, 250), .opacity = 0, .name = "getBtn"});
    Node* text = link->getChildByName(kLabelName);
    text->setOpacity(127);
    // The touch area follows the text with a tenth to spare, and is set again per language because
    // the text's size changes.
    layOutInEveryLanguage(link, [=] { link->setTouchAreaSize(text->getContentSize() * 1.1f); });
}

bool BoxLayers::acceptClick() {
    // Reading and clearing the flag in one step means that a second tap, on whichever button,
    // cannot pay out again.
    if (!std::exchange(clickable_, false)) return false;
    playClick();
    return true;
}

void BoxLayers::onDoubleBtn() {
    if (!acceptClick()) return;
    trackButtonClick(kPage, kDoubleButtonId);
    // A true result keeps the buttons locked while the request is pending; the second callback
    // unlocks them.
    clickable_ = !requestRewardedVideo(
        this, {.placement = kPage, .kind = RewardKind::StarBox, .collectsOnLeaving = true}, [this] { updataMoeny(2); },
        [this] { clickable_ = true; });
}

// The factor is the whole reward, of which one share is already paid: 1 adds nothing more, 2 adds
// one share. The fly-ins show the whole amount.
void BoxLayers::updataMoeny(int factor) {
    // Only the rest is added: taking the first credit back would stop at 0 if it had been spent meanwhile.
    creditReward(factor - 1);
    showCredited(COLLECT_REWARD_TYPE::Coins, factor * kBoxCoins);
    showCredited(COLLECT_REWARD_TYPE::Diamonds, factor * kBoxDiamonds);
    run(removeSelf());
}

} // namespace tunorra
