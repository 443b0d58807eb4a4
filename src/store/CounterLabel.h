#pragma once

#include "app/ui/CLabelTTF.h"

namespace tunorra {

// A balance in its counter. A long number gets a smaller font, which leaves the scale free for animation.
class CounterLabel : public CLabelTTF {
public:
    CounterLabel(int number, float maxWidth) : CLabelTTF(kFontSize), room_(maxWidth) {
        setBold();
        setNumber(number);
    }

    void setNumber(int number) {
        setString(std::to_string(number));
        setFontSize(kFontSize);
        while (width() > room_ && getFontSize() > 1) setFontSize(getFontSize() - 1);
    }

private:
    static constexpr float kFontSize = 24;

    float room_;
};

} // namespace tunorra
