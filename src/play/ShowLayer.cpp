/*
 * Sets up the tile field and starts play. The constructor derives the measures and the speed from
 * its arguments and the song, init() publishes them in the game data, readies the music and builds
 * the first rows, and a tap on the start tile leads through onTouchNodeStarted() to startGame(),
 * which sets the frame loop going. state_ guards the start, and the notices observed in the
 * constructor drive the line, the row count and the burst at the top.
 */
#include "play/ShowLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "data/SongFiles.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/services/Services.h"
#include "platform/EquipmentCtrl.h"
#include "play/JudgementDisplay.h"

namespace tunorra {
namespace {

constexpr int kRowsAboveTheScreen = 6;
constexpr int kFewestRowsToStart = 7;
constexpr float kSlowestTempo = 1;
constexpr float kFastestTempo = 10000;
constexpr int kJudgementZ = 1001;
constexpr int kTopBurstZ = 88888;

} // namespace

ShowLayer::ShowLayer(int width, int height, int columns, int rows)
    : song_(MusicDataCtrl::getInstance().getStartMusic()), columns_(columns), rowsKept_(rows + kRowsAboveTheScreen) {
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    unit_ = {this->width() / static_cast<float>(columns), this->height() / static_cast<float>(rows)};
    lineHeight_ = this->height() * 0.32f;
    if (song_) {
        // A field that stood still, or whose speed overflowed, could never be left.
        const float tempo = song_->getSpeedBpm();
        // Written so that a tempo that is not a number fails the test too and becomes 120.
        tempo_ = tempo >= kSlowestTempo && tempo <= kFastestTempo ? tempo : kPlainTempo;
        totalRows_ = song_->getTitles();
        bestScoreBefore_ = song_->getBestScore();
    }
    // At tempo 60 a field 1280 high moves 640 points a second.
    speed_ = this->height() * tempo_ / kPlainTempo;

    observe(notice::kGameLine, [this](const Ref* lit) { updataLine(BoolRef::valueOr(lit, true)); });
    observe(notice::kRowLeft, [this](const Ref*) { updataNodeCount(); });
    observe(notice::kTopBurst, [this](const Ref* on) { createTopPlist(BoolRef::valueOr(on, true)); });
}

bool ShowLayer::init() {
    GameData& data = gameData();
    // The scrolled distance is the clock's time multiplied by the speed, so time left over would
    // start the field displaced.
    data.songClock().reset();
    // Set before initView(), because the mode applies to each row as it is built.
    setSpecialMode(song_ && song_->getStartType() != 0);
    data.setIsStartSpecModelTx(specialMode_);
    data.setNodeUnitWidth(unit_.width);
    data.setNodeUnitHeight(unit_.height);
    data.setStartHeiht(lineHeight_);
    data.setNodeMoveSpeed(speed_);
    data.setIsStartGame(false);
    prepareMusic();
    initView();
    return true;
}

void ShowLayer::initView() {
    createLines();
    judgement_ = place(this, make<JudgementDisplay>(),
                       {.at = within(this, 0.5f, 1) - Vec2{0, 220 + topInset()}, .z = kJudgementZ});
    createStartNode();
    refill();
    buildRowsBelow(height());
}

void ShowLayer::createLines() {
    const int skin = gameData().getCurSkinImgIndex();
    const Vec2 at{width() / 2, lineHeight_ + 10};
    plainLine_ =
        place(this, CreateSprite(fmt::format("gameScene/xian{}_0.png", skin)), {.at = at, .z = -2, .name = "mLineBg"});
    litLine_ = place(this, CreateSprite(fmt::format("gameScene/xian{}_1.png", skin)),
                     {.at = at, .z = -1, .opacity = 0, .name = "mLineShowAtcBg"});
}

// The file is found, checked and opened now, so that the start tap has only to play it.
void ShowLayer::prepareMusic() {
    MusicCtrl::getInstance().stopMusicBg();
    gameData().setCurIsPlayRecord(nullptr);
    if (!song_) return;
    const int id = song_->getID();
    // Both the game data and the song must call it packaged; otherwise the downloaded file is
    // taken.
    const bool packaged = gameData().getSongLoadType(id, false) && song_->getSongLoadType() == LoadType::Packaged;
    musicPath_ = *songPath(id, false, packaged ? LoadType::Packaged : LoadType::Downloaded);
    audio().preloadMusic(musicPath_);
}

void ShowLayer::onTouchNodeStarted(const ShowNode& tile) {
    // The start row counts as one, so at least six more must have been built before the tap works.
    if (tile.getIsStartNode() && rowsBuilt_ >= kFewestRowsToStart) startGame();
    // The first unplayed row from the bottom gets its listeners here, so each touch readies the
    // row that is due next.
    const auto lowestWaiting = std::ranges::find(rows_, false, &ShowRow::getIsPlayed);
    if (lowestWaiting != rows_.end()) (*lowestWaiting)->addListeners();
}

void ShowLayer::startGame() {
    if (state_ != State::Waiting) return;
    // The callback is emptied before it runs, so the music starts from the beginning once and a
    // later start resumes it.
    if (const auto onFirstStart = std::exchange(onGameStart_, nullptr)) {
        onFirstStart();
        if (song_) {
            startMusic();
            trackPageShow("ingame", *song_);
            trackSongEvent("game_play", *song_);
        }
    } else {
        MusicCtrl::getInstance().setBgMusicVolume(1);
        MusicCtrl::getInstance().resumeMusicBg();
    }
    setInMotion(true);
    state_ = State::Playing;
    timers().everyFrame(kLoopTimer, [this](float dt) { updateMove(dt); });
}

void ShowLayer::startMusic() {
    MusicCtrl::getInstance().playMusicBg(musicPath_, /*loop=*/false);
    MusicCtrl::getInstance().setBgMusicVolume(1);
}

void ShowLayer::setInMotion(bool moving) {
    EquipmentCtrl::getInstance().setIsOnGamePlay(moving);
    EquipmentCtrl::getInstance().setGameIsPlay(moving);
    gameData().setIsStartGame(moving);
    // Starting leaves this flag alone; a stop clears it.
    if (!moving) gameData().setIsResetMusic(false);
}

void ShowLayer::updataLine(bool lit) {
    Node* coming = lit ? litLine_ : plainLine_;
    Node* going = lit ? plainLine_ : litLine_;
    // A fade still running from the last change would hide the line that has just been shown.
    coming->stopAllActions();
    coming->setOpacity(kOpaque);
    going->stopAllActions();
    going->run(fadeOut(0.1f));

    constexpr std::string_view kBurst = "linePlist";
    // The old burst goes first, so that quick changes do not stack several.
    plainLine_->removeChildByName(kBurst);
    place(plainLine_, particleEffect(effects::kLineBurst), {.at = centre(plainLine_), .z = 2, .name = kBurst});
}

void ShowLayer::createTopPlist(bool on) {
    // After a death the new state is not even recorded. Otherwise each change bursts, in either
    // direction: on, on, off gives two bursts, as the state begins as off.
    if (state_ == State::Dead || std::exchange(topBurstState_, on) == on) return;
    auto* burst = place(this, particleEffect(effects::kTopBurst),
                        {.at = within(this, 0.5f, 0.9f), .z = kTopBurstZ, .scale = 2, .name = "plist"});
    if (burst) burst->setAutoRemoveOnFinish(true);
}

} // namespace tunorra
