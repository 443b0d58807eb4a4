/*
 * Gives song offers their shared panel, name bar and preview handling. Entering raises a flag in
 * the game data; leaving drops the pending download callback, settles what becomes of the preview
 * and lowers the flag. Between the two, startPreview makes a song current and plays it at once or
 * from the download callback.
 */
#include "home/SongOfferDialog.h"

#include <utility>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "data/SongFiles.h"
#include "home/SongPreview.h"
#include "platform/HttpHelper.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

constexpr float kNameRoom = 520;

// Takes the song set as the current play music, or else the fallback record, and makes it current
// before announcing its ID. Clearing the play music uses that claim up, so the next close takes
// the fallback unless it has been set again. Without either song the preview just stays stopped.
void handPreviewToList() {
    SongPreview::stop();
    MusicDataCtrl& songs = MusicDataCtrl::getInstance();
    MusicRecordTemplate* song = songs.getCurPlayMusic() ? songs.getCurPlayMusic() : songs.getFallbackRecord();
    if (!song) return;
    gameData().setCurIsPlayRecord(song);
    songs.setCurPlayMusic(nullptr);
    postNotification(notice::kPreviewHandOver, IntRef(song->getID()));
}

} // namespace

void SongOfferDialog::onEnter() {
    gameData().setIsOpenSongLayer(true);
    ModalDialog::onEnter();
}

void SongOfferDialog::onExit() {
    // The callback holds a reference to the offered song and could start its preview after the
    // dialog has closed.
    HttpHelper::getInstance().setLoadSuccessCallBack({});
    // When the whole scene is being left, a preview handed over now would play on into the game.
    if (overSongList_ && getParent()->isRunning()) {
        handPreviewToList();
    } else {
        postNotification(notice::kPreviewChanged);
    }
    gameData().setIsOpenSongLayer(false);
    ModalDialog::onExit();
}

Node* SongOfferDialog::addOfferPanel(std::string_view picture, std::string_view titleKey, ClickCallback onClose) {
    Node* panel = place(this, CreateSprite(picture), {.at = inWindow(0.5f, 0.53f)});
    popIn(panel, [this] { ready_ = true; });
    const auto closeWhenReady = [this, onClose = std::move(onClose)] {
        if (ready_) onClose();
    };
    place(panel, closeButton("btn/X3.png", closeWhenReady), {.at = within(panel, 0.95f, 1) - Vec2{10, 40}});
    const Vec2 top = within(panel, 0.5f, 1);
    const Node* titleBar = place(panel, CreateSprite("layers/topTipsBg.png"), {.at = top + Vec2{0, 18}});
    place(panel, boldLanguageLabel(titleKey, 84), {.at = top - Vec2{0, 17}, .anchor = anchor::kBottom})
        ->shrinkToWidth(0.9f * titleBar->width());
    return panel;
}

CLabelTTF* SongOfferDialog::addNameBar(Node* panel, float heightShare) {
    const Vec2 middle = within(panel, 0.5f, heightShare);
    place(panel, CreateSprite("layers/diseTxtBg.png"), {.at = middle, .name = "songInfoBg"});
    return place(panel, plainLabel("", 36), {.at = middle, .name = "offeredSong"});
}

void SongOfferDialog::showSongName(CLabelTTF* label, const MusicRecordTemplate& song) {
    label->setFittedString(song.getSongName(), kNameRoom);
}

void SongOfferDialog::startPreview(MusicRecordTemplate& song) {
    // stop() clears the current record, so it has to come before this song is set. The download
    // callback compares against that record, which drops a file that arrives after another song
    // was chosen.
    SongPreview::stop();
    song.setCurIsPlaying(false);
    gameData().setCurIsPlayRecord(&song);
    if (gameData().getSongLoadType(song.getID(), /*preview=*/true)) return SongPreview::play(song);

    HttpHelper& downloader = HttpHelper::getInstance();
    downloader.setLoadSuccessCallBack([&song] {
        // In the background it is left unmarked, which has the return to the foreground start it.
        if (gameData().getCurIsPlayRecord() == &song && !gameData().getIsGameClose()) SongPreview::play(song);
    });
    downloader.startLoading(songFileName(song.getID(), /*preview=*/true), "", /*withProgress=*/false,
                            /*checkLocal=*/false);
}

// The member is emptied before the callback runs, so a call made from inside it finds nothing left
// to run.
void SongOfferDialog::runCloseCallback() { runCallback(std::exchange(closeCallback_, {})); }

} // namespace tunorra
