/*
 * Handles the taps on a song row: play, preview and favourite. A play tap either starts the song
 * at once or first asks for a rewarded video or a payment, and each of these paths ends in
 * unlockAndStartSong. The decision rests on the record at the time of the tap, with the button's
 * tag only telling which way of unlocking was chosen. A favourite tap saves first and then lets
 * notices redraw the rows and lists.
 */
#include "home/ListMusicSelectItem.h"

#include <fmt/format.h>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "home/SongPreview.h"
#include "home/StartSong.h"

namespace tunorra {
namespace {

// What differs between paying with coins and with diamonds, so that unlockByPaying needs no
// branches. `add` is called with the negated price, so it has to take a change and not a new
// balance.
struct Currency {
    const char* tapEvent;
    const char* unlockEvent;
    notice::Name shortage;
    notice::Name spent;
    int (PlayerState::*balance)() const;
    void (PlayerState::*add)(int);
};

constexpr Currency kCoinCurrency{"SongItem_Click_PlayBtn_glod", "Coinunlock_success",
                                 notice::kGoldCreate,           notice::kGoldUp,
                                 &PlayerState::getGlodNum,      &PlayerState::setGlodNum};
constexpr Currency kDiamondCurrency{"SongItem_Click_PlayBtn_diamond", "Diamondunlock_success",
                                    notice::kDiamondCreate,           notice::kDiamondUp,
                                    &PlayerState::getDiamondNum,      &PlayerState::setDiamondNum};

void trackEventListStart(const MusicRecordTemplate& song) {
    if (!gameData().getIsWordCupShow()) return;
    sendEvent("WORDCUP", "StartGame", std::to_string(song.getID()));
    sendEvent(fmt::format("WORDCUP_Click_StartGame_{}", song.getID()));
}

void unlockByVideo(MusicRecordTemplate& song, const std::string& placement) {
    // The scene waits for the answer: by then the row may show another song, or be gone.
    const VideoRequest request{.placement = placement, .kind = RewardKind::Song, .collectsOnLeaving = true};
    // Captures the record and a copy of the placement, not the row, so the answer unlocks the song
    // that was tapped. The record has to outlive the request.
    requestRewardedVideo(runningScene(), request, [&song, placement] {
        trackSongEvent("Advunlock_sucess", song, placement, 1);
        unlockAndStartSong(song);
    });
}

void unlockByPaying(MusicRecordTemplate& song, const Currency& currency, std::string_view placement) {
    GameData& data = gameData();
    // A balance equal to the price is enough: 300 pays for 300, while 299 only posts the shortage
    // and leaves song and balance untouched.
    if ((data.*currency.balance)() < song.getUseCurrency()) return postNotification(currency.shortage);
    (data.*currency.add)(-song.getUseCurrency());
    trackSongEvent(currency.unlockEvent, song, placement, 1);
    // Posted after the deduction, so that receivers reading the balance find the new one.
    postNotification(currency.spent);
    unlockAndStartSong(song);
}

} // namespace

void ListMusicSelectItem::clickPlayBtn(PlayTag tag) {
    MusicRecordTemplate& song = *getRecord();
    const std::string placement = isOverLayer_ ? "result" : "main";
    playClick();
    trackEventListStart(song);
    // The button may still show what something else has changed since: the record tells what the song costs.
    if (!song.isLocked() || song.getUnLockType() == UnLockType::Free) {
        unlockAndStartSong(song);
        sendEvent("SongItem_Click_PlayBtn_Free");
    } else if (tag == kFree) {
        // Left from a time when the song was free, such as the developers' VIP mode: the price shows instead.
        showLockState();
    } else if (tag == kVideo) {
        sendEvent("SongItem_Click_PlayBtn_Ad");
        trackButtonClick(placement, tag, song);
        unlockByVideo(song, placement);
    } else {
        // Only kCoins and kDiamonds get here, as the other two tags are handled above.
        const Currency& currency = tag == kCoins ? kCoinCurrency : kDiamondCurrency;
        sendEvent(currency.tapEvent);
        trackButtonClick(placement, tag, song);
        unlockByPaying(song, currency, placement);
    }
}

void ListMusicSelectItem::clickIconPlaySongBtn() {
    // Shares its gate with the favourite button. showSong also comes through here, so an automatic
    // start passes the gate as well.
    if (clickable_.pass()) SongPreview::getInstance().toggle(*getRecord(), /*inHomeList=*/!isOverLayer_);
}

void ListMusicSelectItem::clickCollectionBtn() {
    if (!clickable_.pass()) return;
    const int id = getRecord()->getID();
    // Saved before the notices go out, because the rows redraw from the stored state. kSongChanged
    // refreshes the rows showing this id; kFavouriteTapped makes an open favourites list rebuild
    // itself.
    MusicDataCtrl::getInstance().saveCollection(id, !getRecord()->getCollectionType());
    postNotification(notice::kSongChanged, IntRef(id));
    postNotification(notice::kFavouritesChanged, IntRef(notice::kFavouriteTapped));
    playClick();
}

} // namespace tunorra
