#pragma once

#include <memory>

#include "engine/services/Audio.h"

namespace tunorra {

// The machine's sound device, or the silent player when it has none. The music's position is counted in
// the frames that the device has taken, so it keeps the device's pace, whatever the wall clock does.
std::unique_ptr<Audio> openMixerAudio();

} // namespace tunorra
