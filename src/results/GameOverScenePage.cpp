/*
 * Builds the page of the results scene and plays its star animation. initView puts everything on
 * background_ or panel_, and leaves out the song's details and the list when there is no current
 * song. Later createStar finds the empty slots by the names that addScores gave them, so the page
 * must be built first. The same method also lifts the touch block, after a delay that grows with
 * the number of stars.
 */
#include "results/GameOverScene.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/ScrollView.h"
#include "home/ListMusicSelectItem.h"
#include "home/RecommendSongLayers.h"
#include "platform/EquipmentCtrl.h"
#include "store/StoreWidgets.h"
#include "store/TopBarLayer.h"

namespace tunorra {
namespace {

constexpr std::string_view kBackground = "bg/overBg.jpg";
constexpr std::string_view kPanel = "layers/jiesuandi.png";
constexpr int kListedSongs = 10;
constexpr Size kRowSize{680, 162};
constexpr float kListBottom = 285;
constexpr float kButtonY = 200;
constexpr int kScoreZ = 11;
constexpr int kEffectZ = 21;

// In seconds: when the star appears, and how much later it sparkles.
struct StarTiming {
    float start;
    float sparkle;
};
constexpr StarTiming kStarTimings[] = {{0, 0.1f}, {0.35f, 0.2f}, {0.7f, 0.3f}};
// The table sets the number of stars for the slots, the clamp and the celebration alike. A longer
// table would also need a sound for each new star, and the slots are centred for three.
constexpr int kStars = std::size(kStarTimings);

// addScores names the slots with this, and createStar and fillStar look them up with it. Neither
// tests the result for null, so the names must agree.
std::string slotName(int index) { return fmt::format("starBg{}", index); }

Handle<BitmapLabel> scoreLabel(int score, float fontSize) {
    auto label = make<BitmapLabel>("fonts/prefect/lianjishu.fnt", std::to_string(score));
    label->setFontSize(fontSize);
    return label;
}

// The arrows keep 35 points clear of the title, whatever its length in the player's language: a
// title 200 wide puts them 135 from the middle. The right one is the same picture turned half
// round on its right edge, so it too points away from the text.
void addListTitle(Node* page, Vec2 at) {
    const Node* title = place(page, languageLabel("hotsong_key", 40), {.at = at, .z = 1, .color = Color{254, 193, 53}});
    const Vec2 reach{title->width() / 2 + 35, 0};
    place(page, CreateSprite("layers/leftJian.png"), {.at = at - reach, .z = 1, .anchor = anchor::kRight});
    place(page, CreateSprite("layers/leftJian.png"),
          {.at = at + reach, .z = 1, .anchor = anchor::kRight, .rotation = 180});
}

} // namespace

void GameOverScene::preload() {
    keepPicture(kBackground);
    loadPicture(kPanel);
    keepPicture(RecommendSongLayers::kPanel);
    // The label is dropped at once; it is made for the sake of its font.
    scoreLabel(0, 1);
}

void GameOverScene::initView() {
    background_ =
        place(this, CreateSprite(kBackground), {.at = windowCentre(), .z = -1, .size = winSize(), .name = "bg"});
    stretchOverWindow(background_, 10);
    TopBarLayer::addTo(background_, zorder::kResultTopBar);
    panel_ = place(background_, CreateSprite(kPanel),
                   {.at = inWindow(0.5f, 1) - Vec2{0, TopBarLayer::kHeight + topInset()}, .anchor = anchor::kTop});
    // These three read current_ without a test of their own.
    if (current_) {
        trackOpening();
        addSongInfo();
        addSongList();
    }
    addScores();
    addButtons();
    createBannerBg(this);
}

void GameOverScene::trackOpening() const {
    if (gameData().getIsNewGrideGame()) {
        sendEvent("FIRST", "Settle", fmt::format("settle_{}_Star_{}", current_->getID(), starCount_));
        sendEvent("First_Open_SettleLayer");
        sendEvent(fmt::format("First_Open_SettleLayer_Star_{}", starCount_));
    } else {
        sendEvent(fmt::format("Settle_{}_Star_{}", current_->getID(), starCount_));
    }
}

void GameOverScene::addSongInfo() {
    constexpr float kTextRoom = 220;
    // The cover and both lines of text are placed from this point, so a change here moves them
    // together.
    const Vec2 middle = within(panel_, 0.15f, 0.5f) + Vec2{20, 0};
    const Vec2 cover = middle + Vec2{0, 48};
    place(panel_, CreateSprite(current_->getCoverPicture()), {.at = cover});
    place(panel_, CreateSprite("layers/iconMask.png"), {.at = cover});
    place(panel_, fittedLabel(getLocalString(current_->getSongName()), 30, kTextRoom),
          {.at = middle - Vec2{0, 65}, .name = "songName"});
    place(panel_, fittedLabel(getLocalString(current_->getAuthorName()), 24, kTextRoom),
          {.at = middle - Vec2{0, 100}, .opacity = 125, .name = "songAuthor"});
}

void GameOverScene::addScores() {
    for (int index = 0; index < kStars; ++index) {
        // The slots stand at -110, 0 and 110 from their common centre, with the first a point
        // lower than the others.
        const Vec2 offset{110.0f * static_cast<float>(index - 1), index == 0 ? 34.0f : 35.0f};
        place(panel_, CreateSprite("layers/StarBg.png"),
              {.at = within(panel_, 0.68f, 0.67f) + offset, .z = kScoreZ, .name = slotName(index)});
    }
    place(panel_, scoreLabel(scoreNum_, 72),
          {.at = within(panel_, 0.68f, 0.52f), .z = kScoreZ, .opacity = 0, .name = "mScore_PL"})
        ->run(fadeIn(0.2f));

    // The best score is shown only when this run has not beaten it. The badge stands in its place
    // otherwise.
    if (gameData().getNewRecord()) {
        place(panel_, CreateSprite("layers/newRecord.png"),
              {.at = within(panel_, 0.68f, 0.23f), .z = kScoreZ, .name = "mNewJiluBg"});
    } else if (current_) {
        Node* caption = place(panel_, languageLabel("Highscore_Key", 30), {.name = "mBestScore"});
        Node* best = place(panel_, scoreLabel(current_->getBestScore(), 30), {.z = kScoreZ, .name = "bastScore"});
        // This gives the two labels their places side by side. The shifts below add to those
        // places, so they must come after it; both are 135 to the right, which keeps the gap.
        alignCenterPosX(panel_, caption, best, 10);
        caption->setPosition(caption->getPosition() + Vec2{135, -80});
        best->setPosition(best->getPosition() + Vec2{135, -75});
    }
}

// The scroll view keeps touches from the parts of rows that are out of its window.
void GameOverScene::addSongList() {
    const auto songs =
        MusicDataCtrl::getInstance().getNewRecordList(kListedSongs, current_->getID(), current_->getIndex());
    if (songs.empty()) return;
    // On a scene 1280 high with no inset, top is 780. The list's window is then 780 - 285 = 495
    // high and shows three rows of 162 in full.
    const float top = height() - topInset() - 500;
    addListTitle(background_, {width() / 2, top + 50});

    ScrollView* list =
        place(background_, make<ScrollView>(Size{width(), top - kListBottom}, ScrollView::Direction::Vertical),
              {.at = {0, kListBottom}, .z = 1, .name = "songList"});
    Node* rows = list->getContainer();
    rows->setContentSize({width(), kRowSize.height * static_cast<float>(songs.size())});
    // The rows fill the container from its top down. Each stands on its bottom edge, so foot is
    // lowered before the row is placed: with ten songs the container is 1620 high, the first row
    // stands at 1458 and the last at 0.
    Vec2 foot = within(rows, 0.5f, 1);
    for (MusicRecordTemplate* song : songs) {
        foot.y -= kRowSize.height;
        place(rows, make<ListMusicSelectItem>(song, kRowSize, LIST_ITEM_TYPE::Song, /*isOverLayer=*/true),
              {.at = foot, .anchor = anchor::kBottom});
    }
    list->scrollToTop();
}

void GameOverScene::addButtons() {
    const auto add = [this](const Handle<CSprite>& button, std::string_view name, float widthShare,
                            void (GameOverScene::*action)()) {
        // The callback keeps the name as a view, not a copy, so callers must pass text that
        // outlives the button, as the literals below do.
        button->setCallback([this, name, action] { onClickBtn(name, action); });
        return place(background_, button, {.at = {widthShare * width(), kButtonY}, .z = 3, .name = name});
    };
    add(CreateCbSprite("btn/H_js_anniu_5.png", {}), "backBtn", 0.15f, &GameOverScene::goHome);
    if (current_) add(CreateCbSprite("btn/reliveBtn.png", {}), "reliveBtn", 0.85f, &GameOverScene::replay);
    // Leaving here keeps both next buttons null. showNextButton reads them and next_ without a
    // test, so it may be called or observed only after this point.
    if (!next_ || !next_->isRegular()) return;

    // The free button and the video button share one place, and showNextButton shows one of them
    // at a time.
    nextFree_ = add(enlargedButton("btn/startBtn1.png", 1.5f, {}), "mNextBtnByFree", 0.5f, &GameOverScene::playNext);
    place(nextFree_, CreateSprite("btnIcon/nextBtnIcon.png"), {.at = centre(nextFree_)});
    const VideoButtonLook look{
        .factor = 1.5f, .iconFactor = 1.5f, .textKey = "next_key", .fontSize = 32, .bold = false, .gap = 5};
    nextByVideo_ = add(videoButton(look, {}), "mNextBtByAd", 0.5f, &GameOverScene::playNextAfterVideo);
    showNextButton();
    // Besides the video, the free song's offer or a row of the list may unlock it.
    observe(notice::kSongChanged, [this](const Ref*) { showNextButton(); });
}

void GameOverScene::showNextButton() {
    // The two conditions are opposites, so exactly one button is visible, and it changes when the
    // song is unlocked.
    nextByVideo_->setVisible(next_->isLocked());
    nextFree_->setVisible(!next_->isLocked());
}

void GameOverScene::createStar() {
    // The count indexes the timing and sound tables, so it must not pass their end. A count of
    // zero runs no star animation.
    const int stars = std::clamp(starCount_, 0, kStars);
    for (int index = 0; index < stars; ++index) {
        Node* slot = panel_->getChildByName(slotName(index));
        const auto sparkle = [slot, index] {
            place(slot, particleEffect("plist/xinxinlizi.plist"),
                  {.at = centre(slot), .z = kEffectZ, .scale = 1.6f, .name = fmt::format("BgP{}", index)});
        };
        // The sparkle's delay starts when the star appears, not when the page does: the stars come
        // at 0, 0.35 and 0.7 seconds, and the sparkles at 0.1, 0.55 and 1.
        slot->run(sequence(delay(kStarTimings[index].start), call([this, index] { fillStar(index); }),
                           delay(kStarTimings[index].sparkle), call(sparkle)));
    }
    // By 1.55 seconds the third star, which starts at 0.7 and grows for 0.4, has reached its full
    // size.
    if (stars == kStars) panel_->run(sequence(delay(1.55f), call([this] { celebrate(); })));
    // Touches are let through after 0.45 seconds a star: 1.35 for three, which is before the
    // celebration, and without a wait for none.
    background_->run(
        sequence(delay(0.45f * static_cast<float>(stars)), call([this] { touchBlock_->removeTouchListener(); })));
}

void GameOverScene::fillStar(int index) {
    // The filled star is a child of the panel, not of the slot, so it takes the slot's position
    // and a z one higher to cover it.
    const Vec2 slot = panel_->getChildByName(slotName(index))->getPosition();
    place(panel_, CreateSprite("homeScene/starNumBg.png"), {.at = slot, .z = kScoreZ + 1, .scale = 0, .opacity = 0})
        ->run(together(scaleTo(0.4f, 0.9f), fadeIn(0.3f)));
    playSound(sounds::kResultStars[index]);
}

void GameOverScene::celebrate() {
    // On low-memory devices the sound is left out together with the effect.
    if (EquipmentCtrl::getInstance().getLowMemoryEquipment()) return;
    addCelebration(background_, panel_);
    playSound(sounds::kCelebrate);
}

} // namespace tunorra
