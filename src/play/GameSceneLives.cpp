/*
 * Keeps the lives and the row of hearts that shows them. lives_ is how many were granted,
 * livesLost_ how many of those are gone, and hearts_ has a sprite for each one granted, from the
 * right. Losses empty the row from its left end, a rewarded video adds two lives, and a revive
 * cuts the row back to one full heart.
 */
#include "play/GameScene.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "play/PlayAssets.h"

namespace tunorra {
namespace {

constexpr int kFirstHeartTag = 600;
constexpr int kExtraLivesButtonId = 201;

} // namespace

// Adds the hearts that are missing.
void GameScene::createLife(std::optional<Vec2> flyFrom) {
    // Starts after the hearts already there: when lives_ grows from 1 to 3, only numbers 1 and 2
    // are made.
    for (int i = static_cast<int>(hearts_.size()); i < lives_; ++i) {
        const auto heart = CreateSprite(pictures::kFullHeart);
        const float count = static_cast<float>(i);
        // For hearts 50 wide, number 2 stands 40 + 0.9 * 50 * 2 = 130 from the right edge.
        const Vec2 home = inWindow(1, 1) - Vec2{40 + 0.9f * heart->width() * count, heart->height() + topInset()};
        hearts_.push_back(place(this, heart,
                                {.at = flyFrom.value_or(home),
                                 .z = kHearts,
                                 .scale = flyFrom ? 0.85f : 0.86f,
                                 .name = fmt::format("life{}", i),
                                 .tag = kFirstHeartTag + i}));
        fadeInShortly(heart.get());
        // The hearts set off one after another, number 1 after 0.235 seconds and number 2 after
        // 0.47.
        if (flyFrom) heart->run(sequence(delay(0.235f * count), moveTo(0.5f, home)));
    }
}

void GameScene::createGetLifeBtn() {
    const Size size{winSize().width / 4 + 10, winSize().height / 4 + 10};
    Node* button = extraLivesButton_ = place(this, CreateCbSprite("bg/block.png", [this] { askForExtraLives(); }),
                                             {.at = inWindow(0.875f, 0.57f), .z = kExtraLives, .size = size});
    place(button, CreateSprite("bg/icon.png"), {.at = size.at(0.5f, 0.2f), .z = 1, .name = "mVideoIcon"});
    place(button, CreateSprite("bg/line.png"), {.at = size.centre(), .z = 1, .name = "mLineIcon"});
    place(button, CreateSprite("bg/love.png"), {.at = size.at(0.35f, 0.8f) - Vec2{10, 0}, .z = 1, .name = "mLoveIcon"});
    place(button, plainLabel("+2", 58), {.at = size.at(0.75f, 0.8f) - Vec2{15, 0}, .z = 1, .name = "mAddHpCount"});
}

void GameScene::askForExtraLives() {
    if (song_) trackButtonClick("prepare", kExtraLivesButtonId, *song_);
    requestRewardedVideo(this, {.placement = "prepare", .kind = RewardKind::ExtraLives}, [this] { grantExtraLives(); });
}

void GameScene::grantExtraLives() {
    extraLivesButton_->setEnabled(false);
    // A second reward changes nothing, as the first has already made the lives three.
    if (lives_ > 1) return;
    lives_ += 2;
    // Must follow the new count, because createLife fills the row up to lives_. The hearts fly
    // from the button, which begins to fade only afterwards.
    createLife(extraLivesButton_->getPosition());
    setSpChildFadeOut(extraLivesButton_, 0.7f);
}

bool GameScene::onLoseLifeCallBack(int count) {
    // Once all lives are gone, a further loss changes no heart and plays no sound.
    if (livesLost_ >= lives_) return false;
    // The limit keeps the index below from going under zero. With three lives, the first loss
    // gives index 2, the leftmost heart, and the third gives index 0.
    livesLost_ = std::min(livesLost_ + count, lives_);
    setPicture(hearts_[lives_ - livesLost_], pictures::kEmptyHeart);
    if (livesLost_ < lives_) return true;
    playSound(sounds::kLifeLost);
    return false;
}

void GameScene::onResetLifeCallBack() {
    lives_ = 1;
    livesLost_ = 0;
    // Takes each sprite out of the scene before its pointer is dropped. The first heart stays, so
    // front() is valid below.
    for (; hearts_.size() > 1; hearts_.pop_back()) hearts_.back()->removeFromParent();
    setPicture(hearts_.front(), pictures::kFullHeart);
    fadeInShortly(hearts_.front());
}

void GameScene::updataLife(bool shown) {
    for (Node* heart : hearts_) {
        if (shown) {
            fadeInShortly(heart, 0.5f);
        } else {
            heart->run(sequence(delay(0.35f), fadeOut(0.5f)));
        }
    }
}

} // namespace tunorra
