#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace tunorra {

// Analytics events for Firebase. An event that the Java side cannot take is lost.
class FireBaseCtrl {
public:
    using Text = std::string_view;

    static FireBaseCtrl& getInstance() { return singleton<FireBaseCtrl>(); }

    void listernEnvent(Text event);
    void listernEnvent(Text category, Text action, Text label);
    // Revenue, with three texts that describe the advertisement.
    void listernEnvent(Text event, Text first, Text second, Text third, double revenue);
};

} // namespace tunorra
