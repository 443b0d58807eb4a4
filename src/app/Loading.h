#pragma once

#include <functional>
#include <vector>

#include "app/CSceneEx.h"

namespace tunorra {

class CLabelTTF;
class ProgressTimer;

// The first scene. It waits a little for the catalogue update, loads one thing a frame while its ring
// fills, and then leaves for the home scene or, on a first run, for the first song.
class Loading : public CSceneEx {
public:
    void onEnter() override;
    void onExit() override;

private:
    void initView();
    void buildScreen();
    void loadStepsCallBack();
    void startCatalogueUpdate();
    void stopWaiting();

    void updateProgress(float dt);
    void waitForUpdate(float dt);
    void loadFile();
    void setExcelList();

    static void preloadPlay();
    void startGame();
    void addFirstBegin();

    std::vector<std::function<void()>> loadSteps_;
    std::size_t loadIndex_ = 0;
    bool isLoadFinished_ = false;
    // In halves of a per cent.
    int progressCount_ = 0;
    bool isWaitUpdate_ = true;
    float waitTime_ = 5;
    float dotTime_ = 0.5f;
    int dotIndex_ = 0;

    CLabelTTF* loadingLabel_ = nullptr;
    CLabelTTF* percentLabel_ = nullptr;
    ProgressTimer* progressTimer_ = nullptr;
};

} // namespace tunorra
