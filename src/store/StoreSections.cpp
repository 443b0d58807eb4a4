/*
 * Builds the store's sections and carries out their offers. StoreSection draws the title, and
 * OfferSection adds a row of cards whose buttons pass one gate and one tracking call on the way to
 * onClickBtn. There the state in GameData decides: free coins while claims last and a video after
 * that, a video up to an offer's daily limit, or an exchange if the diamonds suffice. The reward
 * then goes to CollectRewordLayers::launch. Offers are numbered from 1, while their tables are
 * indexed from 0.
 */
#include "store/StoreSections.h"

#include <utility>

#include <fmt/format.h>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "store/CollectRewordLayers.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr int kFreeCoinsButtonId = 600;
constexpr std::string_view kFreeKey = "coin_free_Key";
// The tags of an offer's parts, less the offer's number.
constexpr int kNumberTag = 10;
// Offer 2 has its button at tag 2, its number at 12 and its heap at 22; an eleventh offer's button
// would run into the first one's number.
constexpr int kHeapTag = 20;

void addVideoCaption(Node* button, std::string_view labelName, float gap) {
    Node* icon = button->addChild(CreateSprite("btnIcon/v.png"));
    keepCentredPair(button, icon, place(button, boldLanguageLabel(kFreeKey, 32), {.name = labelName}), gap);
}

void addRadOrg(Node* button) {
    place(button, CreateSprite(kRedDotPicture), {.at = within(button, 1, 1), .name = "hongdian"});
}

// Offer 2, with a limit of 2, is still open after one video and used up after the second.
bool isUsedUp(int offer) { return gameData().getFreeGetDianmondByAdCount(offer) >= kVideoOffers[offer - 1].dailyLimit; }

} // namespace

StoreSection::StoreSection(float height, std::string_view titleKey, float titleDepth) {
    setContentSize({winSize().width, height});
    Node* title = place(this, boldLanguageLabel(titleKey, 32),
                        {.at = within(this, 0.5f, 1) - Vec2{0, titleDepth}, .z = 1, .name = "mTopTitle"});
    Node* left =
        place(this, CreateSprite("layers/topleft.png"), {.z = -1, .anchor = anchor::kRight, .name = "mlineLeft"});
    Node* right =
        place(this, CreateSprite("layers/topright.png"), {.z = -1, .anchor = anchor::kLeft, .name = "mlineRight"});
    // The lines keep 25 clear of the title on both sides, so they depend on its width: for a title
    // of 100 they start 75 from its middle.
    layOutInEveryLanguage(this, [=] {
        const Vec2 reach{title->width() / 2 + 25, 0};
        left->setPosition(title->getPosition() - reach);
        right->setPosition(title->getPosition() + reach);
    });
}

bool FreeGetColdNode::init() {
    panel_ = place(this, CreateSprite("layers/dikuang.png"), {.at = centre(this) - Vec2{13, 0}, .name = "mBg"});
    const Vec2 amountEnd = within(panel_, 0.57f, 0.5f) - Vec2{0, 23};
    place(panel_, CreateSprite(kCoinIcon), {.at = amountEnd + Vec2{15, 0}, .anchor = anchor::kLeft, .size = {47, 47}});
    place(panel_, boldPlainLabel("+" + std::to_string(kFreeCoins), 40), {.at = amountEnd, .anchor = anchor::kRight});

    freeButton_ = addButton("btn/startBtn2.png", "mGetBtn");
    place(freeButton_, boldLanguageLabel(kFreeKey, 32), {.at = centre(freeButton_), .name = "mGetTxt"});
    addRadOrg(freeButton_);
    videoButton_ = addButton("btn/startBtn3.png", "mGetAdBtn");
    addVideoCaption(videoButton_, "mGetAdTxt", 6);
    // Both buttons lie on the same spot, so only one may be visible at a time; the free one comes
    // first.
    videoButton_->setVisible(false);
    return true;
}

void FreeGetColdNode::onEnter() {
    StoreSection::onEnter();
    // Shows the video button from the start if the free claims were used up before.
    if (gameData().getFreeGetCoinCount() < 1) upClickCallBack();
}

CSprite* FreeGetColdNode::addButton(std::string_view picture, std::string_view name) {
    CSprite* button = place(panel_, CreateCbSprite(picture, [this] { onClickBtn(); }),
                            {.at = within(panel_, 0.82f, 0.5f) - Vec2{0, 23}, .name = name});
    button->setIsSwallowTouch(false);
    return button;
}

void FreeGetColdNode::onClickBtn() {
    // Reads and closes the flag in one step. It has to be opened again afterwards, or both buttons
    // stay dead: by the end of the launch, by the request's second callback, or by the check of
    // asked.
    if (!std::exchange(clickable_, false)) return;
    // Decides by the claims left, not by which of the two buttons was tapped.
    if (const int claimsLeft = gameData().getFreeGetCoinCount(); claimsLeft > 0) {
        trackButtonClick("", kFreeCoinsButtonId);
        gameData().setFreeGetCoinCount(claimsLeft - 1);
        giveCoins(worldCentre(panel_));
        return;
    }
    const bool asked = requestRewardedVideo(
        this, {.placement = kStorePage, .kind = RewardKind::Coins, .collectsOnLeaving = true},
        [this] {
            giveCoins(worldCentre(panel_) + Vec2{25, -28});
        },
        [this] { clickable_ = true; });
    if (!asked) clickable_ = true;
}

void FreeGetColdNode::giveCoins(Vec2 start) {
    upClickCallBack();
    // The launch may end after the section is gone, so its callback holds the section weakly and
    // looks before it opens the buttons.
    CollectRewordLayers::launch(COLLECT_REWARD_TYPE::Coins, kFreeCoins, start, [section = Weak(this)] {
        if (section) section->clickable_ = true;
    });
}

