/*
 * Puts a panel of buttons over the running scene, with which to change the saved state and see the
 * outcome at once. addButton wraps its command in clickEvent, so that these buttons share one
 * gate. As a rule a command writes to GameData or a controller, reads the value back into info_ or
 * a value box, and posts a notice if the screens beneath have to follow. The language button
 * stands apart: it takes the panel down and leaves one button that steps through the languages.
 */
#include "store/SpecialCodeLayer.h"

#include <fmt/format.h>

#include "app/MoreLangueCtrl.h"
#include "app/ui/Kit.h"
#include "data/ChannelCtrl.h"
#include "data/GameData.h"
#include "data/MusicDataCtrl.h"
#include "platform/AdvertisingCtrl.h"

namespace tunorra {
namespace {

constexpr std::string_view kPanelName = "mSpecialCodeLayer";
constexpr int kCoinStep = 1000;
constexpr int kDiamondStep = 10;
constexpr int kSections = 7;
constexpr int kLastCatalogue = 4;
// Columns, as shares of the window's width.
constexpr float kLeft = 0.15f, kMiddle = 0.5f, kRight = 0.85f;

Handle<CSprite> panelButton(std::string_view text, ClickCallback onClick) {
    auto button = CreateButton("btn/startBtn1.png", std::move(onClick), text, 26);
    auto* label = button->getChildByName<CLabelTTF>(kLabelName);
    const float room = 0.9f * button->width();
    // A text that is too wide but has a space is set smaller and wrapped in the box. A single word
    // can't wrap and is left to the shrinking below.
    if (label->width() > room && text.find(' ') != text.npos) {
        label->setFontSize(19);
        label->setBox({room, 0});
    }
    label->shrinkToWidth(room);
    return button;
}

// Section 3 with 12 stars reads "scene::3_12".
std::string sectionText(int section) {
    return fmt::format("scene::{}_{}", section, MusicDataCtrl::getInstance().getCurSceneStarGetCount(section));
}

// Each axis on its own, so that the node slides along an edge of the window.
void dragWithinWindow(Node* node, Vec2 step) {
    const Vec2 wanted = node->getPosition() + step;
    // Tests the position alone, not the node's size, so a part of the node can pass the edge.
    if (wanted.x > 0 && wanted.x < winSize().width) node->setPositionX(wanted.x);
    if (wanted.y > 0 && wanted.y < winSize().height) node->setPositionY(wanted.y);
}

// The rows on the screen, and the result's next song, show their songs' lock states at once.
void showEveryLockState() {
    for (const MusicRecordTemplate& record : MusicDataCtrl::getInstance().getRecords()) {
        postNotification(notice::kSongChanged, IntRef(record.getID()));
    }
}

} // namespace

void SpecialCodeLayer::open() {
    runningScene()->removeChildByName(kPanelName);
    place(runningScene(), make<SpecialCodeLayer>(), {.z = zorder::kDeveloperPanel, .name = kPanelName});
}

SpecialCodeLayer::SpecialCodeLayer()
    : channel_(ChannelCtrl::getInstance().getChannelByName(gameData().getLocalChannelName())) {}

bool SpecialCodeLayer::init() {
    background_ = addBlockingMask(this, kOpaque);
    // First, since on a low window it reaches the last row of buttons.
    info_ = place(background_, CreateBgForLable("layers/tipsTsBg.png", "close", 28, {width(), 150}),
                  {.at = inWindow(0.5f, 0), .anchor = anchor::kBottom, .name = "info"})
                ->getChildByName<Label>(kLabelName);
    addButton(cell(kMiddle, 50), "close page", "closeBtn", [this] { closeEvent(); });
    place(background_, panelButton("sure  more language", [this] { createLanguageBtn(); }),
          {.at = cell(kMiddle, 550), .name = "changeLanguageBtn"});
    addProgressButtons();
    addSwitchButtons();
    addAdvertisementButtons();
    addStartUpButtons();
    return true;
}

// Counts down from the top, while y grows upwards: a fromTop of 550 is 550 below the upper edge.
Vec2 SpecialCodeLayer::cell(float column, float fromTop) const { return within(this, column, 1) - Vec2{0, fromTop}; }

void SpecialCodeLayer::addButton(Vec2 at, std::string_view text, std::string_view name, Command command) {
    place(background_, panelButton(text, clickEvent(std::move(command))), {.at = at, .name = name});
}

// Returns the text inside the box, not the box, so that the caller can change it later.
Label* SpecialCodeLayer::addValueBox(Vec2 at, std::string_view text) {
    return place(background_, CreateBgForLable("btn/startBtn2.png", text, 28), {.at = at})
        ->getChildByName<Label>(kLabelName);
}

SpecialCodeLayer::Command SpecialCodeLayer::clickEvent(Command command) {
    return [this, command = std::move(command)] {
        // gate_ belongs to the panel, not to the button, so a tap on one button can also silence a
        // quick tap on the next.
        if (gate_.pass()) command();
    };
}

void SpecialCodeLayer::addProgressButtons() {
    addButton(cell(kLeft, 250), "add glod", "addGlodBtn", [this] { updataGlodNum(kCoinStep); });
    coins_ = addValueBox(cell(kMiddle, 250), std::to_string(gameData().getGlodNum()));
    addButton(cell(kRight, 250), "delete glod", "deleteGlodBtn", [this] { updataGlodNum(-kCoinStep); });

    addButton(cell(kLeft, 350), "add diamond", "addDiamondBtn", [this] { updataDiamondNum(kDiamondStep); });
    diamonds_ = addValueBox(cell(kMiddle, 350), std::to_string(gameData().getDiamondNum()));
    addButton(cell(kRight, 350), "delete diamond", "deleteDiamondBtn", [this] { updataDiamondNum(-kDiamondStep); });

    // Passes the count to set, not a change as the coins and diamonds do; hence 0 takes the stars
    // away.
    addButton(cell(kLeft, 450), "add star", "addStarBtn", [this] { updataStarNum(MusicDataCtrl::kStarsPerSong); });
    addButton(cell(0.38f, 450), "change scene", "changeStrBtn", [this] {
        // Goes from 1 up to 7 and round again: 1 % 7 + 1 = 2, and 7 % 7 + 1 = 1.
        section_ = section_ % kSections + 1;
        showSection();
    });
    sectionStars_ = addValueBox(cell(0.62f, 450), sectionText(section_));
    addButton(cell(kRight, 450), "delete star", "deleteStrBtn", [this] { updataStarNum(0); });
}

void SpecialCodeLayer::addSwitchButtons() {
    const auto selfPlay = [this](bool on) {
        gameData().setIsSelfPlay(on);
        report("open", on);
    };
    addButton(cell(kLeft, 150), "open self move", "openSelfMoveBtn", [selfPlay] { selfPlay(true); });
    addButton(cell(kRight, 150), "close self move", "closeSelfMoveBtn", [selfPlay] { selfPlay(false); });
    addButton(cell(kLeft, 1050), "open Vip", "openVipBtn", [this] {
        const bool on = !gameData().getIsOpenVip();
        gameData().setIsOpenVip(on);
        MusicDataCtrl::getInstance().setAllListUnlockIdel(on);
        // Comes after the flag and the unlocking, so that whoever hears the notices reads the new
        // lock states.
        showEveryLockState();
        report("openVipBtn", on);
    });
    addButton(cell(kRight, 1050), "open Debug", "openDebugBtn", [this] {
        gameData().setIsOpenDebug(!gameData().getIsOpenDebug());
        report("openDebugBtn", gameData().getIsOpenDebug());
    });
}

void SpecialCodeLayer::addAdvertisementButtons() {
    addButton(cell(kMiddle, 750), "open AD_Debug", "openADDebugBtn", [this] {
        AdvertisingCtrl::getInstance().openAdDebug();
        removeFromParent();
    });
    addButton(cell(kMiddle, 850), "open Ad_Error", "openADErrorBtn", [this] {
        gameData().setOpenMaxAdRevenue(!gameData().getOpenMaxAdRevenue());
        report("openADErrorBtn", gameData().getOpenMaxAdRevenue());
    });
    // Unlike setGlodNum, setMaxAddVlue takes the new total, so the old one is read and added to
    // first. The text shows six decimals, 0.5 as 0.500000.
    const auto addRevenue = [this](float dollars) {
        gameData().setMaxAddVlue(gameData().getMaxAddVlue() + dollars);
        info_->setString(fmt::format("MaxAddVlue::  {:f}", gameData().getMaxAddVlue()));
    };
    addButton(cell(kLeft, 950), "+ 0.5f", "addAdVlueBtn", [addRevenue] { addRevenue(0.5f); });
    addButton(cell(kRight, 950), "- 0.5f", "deleteAdVlueBtn", [addRevenue] { addRevenue(-0.5f); });
}

void SpecialCodeLayer::addStartUpButtons() {
    addButton(cell(kLeft, 650), "channel package up", "upAbTestBtn", [this] { updataChannelData(true); });
    addButton(cell(kRight, 650), "channel package down", "downAbTestBtn", [this] { updataChannelData(false); });
    addButton(cell(kLeft, 1150), "change IpList", "changeIpListBtn", [this] { nextCatalogue(); });
}

// The setter takes a change, -1000 for the delete button, so the balance has to be read back for
// the texts. The notice goes out last, when the new balance is stored.
void SpecialCodeLayer::updataGlodNum(int delta) {
    gameData().setGlodNum(delta);
    coins_->setString(std::to_string(gameData().getGlodNum()));
    info_->setString("glod:: " + coins_->getString());
    postNotification(notice::kGoldUp);
}

void SpecialCodeLayer::updataDiamondNum(int delta) {
    gameData().setDiamondNum(delta);
    diamonds_->setString(std::to_string(gameData().getDiamondNum()));
    info_->setString("diamond:: " + diamonds_->getString());
    postNotification(notice::kDiamondUp);
}

void SpecialCodeLayer::updataStarNum(int stars) {
    MusicDataCtrl::getInstance().setSeceneStarCountByIndex(section_, stars);
    showSection();
    postNotification(notice::kStarUp);
}

void SpecialCodeLayer::showSection() {
    sectionStars_->setString(sectionText(section_));
    info_->setString(sectionStars_->getString());
}

void SpecialCodeLayer::updataChannelData(bool next) {
    // Steps on from the channel at hand, and the result, even null, is where the next step starts.
    // With null the name shown is empty and the saved one stays as it was.
    channel_ = ChannelCtrl::getInstance().updataChannelData(channel_, next);
    const std::string name = channel_ ? channel_->getName() : "";
    info_->setString("show channerl:: " + name);
    // The channel "defaultnew" is saved as "default", though the info line shows its own name.
    if (channel_) gameData().setLocalChannelName(name == "defaultnew" ? "default" : name);
}

void SpecialCodeLayer::nextCatalogue() {
    const int current = gameData().getRecordIpListIndex();
    // Runs 0, 1, 2, 3, 4, then -1 and back to 0; an index above 4 also goes to -1.
    const int next = current >= kLastCatalogue ? -1 : current + 1;
    gameData().setRecordIpListIndex(next);
    info_->setString(GameData::getIpListByIndex(next));
}

// The flag is written as a word, as in "openVipBtn:: true".
void SpecialCodeLayer::report(std::string_view name, bool on) { info_->setString(fmt::format("{}:: {}", name, on)); }

// Clears the panel away but for one button, with which to try the screen beneath in every language.
void SpecialCodeLayer::createLanguageBtn() {
    // Takes info_ and the value boxes along, so nothing after this line may use them.
    background_->removeFromParent();
    auto& languages = MoreLangueCtrl::getInstance();
    CSprite* button = place(this, panelButton(languages.getCurLanguageString(), {}),
                            {.at = cell(kMiddle, 300), .name = "btnLanguage"});
    auto* label = button->getChildByName<CLabelTTF>(kLabelName);
    // Set only now because the callback needs the label, which exists once the button is built.
    button->setCallback(clickEvent([label, &languages] {
        // The word serves twice: parsed, it gives the language to change to, and as a key it gives
        // the button its new text.
        const std::string_view word = languages.updateLanguageType(languages.getCurLanguageType(), false);
        languages.changeLanguage(MoreLangueCtrl::parse(word));
        label->setLocalStringKey(word);
    }));
    // In front of the button, so that it also hears the drags that begin there.
    Node* handle = addChild(make<Node>());
    // Accepts a touch wherever it begins, so a drag need not start on the button to move it.
    handle->setTouchListener({.began = [](const Touch&) { return true; },
                              .moved = [button](const Touch& touch) { dragWithinWindow(button, touch.delta()); }});
}

} // namespace tunorra
