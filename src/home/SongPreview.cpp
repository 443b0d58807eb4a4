#include "home/SongPreview.h"

#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "data/SongFiles.h"
#include "home/DownLoadLayers.h"
#include "platform/EquipmentCtrl.h"
#include "platform/HttpHelper.h"

namespace tunorra {
namespace {

std::string previewFile(const MusicRecordTemplate& song) { return songFileName(song.getID(), /*preview=*/true); }

// Opens a downloaded preview to see that it plays, and deletes one that does not: a tap asks once and passes the
// answer on.
bool isStored(const MusicRecordTemplate& song) { return gameData().getSongLoadType(song.getID(), /*preview=*/true); }

bool isWithinReach(bool stored) { return stored || EquipmentCtrl::getInstance().getNetWorkIdel(); }

void announceChange() {
    playClick();
    postNotification(notice::kPreviewChanged);
}

} // namespace

SongPreview::SongPreview() {
    observers_.add(notice::kSongLoading, [this](const Ref* payload) { updataMaskProgressBar(payload); });
}

bool SongPreview::isCurrent(const MusicRecordTemplate& song) {
    const MusicRecordTemplate* current = gameData().getCurIsPlayRecord();
    return current && current->getID() == song.getID();
}

void SongPreview::toggle(MusicRecordTemplate& song, bool inHomeList) {
    const bool stored = isStored(song);
    if (!isWithinReach(stored)) return postMessage(MessageCode::NoNetwork);
    isCurrent(song) ? stop() : start(song, stored);
    if (inHomeList) MusicDataCtrl::getInstance().setCurPlayMusic(nullptr);
    announceChange();
}

void SongPreview::palyNormelShiting(int songId) {
    MusicDataCtrl& songs = MusicDataCtrl::getInstance();
    MusicRecordTemplate* song = songs.checkRecord(songId) ? songs.getRecord(songId) : nullptr;
    const bool stored = song && isStored(*song);
    if (!song || !isWithinReach(stored)) {
        // The offer's own preview must not outlast it.
        stop();
        postNotification(notice::kPreviewChanged);
        if (song) postMessage(MessageCode::NoNetwork);
        return;
    }
    start(*song, stored);
    songs.setCurPlayMusic(nullptr);
    announceChange();
}

void SongPreview::play(MusicRecordTemplate& song) {
    MusicDataCtrl::getInstance().palyMusic(song.getID(), /*audition=*/true, /*loop=*/true);
    song.setCurIsPlaying(true);
}

void SongPreview::stop() {
    gameData().setCurIsPlayRecord(nullptr);
    MusicCtrl::getInstance().stopMusic();
}

void SongPreview::start(MusicRecordTemplate& song, bool stored) {
    // A finger that was down before the dialog opened still gets here. The dialog would take the preview's
    // download for its own, and start a song that is not there.
    if (runningScene()->getChildByName(DownLoadLayers::kName)) return;
    stop();
    gameData().setCurIsPlayRecord(&song);
    song.setCurIsPlaying(true);
    if (stored) return play(song);

    // The downloader reports on its latest file only, so one that was overtaken has to be asked for again.
    HttpHelper& downloader = HttpHelper::getInstance();
    const bool underWay =
        song.getCurLoadingIdel() == PreviewDownload::Downloading && downloader.reportsOn(previewFile(song));
    fetched_ = &song;
    fetchedFor_ = runningScene();
    song.setCurLoadingIdel(PreviewDownload::Downloading);
    if (!underWay) downloader.startLoading(previewFile(song), "", /*withProgress=*/true, /*checkLocal=*/false);
}

void SongPreview::updataMaskProgressBar(const Ref* payload) {
    const auto* report = dynamic_cast<const DownLoadRef*>(payload);
    if (!report || !fetched_ || report->fileName != previewFile(*fetched_)) return;
    const bool failed = report->percent < 0;
    if (!failed && report->percent < DownLoadRef::kDone) return;

    fetched_->setCurLoadingIdel(failed ? PreviewDownload::None : PreviewDownload::Downloaded);
    if (isCurrent(*fetched_) && fetchedFor_) failed ? stop() : play(*fetched_);
    postNotification(notice::kPreviewDownloaded);
}

} // namespace tunorra
