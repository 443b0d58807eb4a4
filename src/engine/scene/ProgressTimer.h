#pragma once

#include "engine/scene/Sprite.h"

namespace tunorra {

// Shows a percentage of a picture, at first 0.
class ProgressTimer : public Sprite {
public:
    enum class Type {
        Radial,         // clockwise from twelve o'clock
        RadialReversed, // anticlockwise from twelve o'clock
        Bar,            // from the left edge
        BarReversed,    // from the right edge
    };

    explicit ProgressTimer(FrameHandle frame, Type type = Type::Radial) : Sprite(std::move(frame)), type_(type) {}

    void setType(Type type) { type_ = type; }
    float getPercentage() const { return percentage_; }
    // Kept within 0 to 100; NaN counts as 0.
    void setPercentage(float percentage);

protected:
    void draw(DrawList& list, const Affine& toWorld) override;

private:
    Type type_;
    float percentage_ = 0;
};

} // namespace tunorra
