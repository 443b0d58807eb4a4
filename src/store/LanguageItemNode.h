#pragma once

#include "app/MoreLangueCtrl.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace tunorra {

// A row of the language list: a language's name, and a tick if it is the current one. A tap switches to it.
class LanguageItemNode : public Sprite {
public:
    // Fails without the row's picture.
    bool init() override;

    void updateView(const LanguageEntry& entry);
    int getLanguageTypes() const { return language_; }

private:
    bool isCurrent() const { return language_ == MoreLangueCtrl::getInstance().getCurLanguageType(); }
    void onUpdataLanguage();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);

    int language_ = language::kEnglish;
    Label* nameLabel_ = nullptr;
    Sprite* tick_ = nullptr;
    bool moved_ = true;
    // In world coordinates: in its own, a row that scrolls along with the finger would see no drag.
    Vec2 startPoint_;
};

} // namespace tunorra
