#pragma once

#include <string_view>

#include "engine/scene/ProgressTimer.h"

namespace tunorra {

// A bar that fills from the left over a background. Both pictures are centred on the widget's position.
class GuiProgressBar : public Node {
public:
    GuiProgressBar(std::string_view barPicture, std::string_view backgroundPicture);

    // Anchors the two pictures, not the widget.
    void setAnchorPoint(Vec2 anchor) override;

    // From 0 to 100.
    float getPercentage() const { return bar_->getPercentage(); }
    void setPercentage(float percent) { bar_->setPercentage(percent); }
    ProgressTimer* getProgressBg() const { return background_; }

private:
    ProgressTimer* background_;
    ProgressTimer* bar_;
};

} // namespace tunorra
