/*
 * Carries out the scenarios and returns their figures by name. The timed ones bring a TimedGame to
 * the right place first and pass only the part of interest to record(), so launching and scrolling
 * stay out of the times. The catalogue and the notes come from the MusicListData singleton, which
 * the helpers here share.
 */
#include "Scenarios.h"

#include <numeric>

#include "TimedGame.h"
#include "data/ContentFiles.h"
#include "data/MusicListData.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/TableView.h"
#include "home/HomeScene.h"
#include "play/PlayAssets.h"
#include "support/SongFixtures.h"

namespace tunorra::bench {
namespace {

SpriteFrame translucentScreen(std::uint32_t pixel) {
    Image image(static_cast<int>(Screen::kSize.width), static_cast<int>(Screen::kSize.height));
    std::ranges::fill(image.pixels, pixel);
    SpriteFrame frame;
    // The inner assignment gives the frame its size as well, so the ink covers the whole picture.
    frame.ink = {{}, frame.size = Screen::kSize};
    frame.setTexture(placeAlone(std::move(image)), 1);
    return frame;
}

// Keeps the catalogue's order. The callers need at least one song: neither the maximum nor the
// remainder in rounds() exists for an empty list.
std::vector<int> songIds() {
    std::vector<int> ids;
    for (const MusicTemplate& row : MusicListData::getInstance().getMusicList()) {
        if (row.isRegular()) ids.push_back(row.getID());
    }
    return ids;
}

double tilesPerSecond(int songId) {
    MusicListData& notes = MusicListData::getInstance();
    // Has to come before the loop, which steps through the notes of the song parsed last until it
    // gets null. With 600 tiles in 120 seconds the result is 5.
    notes.praseMusic(songId);
    double seconds = 0;
    while (const MusicsDataTemplate* note = notes.getNextNode()) seconds += note->getTransmitTime();
    return TimedGame::song(songId).getTitles() / seconds;
}

void launchToRowOf(TimedGame& game, int songId) {
    game.launchToHome();
    game.songs().saveUnlockType(songId, kUnlocked);
    game.scrollTo(songId);
}

// The packaged catalogue over and over, with no ID and no title twice.
std::vector<test::SongRow> longCatalogue(int count) {
    GCCsvPrase table;
    table.openAndResolveFile(packagedCataloguePath("musiclist.csv"));
    const std::vector<MusicTemplate> packaged = readCatalogue(table);
    std::vector<test::SongRow> rows;
    for (int number = 1; std::ssize(rows) < count; ++number) {
        // Starts again from the first row after the last: with 100 packaged rows, number 101 takes
        // index 0 and gets the ID 10101.
        const MusicTemplate& row = packaged[(number - 1) % packaged.size()];
        // A skipped row uses up a number but no place, so the result still reaches the full count.
        if (row.getItemType() == ItemType::FirstGame) continue;
        rows.push_back({.id = number <= std::ssize(packaged) ? row.getID() : 10000 + number,
                        .item = row.getItemType(),
                        .section = row.getSceneType(),
                        .name = row.getSongName() + (row.isRegular() ? fmt::format(" No. {}", number) : ""),
                        .author = row.getAuthorName(),
                        .songType = row.getSongType(),
                        .difficulty = row.getSongDfType(),
                        .unlock = row.getUnLockType(),
                        .price = row.getUseCurrency(),
                        .cover = row.getIconIndex(),
                        .skin = row.getBgIndex()});
    }
    return rows;
}

// A quick stroke every half second, turning round at each end of the list.
void fling(TimedGame& game, int strokes) {
    const TableView* list = game.findFirst<TableView>();
    Vec2 from = winSize().at(0.4f, 0.3f), to = winSize().at(0.4f, 0.7f);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        game.drag(from, to, 0.1f);
        game.wait(0.4f);
        // The offset runs from top, which is negative for a list longer than its view, up to 0. A
        // view of 1000 over 30000 of rows has its top at -29000.
        const float offset = list->getContentOffset().y, top = list->height() - list->getContainer()->height();
        // A stroke towards greater y raises the offset, so it turns at 0; the opposite one turns
        // at top.
        if (from.y < to.y ? offset >= 0 : offset <= top) std::swap(from, to);
    }
}

} // namespace

