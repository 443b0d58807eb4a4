/*
 * Shows a full-window dialog that starts a download through HttpHelper and follows it with a bar,
 * an icon and a percentage. The helper's callbacks lead to updateProgress() and onLoadSuccess();
 * they capture the dialog, so they are cleared before it goes away. Success removes the dialog,
 * whereas failure keeps it open with a back button. The music preview is silenced on construction
 * and given back only by onCloseBtn(), not after a successful load.
 */
#include "home/DownLoadLayers.h"

#include <utility>

#include <fmt/format.h>

#include "app/ui/GuiProgressBar.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "data/SongFiles.h"
#include "platform/HttpHelper.h"
#include "platform/RunCallback.h"

namespace tunorra {
namespace {

constexpr float kSlowSeconds = 12;
constexpr float kBaseY = 140;
constexpr float kFontSize = 34;

// The cast cuts the fraction off: 99.9 reads as 99%, and 100% appears only when the bar is full.
std::string loadingText(float percent) { return fmt::format("Loading...{}%", static_cast<int>(percent)); }

Vec2 aboveBase(float height) { return inWindow(0.5f, 0) + Vec2{0, kBaseY + height}; }

// Where the icon stands when the bar has filled up to `percent`, in their parent's coordinates; the bar's pictures
// are centred on its position. The icon travels the bar's width less its own, so that it stays whole within the
// bar's ends, which on a narrow window are the window's, and the front of the fill stays under it.
Vec2 alongBar(const GuiProgressBar* bar, const Node* icon, float percent) {
    // A bar 600 wide and an icon 40 wide at scale 1.5 leave 540 to travel: the icon's centre goes
    // from -270 at 0% through 0 at 50% to +270 at 100%, and its edges just meet the bar's ends.
    const float travel = bar->width() - icon->width() * icon->getScaleX();
    return bar->getPosition() + Vec2{(percent / 100 - 0.5f) * travel, 0};
}

} // namespace

void DownLoadLayers::open(int songId, Callback onFinish, Callback onFail) {
    place(runningScene(), make<DownLoadLayers>(songId, std::move(onFinish), std::move(onFail)),
          {.z = zorder::kDownloadDialog, .name = kName});
}

DownLoadLayers::DownLoadLayers(int songId, Callback onFinish, Callback onFail)
    : ModalDialog(SHOW_PAGE_ID::Download, 0), id_(songId), record_(MusicDataCtrl::getInstance().getRecord(songId)),
      finishCallBack_(std::move(onFinish)), failCallBack_(std::move(onFail)),
      lastPlayRecord_(gameData().getCurIsPlayRecord()),
      lastWasPlaying_(lastPlayRecord_ && lastPlayRecord_->getCurIsPlaying()) {
    // The initialisers have already noted the current record and whether it was playing; clearing
    // it any earlier would lose what onCloseBtn() restores.
    MusicCtrl::getInstance().pauseMusicBg();
    gameData().setCurIsPlayRecord(nullptr);
}

void DownLoadLayers::onExit() {
    // The helper outlives the dialog, so a callback left in it would reach a destroyed object.
    HttpHelper::getInstance().cleanDownLoadCallbacks();
    ModalDialog::onExit();
}

void DownLoadLayers::initView() {
    Node* background = place(this, CreateSprite("homeScene/scene_1/homeBg.png"),
                             {.at = windowCentre(), .z = -1, .size = winSize(), .name = "bg"});
    place(background, CreateSprite("layers/titleNew.png"),
          {.at = centre(background) + Vec2{0, kBaseY + 100}, .name = "title"});
    backBtn_ = place(this, closeButton("btn/backBtn3.png", [this] { onCloseBtn(); }),
                     {.at = inWindow(0.05f, 0.952f), .visible = false});
    // The labels and the bar must exist before the load starts, because the progress and result
    // handlers use them unchecked.
    createLable();
    startHttpLoad();
    timers().once("slow", kSlowSeconds, [this] { showSlowHint(); });
}

void DownLoadLayers::createLable() {
    progressBar_ = place(this, make<GuiProgressBar>("proBg.png", "proDi.png"), {.at = aboveBase(40)});
    progressIcon_ = place(this, CreateSprite("gameScene/wf1_pic_7_2.png"), {.z = 1, .scale = 1.5f});
    progressIcon_->setPosition(alongBar(progressBar_, progressIcon_, 0));
    loadingLabel_ = place(this, plainLabel(loadingText(0), kFontSize),
                          {.at = aboveBase(70 + progressBar_->height() / 2), .anchor = anchor::kBottom});
    // This label and the next stand 20 apart, less than the font size, so only one of them may be
    // visible at a time.
    failLabel_ = place(this, languageLabel("code1_Key", kFontSize), {.at = aboveBase(180), .z = 1, .visible = false});
    slowLabel_ =
        place(this, languageLabel("network_slow_Key", kFontSize), {.at = aboveBase(160), .z = 1, .visible = false});
}

void DownLoadLayers::startHttpLoad() {
    // Without a record nothing is fetched and no callback runs. The slow timer still brings the
    // back button after 12 seconds, so the player can leave.
    if (!record_) return;
    trackSongEvent("song_load_request", *record_);
    HttpHelper& downloader = HttpHelper::getInstance();
    downloader.setDownLoadProgressCallback([this](float percent) { updateProgress(percent); });
    downloader.setDownLoadSuccessCallback([this](bool ok) { onLoadSuccess(ok); });
    if (downloader.startLoading(songFileName(id_), record_->getMd5Str(), /*withProgress=*/true, /*checkLocal=*/true)) {
        // Already stored. Success removes the dialog, which is still being built.
        timers().once("stored", 0, [this] { onLoadSuccess(true); });
    }
}

void DownLoadLayers::updateProgress(float percent) {
    // The bar never moves back: 40 after 55 is ignored, and so is a repeated value.
    if (percent <= progressBar_->getPercentage()) return;
    progressBar_->setPercentage(percent);
    progressIcon_->setPosition(alongBar(progressBar_, progressIcon_, percent));
    loadingLabel_->setString(loadingText(percent));
}

void DownLoadLayers::showSlowHint() {
    // A download that failed before the 12 seconds were up already shows its own message, which
    // must not be covered.
    slowLabel_->setVisible(!failLabel_->isVisible());
    backBtn_->setVisible(true);
}

void DownLoadLayers::onLoadSuccess(bool ok) {
    if (ok) {
        trackSongEvent("song_load_success", *record_);
        gameData().preLoadMusic(songFileName(id_));
        // Emptying the member as it is used keeps the callback from running twice.
        runCallback(std::exchange(finishCallBack_, {}));
        removeFromParent();
    } else {
        trackSongEvent("song_load_fail", *record_, "network_slow");
        // Once this has run, failCallBack_ is empty, so pressing back afterwards does not report
        // the failure again.
        runCallback(std::exchange(failCallBack_, {}));
        slowLabel_->setVisible(false);
        failLabel_->setVisible(true);
        backBtn_->setVisible(true);
    }
}

void DownLoadLayers::onCloseBtn() {
    // Comes first, so that no late result can reach a dialog the player has given up.
    HttpHelper::getInstance().cleanDownLoadCallbacks();
    runCallback(std::exchange(failCallBack_, {}));
    gameData().setCurIsPlayRecord(lastPlayRecord_);
    if (lastPlayRecord_) {
        lastPlayRecord_->setCurIsPlaying(lastWasPlaying_);
        MusicCtrl::getInstance().resumeMusicBg();
        postNotification(notice::kPreviewChanged);
    }
    removeFromParent();
}

} // namespace tunorra
