#pragma once

#include <functional>

#include "app/ui/Factory.h"
#include "data/AdTypes.h"
#include "engine/scene/Scene.h"

namespace tunorra {

// A dialog on a mask, "mBgLayer", that takes every touch. It holds the banner while it is in the scene.
class ModalDialog : public Layer {
public:
    void onEnter() override;

protected:
    explicit ModalDialog(SHOW_PAGE_ID page, int maskOpacity = 204);

    // Runs when the dialog first enters the scene. The banner's strip is added after it.
    virtual void initView() = 0;

    Sprite* mask() const { return mask_; }
    // The usual panel, centred at this share of the window's height. It does not pop in by itself.
    Node* addPanel(Size size, float heightShare = 0.6f);
    // For a dialog that finds it has nothing to show.
    void leaveUnseen();

private:
    Sprite* mask_;
    bool built_ = false;
};

// Grows the node from almost nothing, a little past its size and back, in 0.22 s.
void popIn(Node* node, std::function<void()> onShown = {});

// A cross, with a touch area `reach` times as large as its picture.
Handle<CSprite> closeButton(std::string_view picture, ClickCallback callback, float reach = 2,
                            EClickEffect effect = ClickEffectScaleSlight);

} // namespace tunorra
