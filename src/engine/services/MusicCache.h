#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace tunorra {

using MusicStream = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

// An MP3, held in memory as it is stored and decoded as it plays, so that the sound never waits for the disk.
struct Music {
    std::string path;
    std::filesystem::file_time_type written;
    std::string bytes;
    // Null for a damaged file.
    MusicStream stream{nullptr, Mix_FreeMusic};
};

// Whether the file is an MP3 that the mixer can play. Nothing is logged or kept.
bool canOpenMusic(std::string_view path);

// The pieces that were asked for last.
class MusicCache {
public:
    // Null for a missing or damaged file, which is logged once.
    std::shared_ptr<const Music> load(std::string_view path);

private:
    std::list<std::shared_ptr<const Music>> newestFirst_;
};

} // namespace tunorra
