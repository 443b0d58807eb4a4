/*
 * Builds a song's file name from its number and places it under localFile/, relative for a
 * packaged song and below the writable path for a downloaded one. The packaged preview of song
 * 1001 is localFile/1001_s.mp3.
 */
#include "data/SongFiles.h"

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace tunorra {
namespace {

std::string inSongFolder(std::string_view fileName) { return fmt::format("localFile/{}", fileName); }

} // namespace

std::string songFileName(int songId, bool preview) { return fmt::format("{}{}.mp3", songId, preview ? "_s" : ""); }

std::string storedSongPath(std::string_view fileName) { return files::writablePath() + inSongFolder(fileName); }

std::optional<std::string> songPath(int songId, bool preview, LoadType type) {
    if (type == LoadType::Packaged) return inSongFolder(songFileName(songId, preview));
    if (type == LoadType::Downloaded) return storedSongPath(songFileName(songId, preview));
    return std::nullopt;
}

} // namespace tunorra
