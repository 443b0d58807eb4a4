#pragma once

#include <string_view>

#include "engine/scene/ProgressTimer.h"

namespace tunorra {

enum class EProgressDirection { FromLeft = 0, FromRight = 1 };

// A bar that fills over a background. Both pictures are centred on the widget's position.
class GuiProgressBar : public Node {
public:
    GuiProgressBar(std::string_view barPicture, std::string_view backgroundPicture);

    // Anchors the two pictures, not the widget.
    void setAnchorPoint(Vec2 anchor) override;

    // From 0 to 100.
    float getPercentage() const { return bar_->getPercentage(); }
    void setPercentage(float percent) { bar_->setPercentage(percent); }
    // At first from the left.
    void setDirection(EProgressDirection direction);
    ProgressTimer* getProgressBg() const { return progressBg_; }

private:
    void setProgressBg(std::string_view picture);
    void setProgress(std::string_view picture);

    ProgressTimer* progressBg_ = nullptr;
    ProgressTimer* bar_ = nullptr;
};

} // namespace tunorra
