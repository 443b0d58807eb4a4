#pragma once

#include "engine/core/Geometry.h"

namespace tunorra {

// The design resolution: the screen's own shape, at least as large as the reference size both ways.
class InitGame {
public:
    static void setDesignEquipmentSize(Size reference) { mDesignEquipmentSize = reference; }
    // The first call fixes the design size from the screen as it is then.
    static InitGame& getInstance();
    static void setGameScreen();

    InitGame();
    Size getDesignSize() const { return designSize_; }

private:
    static inline Size mDesignEquipmentSize;

    Size designSize_;
};

// The smallest size of the frame's shape that holds `reference`.
Size designSizeFor(Size frame, Size reference);

} // namespace tunorra
