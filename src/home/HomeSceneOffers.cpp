/*
 * Chooses what to put before the player on entering the home scene, with at most one dialog at
 * first. createSecondLayer() tries the daily gift, then a recommended song, then a reward box and
 * last the rating prompt. The first two check for a due box when they close, so a box is postponed
 * rather than lost. Daily counters in the game data, raised as each offer is shown, move later
 * visits down the list.
 */
#include "home/HomeScene.h"

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "home/RecommendSongLayers.h"
#include "home/ThreeSongLayers.h"
#include "store/BoxLayers.h"
#include "store/EvaluationLayers.h"

namespace tunorra {
namespace {

constexpr int kRecommendationsADay = 2;
constexpr int kRatingPromptsADay = 2;

// The header of the current song's section, when all its stars are earned and its box is still shut.
MusicRecordTemplate* sectionWithBoxDue() {
    MusicDataCtrl& songs = MusicDataCtrl::getInstance();
    const MusicRecordTemplate* song = songs.getCurPlayMusic();
    const auto* row = song ? songs.getRecordByIdOrIndex(song->getID(), gameData().getIsStartIndex()) : nullptr;
    if (!row) return nullptr;
    // The looked-up row, not the song itself, tells which section counts.
    const int section = row->getSceneType();
    MusicRecordTemplate* header = songs.getSceneRecord(section);
    const int stars = songs.getCurSceneStarAllCount(section);
    // A section without stars would pass the comparison as 0 >= 0, hence the test for more than
    // zero. With 30 stars to earn, 29 are too few and 30 are enough.
    const bool complete = stars > 0 && songs.getCurSceneStarGetCount(section) >= stars;
    return header && !header->getCurIsOpen() && complete ? header : nullptr;
}

} // namespace

void HomeScene::createSecondLayer() {
    const GameData& data = gameData();
    if (!data.getIsOverOpenSongLayer()) {
        // Suppose getIsOverOpenSongLayer() stays false and both counters begin at 0. The first
        // visit offers the gift and sets the song count to 1; the next two offer a song, raising
        // that counter to 1 and then 2; the fourth goes on to the box or the rating.
        if (data.getCurDayPlaySongCount() == 0) return offerDailyGift();
        if (data.getCurDayOpenRecomondCount() < kRecommendationsADay) return offerRecommendedSong();
        MusicDataCtrl& songs = MusicDataCtrl::getInstance();
        // The home page opens its list on the current song, so one is supplied when none has been
        // chosen.
        if (!songs.getCurPlayMusic()) songs.setCurPlayMusic(songs.getFallbackRecord());
    }
    if (!showBoxIdel()) showPingFen();
}

void HomeScene::offerDailyGift() {
    const auto gift = make<ThreeSongLayers>();
    gift->setCloseCallback([this] {
        showBoxIdel();
        // By the time the gift is closed the bottom bar exists, so the dot has a button to sit on.
        createReddian(page::kSong);
    });
    gift->setFileCallback([this] { showBoxIdel(); });
    place(this, gift, {.z = zorder::kDialog, .name = "mThreeSongLayers"});
    gameData().setCurDayPlaySongCount(1);
}

void HomeScene::offerRecommendedSong() {
    const auto offer = make<RecommendSongLayers>(-1, false);
    offer->setCloseCallback([this] { showBoxIdel(); });
    place(this, offer, {.z = zorder::kDialog, .name = "mHomeRecommendSong"});
    gameData().setCurDayPlaySongCount(1);
    gameData().setCurDayOpenRecomondCount(gameData().getCurDayOpenRecomondCount() + 1);
}

bool HomeScene::showBoxIdel() {
    const MusicRecordTemplate* header = sectionWithBoxDue();
    if (!header) return false;
    // Stored as opened when the box is shown, without waiting for the player to do anything with
    // it.
    MusicDataCtrl::getInstance().saveIsOpenType(header->getID(), true);
    place(this, make<BoxLayers>(), {.z = zorder::kDialog, .name = "mBoxLayers"});
    postNotification(notice::kBoxOpened, IntRef(header->getID()));
    return true;
}

void HomeScene::showPingFen() {
    GameData& data = gameData();
    // One star is enough, and so are two games without a star; a single game without a star is
    // not.
    const bool hasPlayedEnough = data.getStarCount() >= 1 || data.getPlayGameCount() >= 2;
    if (!hasPlayedEnough || data.getCurDayOpenCount() >= kRatingPromptsADay || data.getIsHaveShwoPFLyaer()) return;
    const auto rating = make<EvaluationLayers>();
    // Captures the plain pointer, so that the callback stored inside the prompt does not also own
    // the prompt.
    rating->setFinishCallback([prompt = rating.get()] { prompt->removeFromParent(); });
    place(this, rating, {.z = zorder::kEntryRating, .name = "mEvaluationLayerscur"});
    data.setCurDayOpenCount(data.getCurDayOpenCount() + 1);
}

} // namespace tunorra
