#pragma once

#include "app/ui/ModalDialog.h"

namespace tunorra {

class Label;

// The dialog that gives a diamond for a rewarded video, a few times a day.
class GetDiamondByAdLayers : public ModalDialog {
public:
    // Puts one over the running scene.
    static void open();

    GetDiamondByAdLayers();

private:
    void initView() override;
    void addVideoButton();
    void onClickAdBtn();
    void onVideoWatched();
    void updatePlayAdGetDiamontCount();

    Node* panel_ = nullptr;
    Label* videosLeft_ = nullptr;
    bool clickable_ = true;
};

} // namespace tunorra
