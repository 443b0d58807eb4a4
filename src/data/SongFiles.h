#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/MusicTemplate.h"

// Where a song's audio is. Names are made from the number alone, so a catalogue cannot steer a path.
namespace tunorra {

// "1001.mp3", or "1001_s.mp3" for the preview.
std::string songFileName(int songId, bool preview = false);
// Where a download of that name is kept.
std::string storedSongPath(std::string_view fileName);
// The packaged or the stored file; nothing for a load type that is neither.
std::optional<std::string> songPath(int songId, bool preview, LoadType type);

} // namespace tunorra
