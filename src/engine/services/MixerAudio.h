#pragma once

#include <memory>

#include "engine/services/Audio.h"

namespace tunorra {

// The machine's sound device, or the silent player when it has none. Music keeps to the monotonic clock:
// it stands at the time that it has spent playing, however often it was paused.
std::unique_ptr<Audio> openMixerAudio();

} // namespace tunorra
