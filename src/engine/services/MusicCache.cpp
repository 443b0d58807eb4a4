/*
 * Loads MP3 files whole into memory and keeps the latest few open for playing. A load first asks
 * the disk for the file's time and size, reuses a piece that matches both, and otherwise reads it
 * anew. Either way the piece moves to the front of the list.
 */
#include "engine/services/MusicCache.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tunorra {
namespace {

constexpr std::size_t kCapacity = 3;

// The stream reads the bytes as it plays, so they must outlive it.
MusicStream openMp3(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return {source ? Mix_LoadMUSType_RW(source, MUS_MP3, SDL_TRUE) : nullptr, Mix_FreeMusic};
}

std::shared_ptr<const Music> readMusic(std::string_view path, std::filesystem::file_time_type written) {
    // The stream points into music->bytes, so the bytes are stored in their final place before it
    // is opened, and must not change afterwards.
    auto music = std::make_shared<Music>();
    music->path = path;
    music->written = written;
    music->bytes = files::read(path).value_or("");
    music->stream = openMp3(music->bytes);
    if (!music->stream) logError("cannot play '{}': it is not an MP3 file", path);
    return music;
}

} // namespace

bool canOpenMusic(std::string_view path) {
    const auto bytes = files::read(path);
    return bytes && openMp3(*bytes);
}

std::shared_ptr<const Music> MusicCache::load(std::string_view path) {
    namespace fs = std::filesystem;
    const fs::path file = files::fullPath(path);
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    const auto size = fs::file_size(file, error);
    if (error) {
        logMissing("file", path);
        return nullptr;
    }
    // A download may have replaced the file since it was read.
    const auto known = std::ranges::find_if(newestFirst_, [&](const auto& music) {
        return music->path == path && music->written == written && music->bytes.size() == size;
    });
    // A damaged file is cached too, with its null stream, so asking again while it is cached and
    // unchanged neither rereads nor logs it.
    const auto music = known != newestFirst_.end() ? *known : readMusic(path, written);
    newestFirst_.remove_if([&](const auto& other) { return other->path == path; });
    newestFirst_.push_front(music);
    // A piece dropped here lives on while a caller still holds it.
    if (newestFirst_.size() > kCapacity) newestFirst_.pop_back();
    return music->stream ? music : nullptr;
}

} // namespace tunorra
