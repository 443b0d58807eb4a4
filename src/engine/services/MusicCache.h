#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace tunorra {

// An MP3, held in memory as it is stored and decoded as it plays, so that the sound never waits for the disk.
struct Music {
    std::string path;
    std::filesystem::file_time_type written;
    std::string bytes;
    // Null for a damaged file.
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
};

// The pieces that were asked for last.
class MusicCache {
public:
    // Null for a missing or damaged file, which is logged once.
    std::shared_ptr<const Music> load(std::string_view path);

private:
    std::list<std::shared_ptr<const Music>> newestFirst_;
};

} // namespace tunorra
