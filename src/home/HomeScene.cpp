/*
 * Builds the frame of the main menu and moves between its four pages. The constructor takes the
 * last page, tabs, skin and strip position from the game data, and onExit() puts them back for the
 * next visit. A tap on the bottom bar goes through clickBottomEvent(), which restyles the buttons
 * and has updateHomeLayer() exchange the page. Notices from elsewhere change the skin, the
 * selected tab and the red dots while the scene lives. Parts are found by node name, so the names
 * given when placing them matter.
 */
#include "home/HomeScene.h"

#include <fmt/format.h>

#include "app/ui/Advertisements.h"
#include "app/ui/Kit.h"
#include "app/ui/PromptNode.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "engine/effects/Armature.h"
#include "engine/effects/ParticleSystem.h"
#include "home/SongPreview.h"
#include "home/TabStrip.h"
#include "platform/EquipmentCtrl.h"
#include "store/StoreWidgets.h"
#include "store/TopBarLayer.h"

namespace tunorra {
namespace {

// Left to right in the bar. The views refer to constants with static storage, so the button
// callbacks may keep them.
constexpr std::string_view kPages[] = {page::kHome, page::kStore, page::kSong, page::kSettings};
constexpr std::string_view kIconName = "icon";
constexpr std::string_view kRedDotName = "redDian";
// A child of this name is the only sign that a cross-fade is running on a sprite.
constexpr std::string_view kFadingInName = "newSp";

std::string neutralIcon(std::string_view pageName) { return fmt::format("homeScene/{}IconBg.png", pageName); }

// Skin 3 and "btnOk" give "homeScene/scene_3/btnOk.png".
std::string inSkin(int skin, std::string_view picture) {
    return fmt::format("homeScene/scene_{}/{}.png", skin, picture);
}

// The home page's button changes skin as the list scrolls from section to section.
void preloadButtonSkins() {
    for (const MusicRecordTemplate& row : MusicDataCtrl::getInstance().getRecords()) {
        if (row.getItemType() != ItemType::SectionHeader) continue;
        for (const auto picture : {"btnOk", "homeIcon"}) findSpriteFrame(inSkin(row.getBgIndex(), picture));
    }
}

// Sets a picture at once and also serves as the last step of a cross-fade. If one is running, its
// actions are stopped, the sprite is made opaque again and the picture fading in is removed, so
// that a half-finished fade cannot spoil the new picture.
void updateImg(Sprite* sprite, std::string_view picture) {
    setPictureKeepingSize(sprite, picture);
    if (!sprite->getChildByName(kFadingInName)) return;
    sprite->stopAllActions();
    sprite->setOpacity(kOpaque);
    sprite->removeChildByName(kFadingInName);
}

// Cross-fades, from the end of any fade that is still running.
void updateImgAtc(Sprite* sprite, const std::string& picture) {
    constexpr float kSeconds = 0.3f;
    if (const auto* running = sprite->getChildByName<Sprite>(kFadingInName)) {
        // Jumps to the picture that was fading in. Otherwise two children would carry the same
        // name, and the new fade would start from an outdated picture.
        updateImg(sprite, running->getPictureName());
    }
    sprite->run(fadeOut(kSeconds));
    // The new picture fades in as a child while the sprite itself fades out. At the end the sprite
    // takes the picture over and drops the child. The lambda holds its own copy of the name, since
    // the argument may be gone by then.
    place(sprite, CreateSprite(picture),
          {.at = centre(sprite), .size = sprite->getContentSize(), .opacity = 0, .name = kFadingInName})
        ->run(sequence(fadeIn(kSeconds), call([sprite, picture] { updateImg(sprite, picture); })));
}

void createPlistTx(Node* background) {
    for (const auto* file : {"plist/dian.plist", "plist/bgTx/zjmsanjiao.plist"}) {
        place(background, particleEffect(file), {.at = centre(background), .z = 1});
    }
}

void playTapEffect(Node* mask, Vec2 at) {
    if (Armature* ring = place(mask, make<Armature>("dianjidoh"), {.at = at, .z = 2})) {
        // The ring removes itself when its animation ends, as the sparks do when theirs are spent,
        // so taps do not pile up nodes.
        ring->setCompletionCallback([ring] { ring->removeFromParent(); });
        ring->play("Animation1");
    }
    if (ParticleSystem* sparks = place(mask, particleEffect("plist/dianjilizi.plist"), {.at = at, .z = 1})) {
        sparks->setAutoRemoveOnFinish(true);
    }
}

} // namespace

HomeScene::HomeScene()
    : page_(gameData().getLastBtnName()), skin_(gameData().getLastSceneType()), currentTab_(gameData().getLastTopTag()),
      homeTab_(gameData().getLastHomeTag()), songTab_(gameData().getLastSongTag()),
      stripOffset_(static_cast<int>(gameData().getLastContentPosX())) {
    gameData().setIsNewGrideGame(false);
    trackPageShow("main");
    sendEvent("HOMESCENEEnter");
    gameData().setCurShowPageScene(SHOW_PAGE_SCENE::Home);

    showPostedMessages(*this);
    // One notice serves both dots; the payload tells which one to hide.
    observe(notice::kHideRedDot, [this](const Ref* payload) {
        if (IntRef::valueOr(payload, 0) == notice::kStoreRedDot) removeReddian(page::kStore);
        if (IntRef::valueOr(payload, 0) == notice::kSongRedDot) removeReddian(page::kSong);
    });
    observe(notice::kHomeSkin, [this](const Ref*) { updateHomeUiImg(); });
    observe(notice::kHomeTopTag, [this](const Ref* payload) { updataTopBtnTag(IntRef::valueOr(payload, 0)); });
    observe(notice::kPreviewHandOver, [this](const Ref* payload) {
        if (payload) SongPreview::getInstance().palyNormelShiting(IntRef::valueOr(payload, 0));
    });
}

void HomeScene::onEnter() {
    CSceneEx::onEnter();
    initView();
    runInterstitialCoolDown(this);
}

void HomeScene::onExit() {
    CSceneEx::onExit();
    // A preview that stayed current would play on, and start again whenever the app returns to the foreground.
    SongPreview::stop();
    // stripOffset_ is as old as the last tap in the bottom bar that was made on the home page, or
    // as this scene's start if there was none.
    gameData().setLastHomeData(page_, skin_, currentTab_, homeTab_, songTab_, static_cast<float>(stripOffset_));
}

void HomeScene::initView() {
    Node* background = place(this, CreateSprite(skinned("homeBg")),
                             {.at = windowCentre(), .z = zorder::kHomeBackground, .size = winSize(), .name = "HomeBg"});
    stretchOverWindow(background, 10);
    TopBarLayer::addTo(this, zorder::kTopBar);
    createPlistTx(background);
    // Must run before updateHomeLayer(), because it may choose the current song, on which the home
    // page then opens its list.
    createSecondLayer();
    updateHomeLayer();
    // Comes after the page, so a skin change announced while the page is being built only updates
    // skin_, and the buttons are then made in the right skin straight away.
    createBottomBtn();
    preloadButtonSkins();
    creClickTx();
}

void HomeScene::creClickTx() {
    // Devices marked as low on memory go without the tap effects; nothing else depends on them.
    if (EquipmentCtrl::getInstance().getLowMemoryEquipment()) return;
    Node* mask = create_9scale_mask(this, 0);
    mask->setName("mBgLayer");
    mask->setLocalZOrder(zorder::kTapEffect);
    addArmatureFile("plist/dianjidoh.ExportJson");
    mask->setTouchListener({.began = [mask](const Touch& touch) {
        playTapEffect(mask, touch.location);
        return true;
    }});
}

void HomeScene::createBottomBtn() {
    bottomBar_ = place(this, CreateSprite("homeScene/bottomBtnBg.png"),
                       {.at = inWindow(0.5f, 0), .z = zorder::kBottomBar, .anchor = anchor::kBottom, .opacity = 0});
    bottomBar_->setContentSize({width(), bottomBar_->height()});
    // The buttons share the width equally: on a window 720 wide each gets 180, with centres at 90,
    // 270, 450 and 630.
    const Size size{width() / std::size(kPages), 94};
    Vec2 foot = size.at(0.5f, 0);
    for (const std::string_view name : kPages) {
        CSprite* button = place(bottomBar_, make<CSprite>([this, name] { clickBottomEvent(name); }),
                                {.at = foot, .anchor = anchor::kBottom, .size = size, .name = name});
        button->setTouchAreaSize(size);
        place(button, CreateSprite(neutralIcon(name)), {.at = centre(button), .z = 1, .name = kIconName});
        showPageButton(name, name == page_);
        foot.x += size.width;
    }
    // The dot is attached to a button's icon, so it can only be added after the loop.
    if (gameData().getFreeGetCoinCount() > 0) createReddian(page::kStore);
}

void HomeScene::clickBottomEvent(std::string_view tapped) {
    // A tap on the open page is ignored, except when it is the scene's first tap, which builds the
    // page again. The flag is used up by the first tap whichever button it hits.
    if (!std::exchange(firstTap_, false) && tapped == page_) return;
    // Read now, because updateHomeLayer() discards the strip. buildHomePage() uses the value to
    // scroll the new strip to the same place.
    if (page_ == page::kHome && tabStrip_) stripOffset_ = static_cast<int>(tabStrip_->getContentOffset().x);
    if (tapped != page_) {
        showPageButton(page_, false);
        if (page_ == page::kSong) {
            sendEvent("HOMESCENE", "ClickBtn", "btnName_MySong");
            sendEvent("HOMESCENE_Click_MySong");
        }
        page_ = tapped;
        // showPageButton() does not look at page_, so the old button has to be reset and the new
        // one marked by separate calls.
        showPageButton(page_, true);
    }
    playSound(sounds::kSwitchPage);
    updateHomeLayer();
    gameData().setIsToTop(false);
}

// Switches without a fade. An unselected button looks the same in every skin.
void HomeScene::showPageButton(std::string_view name, bool selected) {
    auto* button = bottomBar_->getChildByName<Sprite>(name);
    if (!button) return;
    updateImg(button, selected ? skinned("btnOk") : "homeScene/btnBg.png");
    updateImg(pageIcon(name), selected ? skinned(fmt::format("{}Icon", name)) : neutralIcon(name));
}

void HomeScene::updateHomeUiImg() {
    if (skin_ == gameData().getCurSceneIndex()) return;
    skin_ = gameData().getCurSceneIndex();
    // With no bar yet the new skin has still been stored, and createBottomBtn() will use it. Later
    // only the open page's button needs fading, as the others are neutral.
    if (!pageIcon(page_)) return;
    updateImgAtc(bottomBar_->getChildByName<Sprite>(page_), skinned("btnOk"));
    updateImgAtc(pageIcon(page_), skinned(page_ + "Icon"));
}

// Null until the bottom bar is built, which happens after the first page.
Sprite* HomeScene::pageIcon(std::string_view name) const {
    const Node* button = bottomBar_ ? bottomBar_->getChildByName(name) : nullptr;
    return button ? button->getChildByName<Sprite>(kIconName) : nullptr;
}

// Does nothing while the bar is missing, so a caller that runs before createBottomBtn() gets no
// dot.
void HomeScene::createReddian(std::string_view pageName) {
    Node* icon = pageIcon(pageName);
    if (!icon) return;
    place(icon, CreateSprite(kRedDotPicture), {.at = within(icon, 1, 0.95f) + Vec2{5, 0}, .name = kRedDotName});
}

void HomeScene::removeReddian(std::string_view pageName) {
    const Node* icon = pageIcon(pageName);
    // The dot is made transparent but stays in place; without a dot the call has no effect.
    if (Node* dot = icon ? icon->getChildByName(kRedDotName) : nullptr) dot->setOpacity(0);
}

std::string HomeScene::skinned(std::string_view picture) const { return inSkin(skin_, picture); }

} // namespace tunorra
