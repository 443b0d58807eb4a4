/*
 * Gives dialogs their mask and banner in the constructor, and their content on first entering the
 * scene.
 */
#include "app/ui/ModalDialog.h"

#include <utility>

#include "app/ui/Advertisements.h"
#include "app/ui/Layout.h"
#include "engine/actions/Actions.h"

namespace tunorra {

ModalDialog::ModalDialog(SHOW_PAGE_ID page, int maskOpacity) : mask_(addBlockingMask(this, maskOpacity)) {
    requestBanner(this, page);
}

void ModalDialog::onEnter() {
    Layer::onEnter();
    // A dialog that enters the scene again keeps the content it has.
    if (std::exchange(built_, true)) return;
    // Called from here because a constructor could not reach the subclass's version.
    initView();
    createBannerBg(this);
}

Node* ModalDialog::addPanel(Size size, float heightShare) {
    return place(this, stretchedPicture("bg/bg9Mask.png", size), {.at = inWindow(0.5f, heightShare)});
}

void ModalDialog::leaveUnseen() {
    setVisible(false);
    // The removal is left to an action, so the dialog is not taken out in the middle of
    // initView().
    run(removeSelf());
}

void popIn(Node* node, std::function<void()> onShown) {
    node->setScale(0.01f);
    // Ends at scale 1, whatever the node had before.
    Action growth = sequence(scaleTo(0.15f, 1.05f), scaleTo(0.07f, 1));
    node->run(onShown ? sequence(std::move(growth), call(std::move(onShown))) : std::move(growth));
}

Handle<CSprite> closeButton(std::string_view picture, ClickCallback callback, float reach, EClickEffect effect) {
    auto button = CreateCbSprite(picture, std::move(callback), effect);
    button->setTouchAreaSizeScale(reach);
    return button;
}

} // namespace tunorra
