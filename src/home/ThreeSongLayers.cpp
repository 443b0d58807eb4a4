/*
 * Offers three songs as discs, of which the player takes the selected one for free or all three
 * for a video. The constructor draws the songs, initView builds the panel, and onClickBtnName
 * moves the selection, which the discs, needle, name and preview then follow. Either gift ends in
 * getSongAtc, which unlocks, sends the discs flying and removes the dialog. given_ is set there;
 * it keeps onExit from unlocking again and the buttons from starting another gift.
 */
#include "home/ThreeSongLayers.h"

#include <algorithm>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "home/SongDisc.h"
#include "home/StartSong.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

constexpr auto kPage = "dailygift";
constexpr int kFreeButtonId = 402;
constexpr int kVideoButtonId = 403;
constexpr int kMiddle = 1;
constexpr float kRestingScale = 0.76f;
constexpr std::string_view kGlowName = "gQuan";
constexpr std::string_view kSongName = "songName";
constexpr SongDiscLook kVideoDisc{.picture = "layers/threeSongYuan1.png",
                                  .turningPicture = "layers/threeSongYuan2.png"};

// As a share of the width.
float columnOf(int index) { return 0.5f + static_cast<float>(index - kMiddle) * 0.33f; }

void trackClick(std::string_view button, std::string_view event) {
    sendEvent("THREESONGLAYER", "ClickBtn", button);
    sendEvent(event);
}

void trackVideo(const char* event, const std::string& value = "null") {
    gameData().trck_event_Ad(event, kPage, static_cast<int>(RewardKind::DailyGift), 2, value);
}

} // namespace

ThreeSongLayers::ThreeSongLayers() : SongOfferDialog(SHOW_PAGE_ID::DailyGift, 220, /*overSongList=*/true) {
    // All three are drawn before a mark is cleared; clearing inside this loop would let a later
    // draw repeat a song. A draw may come back null, which initView deals with.
    for (auto& pick : picks_) pick = MusicDataCtrl::getInstance().getRoundRecordThree();
    // The mark only keeps the three apart.
    for (auto* pick : picks_) {
        if (pick) pick->setCurIsUseIdel(false);
    }
}

void ThreeSongLayers::onExit() {
    // The day's gift counts as used once it is shown, so closing the game on it must not forfeit the song.
    if (panel_ && !given_) unlockSong(selectedSong());
    SongOfferDialog::onExit();
}

void ThreeSongLayers::initView() {
    sendEvent("THREESONGLAYER_SHOW");
    // One missing song is enough to give up the offer. panel_ has not been set by then, and onExit
    // takes that as nothing to give.
    if (std::ranges::count(picks_, nullptr) > 0) {
        sendEvent("THREESONGLAYER_SHOW_Remove");
        runCallback(fileCallback_);
        return leaveUnseen();
    }
    panel_ = addOfferPanel("layers/dise2.png", "todayGift_key", [this] { onClickGetOneBtn(); });
    selectedName_ = addNameBar(panel_, 0.44f);
    for (int index = 0; index < kSongs; ++index) addDisc(index);
    needle_ = place(panel_, CreateSprite("layers/threeZhen.png"), {.anchor = anchor::kTopLeft});
    addButtons();
    trackPageShow(kPage, *picks_[kMiddle]);
    // Comes last because it needs the discs, needle and name label in place. It does nothing when
    // the index equals selected_, so selected_ must start out different from kMiddle.
    onClickBtnName(kMiddle);
}

void ThreeSongLayers::addDisc(int index) {
    const MusicRecordTemplate& song = *picks_[index];
    // The columns lie at 0.17, 0.5 and 0.83 of the panel's width. The tag is how showSelected
    // finds the disc again.
    Node* disc = place(panel_, make<SongDisc>(song), {.at = within(panel_, columnOf(index), 0.76f), .tag = index});
    place(disc, CreateSprite("layers/eff_yuanguang.png"), {.at = centre(disc), .z = -1, .name = kGlowName});
    // Fully transparent, it is there to take the tap for the disc beneath.
    place(disc, CreateCbSprite("layers/cdDi22.png", [this, index] { onClickBtnName(index); }),
          {.at = centre(disc), .opacity = 0, .name = "coinImgBg0"});
    place(disc, fittedLabel(getLocalString(song.getSongName()), 36, disc->width() * 1.1f),
          {.at = {disc->width() / 2, -12}, .anchor = anchor::kTop, .name = kSongName});
}

void ThreeSongLayers::addButtons() {
    const auto label = boldLanguageLabel("One_Key", 36);
    CSprite* free = place(panel_, CreateCbSprite("btn/getSongBtn1.png", [this] { onClickGetOneBtn(); }),
                          {.at = {panel_->width() / 2, 60}, .size = label->getContentSize(), .opacity = 0});
    free->setTouchAreaSize(label->getContentSize());
    place(free, label, {.at = centre(free), .opacity = 127, .name = "getOneTxt"});

    const VideoButtonLook look{
        .picture = "btn/startBtn2.png", .factor = 2.2f, .textKey = "All_Key", .labelName = "videoTxt"};
    place(panel_, videoButton(look, [this] { onClickVideoBtn(); }), {.at = {panel_->width() / 2, 180}});
}