Readings bareLoop() {
    Screen screen;
    const SpriteFrame pictures[] = {translucentScreen(0x80402010), translucentScreen(0x80102040)};
    DrawList list;
    std::vector<double> frames(200);
    for (double& frame : frames) {
        // The time covers building the list, drawing and waiting for the pixel, the same parts
        // that TimedGame counts in a whole frame, so the two medians can be divided.
        const double before = wallTime();
        list.clear();
        for (const SpriteFrame& picture : pictures) list.add(picture, {}, {});
        screen.show(list);
        frame = wallTime() - before;
    }
    return {{"frame_ms", percentile(frames, 0.5)}, {"peak_mb", peakMemory()}};
}

Readings densestSong() {
    const TimedGame game;
    const int id = std::ranges::max(songIds(), {}, tilesPerSecond);
    return {{"id", id}, {"tiles_per_second", tilesPerSecond(id)}};
}

Readings firstPlay(int songId) {
    TimedGame game;
    launchToRowOf(game, songId);
    game.tapPlay(songId);
    // Lets a second pass unrecorded, which keeps the first frames after the scene change out of
    // the figures.
    game.wait(1);
    auto frames = game.record([&] { game.playThrough(); });
    // The last one shows the result.
    frames.drawCalls.pop_back();
    // The times keep that last frame, so the cost of bringing up the result can be the maximum.
    return {{"work_p99_ms", percentile(frames.work, 0.99)},
            {"work_max_ms", percentile(frames.work, 1)},
            {"frame_ms", percentile(frames.whole, 0.5)},
            {"draw_calls", percentile(frames.drawCalls, 1)},
            {"frames", frames.work.size()},
            {"peak_mb", peakMemory()}};
}

Readings songStart(int songId, int seed) {
    TimedGame game;
    launchToRowOf(game, songId);
    // Seeded after the launch and the scrolling, so random numbers drawn there cannot shift the
    // choice of background.
    seedRandom(seed);
    const auto frames = game.record([&] { game.tapPlay(songId); });
    const auto strip = std::ranges::find(pictures::kStageStrips, game.find<Sprite>("stageStrip")->getPictureName());
    // Adds up the frames from the tap to the play scene: 10, 30 and 5 ms give 45.
    return {{"work_ms", std::reduce(frames.work.begin(), frames.work.end())},
            {"background", strip - pictures::kStageStrips}};
}

Readings listScroll(int rows) {
    TimedGame game;
    // Installed before the launch, because the loading scene calls up MusicListData on its way to
    // the home scene.
    test::installCatalogue(game, longCatalogue(rows));
    game.launchToHome();
    const auto frames = game.record([&] { fling(game, 40); });
    return {{"work_p99_ms", percentile(frames.work, 0.99)}, {"work_max_ms", percentile(frames.work, 1)}};
}

Readings rounds() {
    TimedGame game;
    game.launchToHome();
    game.songs().setAllListUnlockIdel(true);
    const std::vector<int> ids = songIds();
    double afterTen = 0;
    // A failed assertion returns only from the helper it stands in, so the loop has to look for
    // failures itself.
    for (std::size_t round = 1; round <= 100 && !game.HasFailure(); ++round) {
        const int id = ids[(round - 1) % ids.size()];
        game.scrollTo(id);
        game.tapPlay(id);
        // Draws more rarely while the song plays, which saves time where no frame is measured, and
        // goes back afterwards.
        const int usually = std::exchange(game.drawEvery, 2000);
        game.playThrough();
        game.drawEvery = usually;
        game.wait(3);
        game.closeDialogs();
        game.tap("backBtn");
        game.arriveAt<HomeScene>();
        game.closeDialogs();
        // Growth is counted from here, so what the first ten rounds load and keep does not pass
        // for a leak.
        if (round == 10) afterTen = residentMemory();
    }
    return {{"growth_mb", residentMemory() - afterTen}, {"peak_mb", peakMemory()}};
}

} // namespace tunorra::bench
