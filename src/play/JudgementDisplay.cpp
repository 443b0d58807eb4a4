/*
 * Flashes one word per judgement and counts the Perfects in a row. show() updates the count, wipes
 * whatever is still on display and then starts the new word: Perfect plays a skeletal animation
 * along with the counter, the others pop up and fade.
 */
#include "play/JudgementDisplay.h"

#include <fmt/format.h>

#include "app/ui/Kit.h"
#include "engine/effects/Armature.h"
#include "engine/scene/BitmapLabel.h"
#include "play/PlayAssets.h"

namespace tunorra {
namespace {

constexpr float kWordScale = 0.86f;
constexpr float kComboScale = 1.5f;

void pop(Node* word) {
    word->setScale(kWordScale);
    // The word is gone after half a second: 0.1 to appear, 0.15 to stand, 0.25 to fade.
    word->run(sequence(together(fadeIn(0.1f), scaleTo(0.1f, 1)), delay(0.15f), fadeOut(0.25f)));
}

} // namespace

// The counter hangs on perfect_ when there is one, so perfect_ has to be initialised first, as the
// order of the fields ensures.
JudgementDisplay::JudgementDisplay()
    : perfect_(place(this, make<Armature>(effects::kPerfect), {.scale = kWordScale, .name = "mArmaturePerfect"})),
      great_(place(this, CreateSprite("gameScene/Great.png"), {.opacity = 0, .name = "mArmatureGreat"})),
      cool_(place(this, CreateSprite("gameScene/Cool.png"), {.opacity = 0, .name = "mArmatureCool"})),
      miss_(place(this, CreateSprite("gameScene/Miss.png"), {.opacity = 0, .name = "mArmatureMiss"})),
      comboLabel_(place(perfect_ ? static_cast<Node*>(perfect_) : this,
                        make<BitmapLabel>("fonts/xt_pgcm_t_1_2/lianjishu.fnt"), {.at = {0, -65}, .name = "combo"})) {}

void JudgementDisplay::show(CLICK_EVENT_TYPE judgement) {
    using enum CLICK_EVENT_TYPE;
    // Perfect, Perfect, Great gives 1, 2, 0. NotJudged ends the run too, but leaves the last word
    // untouched.
    combo_ = judgement == Perfect ? combo_ + 1 : 0;
    if (judgement == NotJudged) return;
    hideWords();
    switch (judgement) {
    case Perfect: return showPerfect();
    case Great: return pop(great_);
    case Cool: return pop(cool_);
    default: return pop(miss_);
    }
}

void JudgementDisplay::hideWords() {
    if (perfect_) perfect_->setOpacity(0);
    // A fade that went on would bring the last word back over the new one.
    for (Node* word : std::initializer_list<Node*>{great_, cool_, miss_, comboLabel_}) {
        word->stopAllActions();
        word->setOpacity(0);
    }
}

void JudgementDisplay::showPerfect() {
    if (perfect_) {
        perfect_->setOpacity(kOpaque);
        perfect_->play(effects::kMovement);
    }
    // The text is empty only until the first Perfect, so later counters grow from 0.13.
    const bool firstOfTheGame = comboLabel_->getString().empty();
    comboLabel_->setString(fmt::format("X{}", combo_));
    comboLabel_->setScale(firstOfTheGame ? 1.3f : 0.13f);
    comboLabel_->run(together(scaleTo(0.166f, kComboScale), fadeIn(0.166f)));
}

} // namespace tunorra
