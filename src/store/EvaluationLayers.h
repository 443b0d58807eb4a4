#pragma once

#include <functional>

#include "app/ui/ModalDialog.h"

namespace tunorra {

// Asks for one to five stars, and sends a player who gives four or five on to rate the game. Its owner
// removes it when the finish callback runs.
class EvaluationLayers : public ModalDialog {
public:
    EvaluationLayers();

    void setFinishCallback(std::function<void()> callback) { onFinished_ = std::move(callback); }

private:
    void initView() override;
    void addStars();
    void addCloseButton();
    void addRateButton();
    void onClickStarBtn(int stars);
    void onClickEvaluationBtn();
    void onCloseBtn();

    std::function<void()> onFinished_;
    int chosenStars_ = 0;
    Node* panel_ = nullptr;
    Node* rateButton_ = nullptr;
};

} // namespace tunorra
