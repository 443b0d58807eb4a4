/*
 * Dresses the play scene's backdrop: a still picture at the back, a tall strip that slides between
 * calm and lit, three divider lines and a particle effect that matches the strip's state.
 * createStage() has to run first, because updateBg() moves the strip without checking that it
 * exists. stageLit_ links the parts: updateBg() flips it and then has the particles made anew to
 * suit.
 */
#include "play/GameScene.h"

#include "app/ui/Kit.h"
#include "data/MusicRecordTemplate.h"
#include "engine/effects/ParticleSystem.h"
#include "play/PlayAssets.h"

namespace tunorra {

void GameScene::createStage() {
    const bool startsCalm = !song_ || song_->getStartType() == 0;
    // Clear, since the strip covers it.
    place(this, CreateSprite(startsCalm ? pictures::kCalmStill : pictures::kEmptySky),
          {.at = windowCentre(), .z = kMainBackground, .scale = 1.05f, .opacity = 0, .name = "GameBg"});
    const Vec2 edge = hangsFromTop() ? anchor::kTop : anchor::kBottom;
    // backgroundMode_ counts from 1 and must not pass the number of strips: mode 2 takes index 1.
    slidingBackground_ = place(this, CreateSprite(pictures::kStageStrips[backgroundMode_ - 1]),
                               {.at = inWindow(edge.x, edge.y),
                                .z = kSlidingBackground,
                                .anchor = edge,
                                .scale = 1.05f,
                                .name = "stageStrip"});
    createBgPlistTx();
    for (const float x : {0.25f, 0.5f, 0.75f}) {
        place(this, CreateSprite("gameScene/wf1_bg_2.png"), {.at = inWindow(x, 0.5f), .z = kDividers, .name = "line"});
    }
}

void GameScene::createBgPlistTx() {
    removeBgPlistTx();
    particles_ = place(this, particleEffect(stageLit_ ? effects::kLitStage : effects::kCalmStage),
                       {.at = centre(this), .z = kParticles, .scale = stageLit_ ? 2.0f : 1.0f, .name = "BgP3"});
}

void GameScene::removeBgPlistTx() {
    if (particles_) std::exchange(particles_, nullptr)->removeFromParent();
}

void GameScene::updateBg(float seconds) {
    const float distance = 1.35f * winSize().height;
    // The strip moves 1.35 window heights: in a window 1000 high, 1350 up if it hangs from the
    // top, else 1350 down.
    slidingBackground_->run(moveBy(seconds, {0, hangsFromTop() ? distance : -distance}, ease::sineInOut));
    // At once, so that a slide that starts before this one has ended goes back, and not off the strip.
    stageLit_ = !stageLit_;
    createBgPlistTx();
}

void GameScene::scaleBgTx() {
    if (!particles_) return;
    particles_->stopAllActions();
    particles_->run(sequence(scaleTo(2.0f / 30, 1.05f), scaleTo(11.0f / 30, 1)));
}

} // namespace tunorra
