#pragma once

#include <functional>
#include <string_view>

#include "app/ui/ModalDialog.h"

namespace tunorra {

class CLabelTTF;
class GuiProgressBar;
class MusicRecordTemplate;

// Fetches a song's audio behind a progress bar. The way back appears when that is slow or has failed.
class DownLoadLayers : public ModalDialog {
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view kName = "downLoad0";

    // Puts one over the running scene. At most one of the callbacks runs, and never from within this call.
    // `onFail` also stands for a player who gave up; after a failure the dialog stays until it is left.
    static void open(int songId, Callback onFinish, Callback onFail = {});

    DownLoadLayers(int songId, Callback onFinish, Callback onFail);

    void onExit() override;

private:
    void initView() override;
    void createLable();
    void startHttpLoad();
    void updateProgress(float percent);
    void showSlowHint();
    void onLoadSuccess(bool ok);
    void onCloseBtn();

    int id_;
    MusicRecordTemplate* record_;
    Callback finishCallBack_;
    Callback failCallBack_;
    // The preview that the dialog has paused.
    MusicRecordTemplate* lastPlayRecord_;
    bool lastWasPlaying_;

    CSprite* backBtn_ = nullptr;
    GuiProgressBar* progressBar_ = nullptr;
    Node* progressIcon_ = nullptr;
    CLabelTTF* loadingLabel_ = nullptr;
    CLabelTTF* failLabel_ = nullptr;
    CLabelTTF* slowLabel_ = nullptr;
};

} // namespace tunorra
