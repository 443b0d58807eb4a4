#pragma once

#include "engine/scene/Scene.h"

namespace tunorra {

class MusicRecordTemplate;

// Explains the game over the first play scene ever shown. It takes every touch until its button is tapped.
class NewGuideLayer : public Layer {
public:
    bool init() override;

private:
    void initView();
    void addGoButton(Node* mask);
    void closeEvent();

    const MusicRecordTemplate* song_ = nullptr;
};

} // namespace tunorra
