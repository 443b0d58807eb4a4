#pragma once

#include <functional>

#include "app/ui/ClickGate.h"
#include "app/ui/ModalDialog.h"

namespace tunorra {

class MusicRecordTemplate;
class ProgressTimer;

// The offer to go on after the last life, for a rewarded video: a button where the run failed, with a ring
// that runs out. One of the two callbacks runs, once, and the offer then removes itself.
class NewReliveLayer : public ModalDialog {
public:
    // How far the song has got, in percent.
    explicit NewReliveLayer(float percent);

    void setConfirmCallback(std::function<void()> callback) { confirmCallback_ = std::move(callback); }
    void setDismissCallback(std::function<void()> callback) { dismissCallback_ = std::move(callback); }

private:
    static constexpr float kTotalTime = 5;

    void initView() override;
    void tryInterstitial();
    void callFullAdsCallBack() { ready_ = true; }
    void addButton();
    void startCountdown();
    void updateProgress(float dt);
    void onClickBtn();
    void revive();

    float percentBar_;
    const MusicRecordTemplate* startRecord_;
    float leftTime_ = kTotalTime;
    bool ready_ = true; // false while an interstitial is up
    bool closed_ = false;
    ClickGate clickable_;
    ProgressTimer* progressRing_ = nullptr;
    std::function<void()> confirmCallback_;
    std::function<void()> dismissCallback_;
};

} // namespace tunorra
