#pragma once

#include <string>
#include <vector>

#include "data/MusicTemplate.h"
#include "support/Harness.h"

// Small catalogues and beatmaps. Install a catalogue before anything has asked for a song.
namespace tunorra::test {

// One catalogue row: `{.id = 7, .unlock = UnLockType::Coins, .price = 100}`. Its index is its position.
struct SongRow {
    int id = 0;
    ItemType item = ItemType::Song;
    int section = 1;
    std::string name = {}; // "Song <id>" when empty
    std::string author = "Composer";
    int tiles = 8;
    float bpm = 120;
    int startType = 0;
    SongType songType = SongType::Plain;
    SongDfType difficulty = SongDfType::Normal;
    UnLockType unlock = UnLockType::Free;
    int price = 0;
    LoadType audio = LoadType::Packaged;
    LoadType preview = LoadType::Packaged;
    std::string md5 = {};
    RemmendType recommend = RemmendType::Listed;
    int recommendTurn = -1;
    int cover = 1;
    int skin = 1;
};

inline constexpr int kFirstSongId = 1001;
inline constexpr int kHeaderId = 1;

// The header of section 1, the first-game row, then `songs` free songs from kFirstSongId up.
std::vector<SongRow> plainCatalogue(int songs);
std::string catalogueText(const std::vector<SongRow>& rows);
void installCatalogue(Harness& harness, const std::vector<SongRow>& rows);

// One phase of notes such as "c[L],O[L],d[K]". A beat has 16 units, so [L] is one tile and [K] two.
// A token that starts with "a" is a pair, and one that starts with "e" a transition.
void installBeatmap(Harness& harness, int songId, std::string_view tokens, int bpm = 120);
void installBeatmapJson(Harness& harness, int songId, std::string json);
// "c[L]," × 3.
std::string repeated(std::string_view text, int times);

} // namespace tunorra::test
