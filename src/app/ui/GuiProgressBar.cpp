/*
 * Lays two progress timers over each other: the background stays at 100 percent, and the bar above
 * it, at z-order 1, carries the value.
 */
#include "app/ui/GuiProgressBar.h"

namespace tunorra {

GuiProgressBar::GuiProgressBar(std::string_view barPicture, std::string_view backgroundPicture) {
    setProgressBg(backgroundPicture);
    setProgress(barPicture);
}

void GuiProgressBar::setProgressBg(std::string_view picture) {
    progressBg_ = addChild(make<ProgressTimer>(findSpriteFrame(picture)));
    progressBg_->setPercentage(100);
    // The widget is as large as its background, whatever the size of the bar.
    setContentSize(progressBg_->getContentSize());
}

void GuiProgressBar::setProgress(std::string_view picture) {
    bar_ = addChild(make<ProgressTimer>(findSpriteFrame(picture)), 1);
    // This uses bar_, so it has to follow the line that makes it.
    setDirection(EProgressDirection::FromLeft);
}

void GuiProgressBar::setDirection(EProgressDirection direction) {
    using enum ProgressTimer::Type;
    bar_->setType(direction == EProgressDirection::FromLeft ? Bar : BarReversed);
}

void GuiProgressBar::setAnchorPoint(Vec2 anchor) {
    progressBg_->setAnchorPoint(anchor);
    bar_->setAnchorPoint(anchor);
}

} // namespace tunorra