void FreeGetColdNode::upClickCallBack() {
    freeButton_->setVisible(false);
    videoButton_->setVisible(true);
    postNotification(notice::kHideRedDot, IntRef(notice::kStoreRedDot));
}

// The row's picture is invisible and serves as the frame in which the cards are placed. It can be
// centred here because the base class has already set the section's size.
OfferSection::OfferSection(std::string_view titleKey, std::string_view rowName, float drop, int firstButtonId)
    : StoreSection(420, titleKey, 20),
      row_(place(this, CreateSprite("layers/storeBg.png"),
                 {.at = centre(this) - Vec2{0, drop}, .z = -1, .opacity = 0, .name = rowName})),
      firstButtonId_(firstButtonId) {}

Vec2 OfferSection::inColumn(int offer, float heightShare) const {
    // Offers 1, 2 and 3 stand at 0.165, 0.5 and 0.835 of the row's width.
    return within(row_, 0.165f + 0.335f * static_cast<float>(offer - 1), heightShare);
}

void OfferSection::addCard(int offer, std::string_view heap) {
    place(row_, stretchedPicture(kCardPicture, {216, 294}), {.at = inColumn(offer, 0.5f), .z = -1});
    place(row_, CreateSprite(fmt::format("layers/{}_{}.png", heap, offer)),
          {.at = inColumn(offer, 0.65f), .tag = kHeapTag + offer});
}

CSprite* OfferSection::addButton(int offer, std::string_view picture, Vec2 at) {
    const auto onClick = [this, offer] {
        // A tap that the gate turns down is not tracked either.
        if (!gate_.pass()) return;
        trackButtonClick(kStorePage, firstButtonId_ + offer - 1);
        onClickBtn(offer);
    };
    return place(row_, CreateCbSprite(picture, onClick), {.at = at, .tag = offer});
}

Vec2 OfferSection::rewardStart(int offer) const {
    // Needs the heap that addCard has tagged for this offer.
    return worldCentre(row_->getChildByTag(kHeapTag + offer)) + Vec2{0, 50};
}

bool FreeGetDiamondByAd::init() {
    for (int offer = 1; offer <= kOffersInARow; ++offer) {
        addCard(offer, "diamond");
        place(row(), boldPlainLabel("x" + std::to_string(kVideoOffers[offer - 1].diamonds), 32),
              {.at = inColumn(offer, 0.53f) + Vec2{50, -20}, .name = "mDiamond"});
        addVideoCaption(addButton(offer, "btn/startBtn3.png", inColumn(offer, 0.3f) - Vec2{0, 15}), "mGettxt", 8);
        // Made empty, as showCount finds it by its tag and fills it in.
        place(row(), boldPlainLabel("", 24),
              {.at = inColumn(offer, 0.13f) - Vec2{0, 13}, .name = "mShowVideo", .tag = kNumberTag + offer});
        showCount(offer);
    }
    return true;
}

void FreeGetDiamondByAd::onClickBtn(int offer) {
    if (isUsedUp(offer)) {
        showMessagePanel(MessageCode::NoDiamondVideosLeft);
        return;
    }
    requestRewardedVideo(this, {.placement = kStorePage, .kind = RewardKind::Diamonds, .collectsOnLeaving = true},
                         [this, offer] { onVideoWatched(offer); });
}

void FreeGetDiamondByAd::onVideoWatched(int offer) {
    // Takes the offer's number, not a count; showCount reads the new count back, so it has to come
    // later.
    gameData().setFreeGetDianmondByAdCount(offer);
    CollectRewordLayers::launch(COLLECT_REWARD_TYPE::Diamonds, kVideoOffers[offer - 1].diamonds, rewardStart(offer));
    showCount(offer);
}

void FreeGetDiamondByAd::showCount(int offer) {
    row()
        ->getChildByTag<Label>(kNumberTag + offer)
        ->setString(
            fmt::format("({}/{})", gameData().getFreeGetDianmondByAdCount(offer), kVideoOffers[offer - 1].dailyLimit));
}

bool FreeGetCoinByDiamond::init() {
    for (int offer = 1; offer <= kOffersInARow; ++offer) {
        const auto [coins, price] = kExchangeOffers[offer - 1];
        addCard(offer, "coin");
        place(row(), boldPlainLabel("X" + std::to_string(coins), 30),
              {.at = inColumn(offer, 0.53f) + Vec2{50, -35}, .name = "mCoincount"});
        Node* button = addButton(offer, "btn/startBtn1.png", inColumn(offer, 0.2f));
        Node* icon = button->addChild(CreateSprite(kDiamondIcon));
        Node* number = place(button, boldPlainLabel(std::to_string(price), 32), {.tag = kNumberTag + offer});
        alignCenterPosX(button, icon, number, 15);
    }
    return true;
}

void FreeGetCoinByDiamond::onClickBtn(int offer) {
    const auto [coins, price] = kExchangeOffers[offer - 1];
    // Having exactly the price is enough: 3 diamonds buy offer 2, its 160 coins, and leave 0.
    if (gameData().getDiamondNum() < price) {
        showToast("No_Diamond_Key");
        return;
    }
    // The setter takes a change, so the price goes in negative. It is paid before the coins are
    // launched and before the notice tells of the new balance.
    gameData().setDiamondNum(-price);
    CollectRewordLayers::launch(COLLECT_REWARD_TYPE::Coins, coins, rewardStart(offer));
    postNotification(notice::kDiamondUp);
}

} // namespace tunorra
