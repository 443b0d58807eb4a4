#include "app/ui/GuiProgressBar.h"

namespace tunorra {
namespace {

Handle<ProgressTimer> bar(std::string_view picture) {
    return make<ProgressTimer>(findSpriteFrame(picture), ProgressTimer::Type::Bar);
}

} // namespace

GuiProgressBar::GuiProgressBar(std::string_view barPicture, std::string_view backgroundPicture)
    : background_(addChild(bar(backgroundPicture))), bar_(addChild(bar(barPicture), 1)) {
    background_->setPercentage(100);
    setContentSize(background_->getContentSize());
}

void GuiProgressBar::setAnchorPoint(Vec2 anchor) {
    background_->setAnchorPoint(anchor);
    bar_->setAnchorPoint(anchor);
}

} // namespace tunorra
