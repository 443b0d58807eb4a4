#pragma once

#include <string_view>

#include "app/ui/CSprite.h"
#include "app/ui/ClickGate.h"
#include "store/Offers.h"

// The three sections of the store page.
namespace tunorra {

// The page's name in analytics and in video requests.
inline constexpr auto kStorePage = "shop";

// A window-wide strip under a title between two ornaments.
class StoreSection : public Node {
protected:
    StoreSection(float height, std::string_view titleKey, float titleDepth);
};

// Coins for nothing once a day, and for a video after that.
class FreeGetColdNode : public StoreSection {
public:
    FreeGetColdNode() : StoreSection(255, "Get_Coin_Key", 28) {}

    bool init() override;
    void onEnter() override;

private:
    CSprite* addButton(std::string_view picture, std::string_view name);
    void onClickBtn();
    void giveCoins(Vec2 start);
    void upClickCallBack();

    Node* panel_ = nullptr;
    CSprite* freeButton_ = nullptr;
    CSprite* videoButton_ = nullptr;
    bool clickable_ = true;
};

// A row of cards, each with a heap and a button. Offers are numbered from 1.
class OfferSection : public StoreSection {
protected:
    // `drop`: how far the row lies below the section's middle.
    OfferSection(std::string_view titleKey, std::string_view rowName, float drop, int firstButtonId);

    // A point in the offer's column, at a share of the row's height.
    Vec2 inColumn(int offer, float heightShare) const;
    void addCard(int offer, std::string_view heap);
    CSprite* addButton(int offer, std::string_view picture, Vec2 at);
    // Where the offer's reward flies from, in the window's coordinates.
    Vec2 rewardStart(int offer) const;
    Node* row() const { return row_; }

private:
    virtual void onClickBtn(int offer) = 0;

    Node* row_;
    int firstButtonId_;
    ClickGate gate_;
};

// Diamonds for videos, each offer up to its daily limit.
class FreeGetDiamondByAd : public OfferSection {
public:
    FreeGetDiamondByAd() : OfferSection("Get_Diamond_Key", "bg", 10, 601) {}

    bool init() override;

private:
    void onClickBtn(int offer) override;
    void onVideoWatched(int offer);
    void showCount(int offer);
};

// Coins for diamonds.
class FreeGetCoinByDiamond : public OfferSection {
public:
    FreeGetCoinByDiamond() : OfferSection("Get_Coin_Key", "mBg", 0, 604) {}

    bool init() override;

private:
    void onClickBtn(int offer) override;
};

} // namespace tunorra
