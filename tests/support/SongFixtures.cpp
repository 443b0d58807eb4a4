/*
 * Builds small catalogues and beatmaps in the game's own asset formats and puts them in place of
 * the packaged ones. Rows become CSV text and note tokens become JSON, which is then shifted byte
 * by byte into its stored form. Both end up as replaced assets in the harness, so the game's own
 * loaders read them.
 */
#include "support/SongFixtures.h"

#include "data/Beatmap.h"
#include "data/Codecs.h"
#include "data/ContentFiles.h"

namespace tunorra::test {

std::vector<SongRow> plainCatalogue(int songs) {
    std::vector<SongRow> rows = {
        {.id = kHeaderId,
         .item = ItemType::SectionHeader,
         .name = "Popular_songs_Key",
         .recommend = RemmendType::Unset},
        {.id = kFirstSongId, .item = ItemType::FirstGame, .recommend = RemmendType::Unset},
    };
    // The first song shares its id with the first-game row: two songs give the ids 1, 1001, 1001
    // and 1002.
    for (int song = 0; song < songs; ++song) rows.push_back({.id = kFirstSongId + song});
    return rows;
}

std::string catalogueText(const std::vector<SongRow>& rows) {
    std::string text = "header\n";
    for (int index = 0; const auto& row : rows) {
        const std::string name = row.name.empty() ? fmt::format("Song {}", row.id) : row.name;
        // Columns go by position, so their order must stay that of the game's catalogue. The tempo
        // fills two of them.
        text +=
            fmt::format("{},{},\"{}\",\"{}\",{},{},0,{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", index++, row.id,
                        name, row.author, row.tiles, row.bpm, row.bpm, int(row.item), row.section, row.startType,
                        int(row.songType), int(row.difficulty), int(row.unlock), int(row.audio), int(row.preview),
                        int(row.recommend), row.skin, row.cover, row.price, row.md5, row.recommendTurn);
    }
    return text;
}

void installCatalogue(Harness& harness, const std::vector<SongRow>& rows) {
    harness.replaceAsset(packagedCataloguePath("musiclist.csv"), catalogueText(rows));
}

void installBeatmap(Harness& harness, int songId, std::string_view tokens, int bpm) {
    // Doubled braces are fmt's way to write one. The tokens go in unescaped, so they must not
    // contain quotes or backslashes.
    constexpr auto kJson = R"({{"dataArr":[{{"bpmSpeed":{},"baseBeats":16,"datas":[{{"first":"{}","second":""}}]}}]}})";
    installBeatmapJson(harness, songId, fmt::format(kJson, bpm, tokens));
}

void installBeatmapJson(Harness& harness, int songId, std::string json) {
    // Taken by value because the text is shifted in place; callers pass plain JSON.
    for (char& byte : json) byte = static_cast<char>(byte - kBeatmapShift);
    harness.replaceAsset(beatmapPath(songId), json);
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

} // namespace tunorra::test
