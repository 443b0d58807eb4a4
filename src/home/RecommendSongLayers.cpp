/*
 * Builds the dialog for a single offered song, plays its preview and leads into the game. initView
 * picks the record first; the later steps and the button handlers use record_ unchecked, so they
 * depend on that choice having succeeded. From the home scene the way to the song leads through a
 * rewarded video, after a game straight to the play button. Both ways meet in startGameCallBack,
 * which stops the background music, unlocks the song and starts it.
 */
#include "home/RecommendSongLayers.h"

#include <fmt/format.h>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/core/Parse.h"
#include "home/SongDisc.h"
#include "home/StartSong.h"

namespace tunorra {
namespace {

constexpr auto kPage = "newsong";
constexpr int kVideoButtonId = 401;
constexpr float kDiscScale = 1.15f;
// The disc passes its own scale on to its children, so it is divided out here: a cover at 1.34 /
// 1.15, about 1.17, inside a disc at 1.15 appears at 1.34.
constexpr SongDiscLook kDiscLook{.coverScale = 1.34f / kDiscScale, .equaliserScale = 0.85f / kDiscScale};

void trackOffer(std::string_view action, const std::string& label, const std::string& event) {
    sendEvent("ONESONGLAYER", action, label);
    sendEvent(event);
}

} // namespace

RecommendSongLayers::RecommendSongLayers(int songId, bool isGameOver)
    : SongOfferDialog(SHOW_PAGE_ID::RecommendedSong, 150, /*overSongList=*/!isGameOver), songId_(songId),
      isGameOver_(isGameOver) {}

void RecommendSongLayers::initView() {
    record_ = chooseSong();
    if (!record_) return leaveUnseen();
    if (isGameOver_) unlockSong(*record_);
    gameData().setIsOverOpenSongLayer(true);
    trackShow();

    Node* panel = addOfferPanel(kPanel, "newSong_key", [this] { onCloseBtn(); });
    showSongName(addNameBar(panel, 0.37f), *record_);
    const Vec2 spindle = within(panel, 0.5f, 0.71f);
    place(panel, make<SongDisc>(*record_, kDiscLook), {.at = spindle, .scale = kDiscScale})->setPlaying(true);
    place(panel, CreateSprite("layers/threeZhen.png"), {.at = spindle + Vec2{-8, 180}, .anchor = anchor::kTopLeft});
    addButtons(panel);
    startPreview(*record_);
}

// Although const, it moves the saved recommendation index on, so a second call could offer a
// different song. A record with index 7 saves 8 for the next time; at the integer's limit it stays
// there, and an index of 0 or less leaves the saved one alone.
MusicRecordTemplate* RecommendSongLayers::chooseSong() const {
    MusicDataCtrl& songs = MusicDataCtrl::getInstance();
    if (isGameOver_) return songs.getRecord(songId_);
    MusicRecordTemplate* song = songs.getRoundRecord(gameData().getRemmondIndex());
    if (song && song->getRemmendIndex() > 0) gameData().setRemmondIndex(saturatingAdd(song->getRemmendIndex(), 1));
    return song;
}

void RecommendSongLayers::trackShow() const {
    const int id = record_->getID();
    trackOffer("Show", fmt::format("freeSong_{}", id), fmt::format("ONESONGLAYER_Show_{}", id));
    if (isGameOver_) {
        gameData().trck_event_Shushu("show_freesong", -1, "null", "null");
    } else {
        trackPageShow(kPage, *record_);
    }
}

void RecommendSongLayers::addButtons(Node* panel) {
    const VideoButtonLook look{.picture = "btn/startBtn2.png",
                               .textKey = "Play_adsongs_Key",
                               .labelName = "mPlayADBtnTxt",
                               .effect = ClickEffectScaleSlight};
    const Vec2 spot = within(panel, 0.5f, 0.15f);
    // Both buttons are built at the same spot and exactly one shows, so a finished video can swap
    // them without building anything.
    videoButton_ = place(panel, videoButton(look, [this] { onPlayAdBtn(); }), {.at = spot, .visible = !isGameOver_});
    const auto play = [this] { startGameCallBack(); };
    playButton_ = place(panel, enlargedButton(look.picture, look.factor, play, look.effect),
                        {.at = spot, .visible = isGameOver_});
    place(playButton_, languageLabel(look.textKey, look.fontSize), {.at = centre(playButton_), .name = "mPlayBtnTxt"})
        ->shrinkToWidth(0.9f * playButton_->width());
}

void RecommendSongLayers::onCloseBtn() {
    playClick();
    // Runs before the removal, since the callback is a member and the dialog may be gone once it
    // has left its parent.
    runCloseCallback();
    removeFromParent();
}

void RecommendSongLayers::onPlayAdBtn() {
    const int id = record_->getID();
    playClick();
    trackOffer("ClickBtn", fmt::format("freeBtn_{}", id), fmt::format("ONESONGLAYER_ClickAd_{}", id));
    trackButtonClick(kPage, kVideoButtonId, *record_);
    const auto onAccepted = [id] {
        trackOffer("ClickBtn", fmt::format("freeBtn_Show_{}", id), fmt::format("ONESONGLAYER_ClickAd_{}_ok", id));
    };
    const VideoRequest request{
        .placement = kPage, .kind = RewardKind::Song, .onAccepted = onAccepted, .collectsOnLeaving = true};
    requestRewardedVideo(this, request, [this] {
        // A player who has closed the offer meanwhile keeps the song for later.
        if (!isRunning()) return unlockSong(*record_);
        videoButton_->setVisible(false);
        playButton_->setVisible(true);
        startGameCallBack();
    });
}

void RecommendSongLayers::startGameCallBack() {
    // Only the offer after a game reports back before it starts the song. Its song was unlocked in
    // initView, so the unlocking below merely repeats that.
    if (isGameOver_) {
        gameData().trck_event_Shushu("click_freesong", -1, "null", "null");
        runCloseCallback();
    }
    MusicCtrl::getInstance().stopMusicBg();
    unlockAndStartSong(*record_);
}

} // namespace tunorra
