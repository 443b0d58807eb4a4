/*
 * Builds the display over the field and keeps it in step with play. The progress bar, the stars,
 * the score, the song panel and the back button are placed once; the three handlers at the end
 * then follow what the field reports. Heights near the top are measured below the screen's inset,
 * and the stars are placed along the bar.
 */
#include "play/GameScene.h"

#include <fmt/format.h>

#include "app/ui/GuiProgressBar.h"
#include "app/ui/Kit.h"
#include "data/MusicRecordTemplate.h"
#include "engine/scene/BitmapLabel.h"
#include "play/TileTypes.h"

namespace tunorra {
namespace {

// Turns a distance from the top into a height from the bottom: in a window 1136 high with an inset
// of 44, a distance of 150 gives 942.
Vec2 belowTop(float x, float distance) { return {x, winSize().height - topInset() - distance}; }

} // namespace

void GameScene::createProgressBar() {
    progressBar_ = place(this, make<GuiProgressBar>("gameScene/wf1_pic_7.png", "gameScene/wf1_pic_8.png"),
                         {.at = belowTop(windowCentre().x, 150), .z = kProgressBar, .name = "mGuiProgressBar"});
    progressBar_->setPercentage(0);
}

void GameScene::createStar() {
    for (std::size_t i = 0; i < starMarks_.size(); ++i) {
        // Thresholds are percentages of the bar, counted from its left end, while the offset is
        // from its middle. On a bar 400 wide, 20 gives (0.2 - 0.5) * 400 = -120.
        const Vec2 at =
            progressBar_->getPosition() + Vec2{(kStarThresholds[i] / 100 - 0.5f) * progressBar_->width(), 0};
        // The star waits unseen on the same spot as its dot until onUpdateStarCallBack swaps them.
        starMarks_[i].star = place(this, CreateSprite("gameScene/wf1_ic_1.png"),
                                   {.at = at, .z = kStars, .opacity = 0, .name = fmt::format("star{}", i + 1)});
        starMarks_[i].dot = place(this, CreateSprite("gameScene/wf1_pic_8_2.png"),
                                  {.at = at, .z = kStarMarks, .name = fmt::format("dianSp{}", i + 1)});
    }
}

void GameScene::createScore() {
    scoreLabel_ = place(this, make<BitmapLabel>("fonts/xt_pgcm_t_1_2/fsz.fnt", "0"),
                        {.at = belowTop(windowCentre().x, 60), .z = kScore, .name = "mScore"});
    scoreLabel_->setFontSize(25);
    fadeInShortly(scoreLabel_);
}

void GameScene::createMusicInfoLayer() {
    songPanel_ = addChild(make<Node>(), kSongPanel);
    // Overrides the anchor of every part, so that each x in the panel is a left edge.
    const auto add = [this](const Handle<Node>& node, Placement placement) {
        placement.anchor = anchor::kLeft;
        return place(songPanel_, node, placement);
    };
    add(CreateSprite("gameScene/wf1_ic_2.png"), {.at = {20, 150}});
    add(CreateSprite("gameScene/wf1_pic_9.png"), {.at = {0, 120}});
    constexpr float kTextStart = 80;
    // As far from the right edge as from the left.
    const float room = winSize().width - 2 * kTextStart;
    // In a window 640 wide, room is 640 - 160 = 480.
    add(fittedLabel(song_->getSongName(), 32, room), {.at = {kTextStart, 150}, .name = "songName"});
    add(fittedLabel(song_->getAuthorName(), 22, room), {.at = {kTextStart, 100}, .opacity = 127, .name = "authorName"});
    // Kept because the number starts where the caption ends: a caption 150 wide reaches 230, and
    // the number is placed at 232.
    const Node* caption = add(languageLabel("Highscore_Key", 30), {.at = {80, 55}, .color = Color{120, 246, 255}});
    // The blank keeps the number off its caption, in every language.
    add(plainLabel(fmt::format(" {}", song_->getBestScore()), 32),
        {.at = {caption->width() + 82, 55}, .name = "score", .color = Color{116, 247, 253}});
}

void GameScene::createBackBtn() {
    backButton_ = place(this, CreateCbSprite("btn/backBtn3.png", [this] { onBackHomeScene(); }),
                        {.at = belowTop(60, 80), .z = kBackButton});
}

void GameScene::onUpdateScoreCallBack(int score) {
    scoreLabel_->setString(std::to_string(score));
    // Ends the opening fade or the last pulse, which would otherwise go on changing the opacity or
    // the scale set below.
    scoreLabel_->stopAllActions();
    scoreLabel_->setOpacity(kOpaque);
    scoreLabel_->setScale(0.8f);
    scoreLabel_->run(scaleTo(0.05f, 1));
}

void GameScene::onUpdateProgressBarCallBack(float percent) {
    // Kept for createReliveLayers, which passes it to the offer.
    progress_ = percent;
    progressBar_->setPercentage(percent);
}

void GameScene::onUpdateStarCallBack(int stars) {
    // Stars count from 1 to 3, and at() throws for a number outside that range. Only this one mark
    // changes, so the field has to report each star in turn.
    const auto& [dot, star] = starMarks_.at(stars - 1);
    dot->setVisible(false);
    star->setScale(0.86f);
    star->run(together(fadeIn(0.25f), scaleTo(0.25f, 1)));
}

} // namespace tunorra
