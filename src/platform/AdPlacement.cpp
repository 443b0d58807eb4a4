/*
 * Sends an advertising event to GameData along with this placement's details.
 */
#include "platform/AdPlacement.h"

#include "data/GameData.h"

namespace tunorra {

void AdPlacement::track(const char* event, const char* value) const {
    gameData().trck_event_Ad(event, name, trackA, trackB, value);
}

} // namespace tunorra
