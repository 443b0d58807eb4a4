#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace tunorra {

class SettingItem;

// The settings page. Its owner opens the language list and the rating prompt, through the two callbacks.
class ListSettingLayers : public Layer {
public:
    ListSettingLayers();

    bool init() override;

    void setLanguageCallback(std::function<void()> callback) { onLanguage_ = std::move(callback); }
    // For the rating row.
    void setHpCallback(std::function<void()> callback) { onRating_ = std::move(callback); }

private:
    void addRows(Node* list);
    void clickSoundBtn();
    void clickShakeBtn();
    void clickLanguageBtn();
    void clickScoreBtn();

    SettingItem* soundRow_ = nullptr;
    SettingItem* shakeRow_ = nullptr;
    std::function<void()> onLanguage_;
    std::function<void()> onRating_;
};

} // namespace tunorra
