/*
 * Collects a star rating and passes high ones on to the platform's rating call. A tap on a star
 * stores the choice, repaints the row and reveals the rate button, which starts out hidden. That
 * button and the delayed cross both end in onCloseBtn, which hands control back to the owner
 * through the finish callback.
 */
#include "store/EvaluationLayers.h"

#include <utility>

#include "app/ui/Kit.h"
#include "data/GameData.h"
#include "platform/EquipmentCtrl.h"
#include "store/StoreWidgets.h"

namespace tunorra {
namespace {

constexpr std::string_view kRateKey = "rate_button_Key";
constexpr std::string_view kLitStar = "layers/StarPf1.png";
constexpr std::string_view kUnlitStar = "layers/StarPf2.png";
constexpr int kStars = 5;
constexpr int kFewestStarsToRate = 4;
constexpr float kSecondsBeforeClosing = 2.9f;

// The flag is set whatever comes of doRate, since no result is looked at.
void onGooglePlayCallback() {
    EquipmentCtrl::getInstance().doRate();
    gameData().setIsHaveShwoPFLyaer(true);
}

} // namespace

EvaluationLayers::EvaluationLayers() : ModalDialog(SHOW_PAGE_ID::Rating) { trackPageShow("rate"); }

void EvaluationLayers::initView() {
    panel_ = addPanel(kDialogSize);
    panel_->setName("mBg");
    panel_->setScale(0);
    // Grows from nothing to 1.1 and settles at 1, in 0.2 seconds altogether.
    panel_->run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
    addDialogTitle(panel_, kRateKey)->setLocalZOrder(10);
    place(panel_, boldLanguageLabel("thank_for_title_Key", 36),
          {.at = within(panel_, 0.5f, 0.8f) - Vec2{0, 70},
           .z = 10,
           .anchor = anchor::kTop,
           .name = "psLabel",
           .color = Color{190, 110, 255}})
        ->shrinkToWidth(0.9f * panel_->width());
    addStars();
    addCloseButton();
    addRateButton();
}

void EvaluationLayers::addStars() {
    // The number of stars doubles as the tag by which onClickStarBtn finds the sprite. Star 3 is
    // in the middle; stars 1 and 5 are 210 to either side.
    for (int stars = 1; stars <= kStars; ++stars) {
        place(panel_,
              CreateCbSprite(
                  kUnlitStar, [this, stars] { onClickStarBtn(stars); }, ClickEffectScaleSlight),
              {.at = centre(panel_) + Vec2{105 * static_cast<float>(stars - 3), -65}, .tag = stars});
    }
}

void EvaluationLayers::addCloseButton() {
    Node* cross = place(panel_,
                        closeButton(
                            kCrossPicture, [this] { onCloseBtn(); }, 1.25f),
                        {.at = crossPosition(panel_), .z = 10, .opacity = 0, .visible = false});
    // The cross stays out of reach at first, so the rating cannot be skipped at once. It is both
    // invisible and at opacity 0, hence the two steps to show it.
    run(sequence(delay(kSecondsBeforeClosing), call([cross] {
                     cross->setVisible(true);
                     cross->run(fadeIn(0.1f));
                 })));
}

void EvaluationLayers::addRateButton() {
    rateButton_ = place(panel_,
                        enlargedButton(
                            "btn/startBtn2.png", 2, [this] { onClickEvaluationBtn(); }, ClickEffectScaleSlight),
                        {.at = underPanel(panel_), .z = 10, .name = "mEvaluationBtn", .visible = false});
    Node* label = place(rateButton_, boldLanguageLabel(kRateKey, 57),
                        {.at = centre(rateButton_), .z = 10, .name = "mEvaluationBtnLabel"});
    // On a button 400 wide, a label of 350 keeps scale 1, as it is below 360. One of 500 gets 0.85
    // * 400 / 500 = 0.68 and ends up 340 wide.
    layOutInEveryLanguage(label, [label, room = rateButton_->width()] {
        label->setScale(label->width() < 0.9f * room ? 1 : 0.85f * room / label->width());
    });
}

// Can be called repeatedly, and a later tap may lower the rating: after 5 and then 3, stars 4 and
// 5 go dark again.
void EvaluationLayers::onClickStarBtn(int stars) {
    chosenStars_ = stars;
    rateButton_->setVisible(true);
    for (int tag = 1; tag <= kStars; ++tag)
        setPicture(panel_->getChildByTag<Sprite>(tag), tag <= stars ? kLitStar : kUnlitStar);
}

void EvaluationLayers::onClickEvaluationBtn() {
    playClick();
    panel_->setVisible(false);
    // A rating of 1 to 3 skips the rating call and just closes. A star must have been tapped by
    // now, because the button is hidden until then.
    if (chosenStars_ >= kFewestStarsToRate) onGooglePlayCallback();
    onCloseBtn();
}

void EvaluationLayers::onCloseBtn() {
    // The callback is moved out before it runs. A second close finds it empty and does nothing,
    // and the local copy lives on if the callback destroys this dialog.
    if (const auto callback = std::exchange(onFinished_, {})) callback();
}

} // namespace tunorra
