/*
 * Builds the scrolling settings page and answers its taps. Sound and vibration are switched on the
 * spot, through the row kept for each, while the language and rating rows only pass the tap on to
 * the owner's callbacks. The content gets its size and its rows before the list is scrolled to the
 * top.
 */
#include "store/ListSettingLayers.h"

#include "app/ui/Kit.h"
#include "platform/EquipmentCtrl.h"
#include "store/SettingItem.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr float kRowStep = 122;
constexpr int kRows = 5;
// For 5 rows this is 5.5 * 122 + 10 = 681, which leaves 71 above the position of the top row.
constexpr float kContentHeight = (kRows + 0.5f) * kRowStep + 10;
constexpr float kTopMargin = 80;
constexpr float kBottomMargin = 350;
// Between the panel's edge and the list, above and below.
constexpr float kListPadding = 20;
constexpr float kFontSize = 36;

} // namespace

ListSettingLayers::ListSettingLayers() { trackPageShow("setting"); }

bool ListSettingLayers::init() {
    const float panelHeight = height() - kTopMargin - kBottomMargin - topInset();
    addListPanel(this, kBottomMargin, panelHeight);
    ScrollView* list = addScrollList(this, kBottomMargin + kListPadding, panelHeight - 2 * kListPadding);
    list->getContainer()->setContentSize({width(), kContentHeight});
    addRows(list->getContainer());
    list->scrollToTop();
    return true;
}

void ListSettingLayers::addRows(Node* list) {
    using enum SETTING_ITEM_TYPE;
    // Starts one step above the top row, since addRow steps down before it places: from 732 the
    // rows land at 610, 488, 366, 244 and 122. One row more without a higher kRows would land at
    // 0.
    float y = (kRows + 1) * kRowStep;
    const auto addRow = [&](SETTING_ITEM_TYPE type, const Handle<CLabelTTF>& title, ClickCallback onClick) {
        y -= kRowStep;
        return place(list, make<SettingItem>(type, title, std::move(onClick)), {.at = {width() / 2, y}});
    };
    soundRow_ = addRow(Sound, languageLabel("setting_sound_Key", kFontSize), [this] { clickSoundBtn(); });
    shakeRow_ = addRow(Vibration, languageLabel("shake_Key", kFontSize), [this] { clickShakeBtn(); });
    addRow(Language, languageLabel("language_Key", kFontSize), [this] { clickLanguageBtn(); });
    addRow(Rating, languageLabel("setting_rating_Key", kFontSize), [this] { clickScoreBtn(); });
    // Has no callback, as the row only shows the name and the version.
    Node* titleRow = addRow(Title, plainLabel("Tunorra", kFontSize), {});
    place(titleRow, plainLabel(EquipmentCtrl::getInstance().getVersionName(), 30),
          {.at = within(titleRow, 0.8f, 0.5f)});
}

void ListSettingLayers::clickSoundBtn() {
    playClick();
    soundRow_->updateSound();
}

void ListSettingLayers::clickShakeBtn() {
    playClick();
    shakeRow_->updateShake();
}

void ListSettingLayers::clickLanguageBtn() {
    if (onLanguage_) onLanguage_();
    playClick();
}

void ListSettingLayers::clickScoreBtn() {
    // Without a callback the tap makes no sound either, unlike on the language row.
    if (!onRating_) return;
    onRating_();
    playClick();
}

} // namespace tunorra
