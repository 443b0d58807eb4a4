#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace tunorra {

// The list in which the player picks the language. Its owner removes it when the close callback runs.
class ListLanguageLayers : public Layer {
public:
    bool init() override;

    void setCloseCallBack(std::function<void()> callback) { onClose_ = std::move(callback); }

private:
    void addTitle();
    void addList();
    void onCloseBtn();

    std::function<void()> onClose_;
};

} // namespace tunorra
