/*
 * Works out a design size with the screen's proportions and hands it to the director.
 */
#include "app/InitGame.h"

#include "engine/scene/Director.h"

namespace tunorra {

Size designSizeFor(Size frame, Size reference) {
    const float widthRatio = frame.width / reference.width;
    const float heightRatio = frame.height / reference.height;
    // The smaller ratio decides: a 1536 by 2048 frame against 720 by 1280 has 2.13 and 1.6, giving
    // 960 by 1280.
    if (widthRatio > heightRatio) return {frame.width / heightRatio, reference.height};
    return {reference.width, frame.height / widthRatio};
}

InitGame::InitGame() : designSize_(designSizeFor(director().getFrameSize(), mDesignEquipmentSize)) {}

InitGame& InitGame::getInstance() { return singleton<InitGame>(); }

void InitGame::setGameScreen() { director().setDesignResolutionSize(getInstance().getDesignSize()); }

} // namespace tunorra
