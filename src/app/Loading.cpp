/*
 * Shows the loading screen while start-up work runs in small steps, so that frames go on between
 * them. After initView has built the labels, queued the steps and begun the catalogue update,
 * updateProgress takes one branch in each frame: wait for the update, run a step and move the bar,
 * or choose the catalogue and start the game. The update's callbacks share this state: they can
 * run steps during the wait or end it early.
 */
#include "app/Loading.h"

#include "app/MoreLangueCtrl.h"
#include "app/StartUpChoices.h"
#include "app/ui/Kit.h"
#include "data/ChannelCtrl.h"
#include "data/GameData.h"
#include "data/MusicListData.h"
#include "data/TaiChiCtrl.h"
#include "engine/core/Parse.h"
#include "engine/effects/Armature.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Services.h"
#include "platform/AdvertisingCtrl.h"
#include "platform/EquipmentCtrl.h"
#include "platform/FireBaseCtrl.h"
#include "platform/ShushuCtrl.h"
#include "platform/UpdateFileCtrl.h"

#include <fmt/format.h>

namespace tunorra {
namespace {

constexpr std::string_view kProgress = "progress";
// Counts calls of loadFile, not steps. At one call a frame and 60 frames a second the bar needs
// about 3.3 seconds.
constexpr int kFullProgress = 200;
constexpr std::string_view kLoadingText = "loading";

void startAnalyticsInChannel() {
    GameData& data = gameData();
    EquipmentCtrl& device = EquipmentCtrl::getInstance();
    const ChannelCtrl& channels = ChannelCtrl::getInstance();
    // Reads getFirstOpenGame, so this has to run before reportFirstOpen clears it.
    const std::string channel = chooseChannel(channels, data.getLocalChannelName(), data.getFirstOpenGame());
    data.setLocalChannelName(channel);

    const std::string channelAndVersion = channel + " " + device.getVersionName();
    ShushuCtrl::getInstance().initData(data.getAppTipsTime(), channelAndVersion, data.getIsFirstGame());
    const float share = channels.getChannelPercent(channels.getChannelByName(channel));
    // The share is a fraction: 0.25 is logged as 25%.
    device.debugLog("ChannelLOG", fmt::format("{} -- {}%", channelAndVersion, saturateToInt(share * 100)));
}

void reportFirstOpen() {
    if (!gameData().getFirstOpenGame()) return;
    // Cleared at once, so a later call returns before sending anything.
    gameData().setFirstOpenGame(false);
    FireBaseCtrl::getInstance().listernEnvent("FIRST", "Open", "first_open");
    FireBaseCtrl::getInstance().listernEnvent("First_Open");
}

void showLaunchAdUnlessFirstStart() {
    // A different flag from the getFirstOpenGame of reportFirstOpen. That one is already cleared
    // when this step runs, and testing it here would show the ad on the first start too.
    if (gameData().getIsFirstOpenGame()) {
        gameData().setIsFirstOpenGame(false);
    } else {
        EquipmentCtrl::getInstance().showKaiPingAd();
    }
}

void addParticleSheets() {
    for (const auto* sheet : {"plist/caidai_texture.plist", "plist/lihua.plist", "plist/dianjilizi.plist"}) {
        addSpriteSheet(sheet);
    }
}

} // namespace

void Loading::onEnter() {
    CSceneEx::onEnter();
    initView();
}

void Loading::onExit() {
    // The update outlives the scene, also when the game is closed in the middle of loading.
    UpdateFileCtrl::getInstance().clearCallBack();
    CSceneEx::onExit();
}

void Loading::initView() {
    // Asked for at the very beginning, as setExcelList reads the network code at the end of
    // loading.
    EquipmentCtrl::getInstance().requsetNetCode();
    startAnalyticsInChannel();
    // Comes before buildScreen, which places a label in the player's language.
    MoreLangueCtrl::getInstance().init("localFile/language.json");
    TaiChiCtrl::getInstance();
    gameData().trck_event_bool("game_start", "is_firststart", gameData().getIsFirstGame());
    buildScreen();
    // The screen and the steps must exist before the update starts, because its callbacks use the
    // labels and run steps.
    loadStepsCallBack();
    startCatalogueUpdate();
    timers().everyFrame(kProgress, [this](float dt) { updateProgress(dt); });
    reportFirstOpen();
}

void Loading::buildScreen() {
    stretchOverWindow(place(this, CreateSprite("bg/loadBg.jpg"), {.at = windowCentre(), .z = -1}), 5);
    place(this, CreateSprite("bg/logo.png"), {.at = inWindow(0.5f, 1) - Vec2{0, 300}, .scale = 0.85f});

    const Vec2 middle = windowCentre() - Vec2{0, 100};
    const Node* track = place(this, CreateSprite("layers/progressBar_2.png"), {.at = middle});
    progressTimer_ =
        place(this, make<ProgressTimer>(findSpriteFrame("layers/progressBar_1.png")), {.at = middle, .z = 1});
    // Anchored at its left, so the dots that are added later do not move the word. On a track 600
    // wide it begins 145 left of the middle.
    loadingLabel_ = place(this, plainLabel(kLoadingText, 36),
                          {.at = middle + Vec2{5 - track->width() / 4, 20}, .z = 2, .anchor = anchor::kLeft});
    percentLabel_ = place(this, plainLabel("0%", 36), {.at = middle - Vec2{0, 30}, .z = 2});

    const Vec2 advice = inWindow(0.5f, 0.2f);
    place(this, CreateSprite("layers/loadIcon.png"), {.at = advice, .z = 1});
    // A long translation is shrunk to 95% of the scene's width.
    place(this, languageLabel("please_Headphone_Key", 36),
          {.at = advice - Vec2{0, 100}, .z = 1, .color = Color{93, 158, 255}})
        ->shrinkToWidth(0.95f * width());
}

void Loading::loadStepsCallBack() {
    using namespace sounds;
    const auto add = [this](std::function<void()> step) { loadSteps_.push_back(std::move(step)); };

    add([] { AdvertisingCtrl::getInstance().initAdvertising(gameData().getIsOpenAdDebug()); });
    for (const auto music : std::array<std::string_view, 3>{"localFile/1112.mp3", "localFile/1120.mp3", kCoin}) {
        // The name is captured by value, since the loop's variable is gone by the time the step
        // runs.
        add([music] { audio().preloadMusic(music); });
    }
    for (const auto effect : {kSwitchPage, kClick, kLifeLost, kCountdown, kCountdownEnd, kCoin, kResultStars[0],
                              kResultStars[1], kResultStars[2], kCelebrate, kStarEarned}) {
        add([effect] { MusicCtrl::getInstance().proLoadEffect(effect); });
    }
    add(addParticleSheets);
    add([] { addArmatureFile("plist/holeihedaiji.ExportJson"); });
    add(preloadPlay);
    add([] { addArmatureFile("plist/dianjidoh.ExportJson"); });
    add(showLaunchAdUnlessFirstStart);
    // Has to stay the last step: updateProgress takes it as the sign that all the others have run.
    add([this] { isLoadFinished_ = true; });
}

void Loading::startCatalogueUpdate() {
    UpdateFileCtrl& update = UpdateFileCtrl::getInstance();
    // Done before the network is checked, so a start without a connection also has the last
    // complete update to work with.
    update.useLastCompleteUpdate();
    if (!EquipmentCtrl::getInstance().getNetWorkIdel()) {
        stopWaiting();
        return;
    }
    // Progress of the update also runs steps and moves the bar, so part of the loading can be done
    // before the wait ends. Both callbacks are set before loadFile begins to report.
    update.setUpdateProgressBarCallback([this] { loadFile(); });
    update.setUpdateSuccessCallback([this] { stopWaiting(); });
    update.loadFile();
}

void Loading::stopWaiting() {
    isWaitUpdate_ = false;
    // Takes away the dots that waitForUpdate may have left.
    loadingLabel_->setString(kLoadingText);
}

void Loading::updateProgress(float dt) {
    if (isWaitUpdate_) {
        waitForUpdate(dt);
    } else if (progressCount_ < kFullProgress || !isLoadFinished_) {
        loadFile();
    } else {
        // The catalogue's name has to be set before MusicListData is called up below.
        setExcelList();
        MusicListData::getInstance();
        // Cancelled before startGame, so no further frame can start the game a second time.
        timers().cancel(kProgress);
        UpdateFileCtrl::getInstance().clearCallBack();
        startGame();
    }
}

void Loading::waitForUpdate(float dt) {
    // Summing frame times leaves a little over, which must not cost a further frame.
    constexpr float kSlack = 1e-4f;
    waitTime_ -= dt;
    // When the time runs out, loading goes on without an answer, and the callbacks stay set for an
    // update that is still running.
    if (waitTime_ <= kSlack) isWaitUpdate_ = false;
    dotTime_ -= dt;
    if (dotTime_ > kSlack) return;
    dotTime_ = 0.5f;
    // Goes through one dot, two dots and none, changing every half second.
    dotIndex_ = (dotIndex_ + 1) % 3;
    loadingLabel_->setString(std::string(kLoadingText).append(dotIndex_, '.'));
}

void Loading::loadFile() {
    // The index moves on before the step runs. Once the steps are used up, further calls just fill
    // the bar.
    if (loadIndex_ < loadSteps_.size()) loadSteps_[loadIndex_++]();
    progressCount_ = std::min(progressCount_ + 1, kFullProgress);
    // Multiplied before dividing, as whole numbers would otherwise give 0 until the end: a count
    // of 50 gives 25.
    const int percent = 100 * progressCount_ / kFullProgress;
    percentLabel_->setString(fmt::format("{}%", percent));
    progressTimer_->setPercentage(static_cast<float>(percent));
}

void Loading::setExcelList() {
    GameData& data = gameData();
    EquipmentCtrl& device = EquipmentCtrl::getInstance();
    const Whereabouts where{.networkCountry = networkCountryIn(data.getNetCode()),
                            .simCountry = device.getPhoneSim(),
                            .localeCountry = device.getLocalCode(),
                            .deviceLanguage = deviceLanguage()};
    device.debugLog("Hello code :", fmt::format("countryCode:{}  sim:{} localCountryCode:{}", where.networkCountry,
                                                where.simCountry, where.localeCountry));
    // A choice of 0 or more overrides the catalogue that the player's whereabouts would give; a
    // negative one means that none was made.
    const int developersChoice = data.getRecordIpListIndex();
    data.setCurSongListName(developersChoice >= 0 ? GameData::getIpListByIndex(developersChoice)
                                                  : std::string(chooseCatalogue(where)));
    device.debugLog("Hello MusicData Name :", data.getCurSongListName());
}

} // namespace tunorra