void ThreeSongLayers::onClickBtnName(int index) {
    if (index == selected_ || !selectionGate_.pass()) return;
    selected_ = index;
    for (int other = 0; other < kSongs; ++other) showSelected(other, other == index);
    dropNeedle();
    showSongName(selectedName_, selectedSong());
    startPreview(selectedSong());
    postNotification(notice::kPreviewChanged);
}

void ThreeSongLayers::showSelected(int index, bool selected) {
    auto* disc = panel_->getChildByTag<SongDisc>(index);
    disc->setPlaying(selected);
    disc->getChildByName(kGlowName)->setVisible(selected);
    disc->getChildByName(kSongName)->setVisible(!selected);
    // A disc already at rest size is left alone, so moving the selection shrinks just the one that
    // loses it. On opening, the two side discs come down from full size.
    if (!selected && disc->getScaleX() <= kRestingScale) return;
    disc->stopAllActions();
    disc->run(selected ? sequence(scaleTo(0.1f, 0.94f), scaleTo(0.05f, 0.92f))
                       : sequence(scaleTo(0.1f, 0.74f), scaleTo(0.05f, kRestingScale)));
}

void ThreeSongLayers::dropNeedle() {
    const Vec2 start = within(panel_, columnOf(selected_) - 0.05f, 0.93f) - Vec2{0, 30};
    // Puts the needle back to its start, so a new selection replays the drop from the beginning.
    // It fades in while rising 60, then turns from -30 degrees to 0.
    Placement{.at = start, .opacity = 0, .rotation = -30}.applyTo(*needle_);
    needle_->stopAllActions();
    needle_->run(sequence(together(fadeIn(0.15f), moveBy(0.15f, {0, 60})), rotateBy(0.25f, 30)));
}

void ThreeSongLayers::onClickGetOneBtn() {
    if (given_) return;
    trackClick("btn_Free", "THREESONGLAYER_ClickBtn_Free");
    trackButtonClick(kPage, kFreeButtonId, selectedSong());
    getSongAtc(Gift::SelectedSong);
}

void ThreeSongLayers::onClickVideoBtn() {
    if (given_) return;
    trackClick("btn_Ad", "THREESONGLAYER_ClickBtn_Ad");
    playClick();
    trackButtonClick(kPage, kVideoButtonId, selectedSong());
    const VideoRequest request{.placement = kPage,
                               .kind = RewardKind::DailyGift,
                               .onAccepted = [] { trackVideo("ads_request "); },
                               .collectsOnLeaving = true};
    const auto onRewarded = [this] {
        trackVideo("ads_request_success ");
        getSongAtc(Gift::AllSongs);
    };
    // A failure is tracked and nothing more: given_ stays false, so both buttons still work.
    const auto onFailed = [] { trackVideo("ads_request_fail ", "nodeLoad"); };
    if (requestRewardedVideo(this, request, onRewarded, onFailed)) {
        trackClick("btn_Ad_Show", "THREESONGLAYER_ClickBtn_Ad_ok");
    }
}

void ThreeSongLayers::giveSelectedSong() {
    unlockSong(selectedSong());
    flyHome(place(this, make<SongDisc>(selectedSong()), {.at = inWindow(0.5f, 0.7f)}), selectedSong(), 0);
}

void ThreeSongLayers::giveAllSongs() {
    for (int index = 0; index < kSongs; ++index) {
        const bool selected = index == selected_;
        // The selected disc starts at full size and 30 higher than the others; the three take off
        // at 0, 0.25 and 0.5 seconds.
        const Vec2 spot = inWindow(columnOf(index), 0.7f) - Vec2{0, selected ? 0.0f : 30.0f};
        unlockSong(*picks_[index]);
        flyHome(place(this, make<SongDisc>(*picks_[index], kVideoDisc), {.at = spot, .scale = selected ? 1 : 0.72f}),
                *picks_[index], 0.25f * static_cast<float>(index));
    }
}

// The mask goes on taking every touch.
void ThreeSongLayers::getSongAtc(Gift gift) {
    given_ = true;
    mask()->setVisible(false);
    panel_->setVisible(false);
    // Has to precede run() below, or it would cancel the removal too.
    stopAllActions();
    gift == Gift::SelectedSong ? giveSelectedSong() : giveAllSongs();
    // Leaves time for the flights, whose callbacks use this dialog: a single disc is done after
    // 0.5 seconds, the last of three after 0.5 + 0.5 = 1, either way 0.25 before the removal.
    run(sequence(delay(gift == Gift::SelectedSong ? 0.75f : 1.25f), removeSelf()));
}

void ThreeSongLayers::flyHome(SongDisc* disc, const MusicRecordTemplate& song, float wait) {
    place(disc, fittedLabel(song.getSongName(), 34, disc->width()),
          {.at = {disc->width() / 2, -35}, .name = kSongName});
    const Vec2 songPageButton{width() - 270, 100};
    // Every disc calls back when it is done, but just the first call finds a callback to run, so
    // the opener hears as soon as one disc is home.
    disc->run(sequence(delay(wait), together(scaleTo(0.5f, 0.01f), fadeTo(0.5f, 60), moveTo(0.38f, songPageButton)),
                       call([this] { runCloseCallback(); })));
}

} // namespace tunorra
