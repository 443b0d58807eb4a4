#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ScrollView.h"

namespace tunorra {

class CSprite;

struct Tab {
    int tag;
    std::string_view name;
    std::string_view textKey;
};

// A row of tabs across the window. The selected one has a picture behind its text.
class TabStrip : public ScrollView {
public:
    struct Look {
        std::string picture;
        float height;
        float fontSize;
        // How much wider than its text a tab is.
        float padding;
    };

    TabStrip(Look look, std::function<void(int tag)> onTap);

    // At x = 0, until the tabs are lined up.
    CSprite* addTab(const Tab& tab);
    // One that stands alone, centred on `x`, and is tapped on its text only.
    void addTabAt(const Tab& tab, float x);
    // Puts the tabs side by side from `left`, and scrolls as near to `offset` as their width allows.
    void lineUp(float left, float offset);
    void select(int tag);

private:
    Look look_;
    std::function<void(int)> onTap_;
};

} // namespace tunorra
