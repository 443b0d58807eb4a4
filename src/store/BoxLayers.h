#pragma once

#include "app/ui/ModalDialog.h"

namespace tunorra {

// The reward for a section's stars: a chest, and then coins and diamonds that a video doubles. The single
// reward is in the wallet from the start, so that nothing can forfeit it. The dialog removes itself.
class BoxLayers : public ModalDialog {
public:
    BoxLayers();

    void onEnter() override;
    void onExit() override;

private:
    void initView() override;
    void showChest();
    void openBox();
    void addButtons(Node* panel);
    bool acceptClick();
    void onDoubleBtn();
    void updataMoeny(int factor);

    bool clickable_ = false;
};

} // namespace tunorra
