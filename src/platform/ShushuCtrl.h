#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace tunorra {

// Analytics events for ThinkingData. An event that the Java side cannot take is lost.
class ShushuCtrl {
public:
    using Text = std::string_view;

    static ShushuCtrl& getInstance() { return singleton<ShushuCtrl>(); }

    void initData(Text localTime, Text channelAndVersion, bool firstGame);

    void listernEnvent(Text event, Text property, Text value);
    // Without this one a literal would be sent as a bool.
    void listernEnvent(Text event, Text property, const char* value) { listernEnvent(event, property, Text(value)); }
    void listernEnvent(Text event, Text property, int value);
    void listernEnvent(Text event, Text property, double value);
    void listernEnvent(Text event, Text property, bool value);
    // An advertisement's progress.
    void listernEnvent(Text event, Text placement, Text value, int trackA, int trackB);
    // A page or a song.
    void listernEnvent(Text event, Text first, Text second, int third, int fourth, float fifth, float sixth);
    // Revenue, with three texts that describe the advertisement.
    void listernEnvent(Text event, Text first, Text second, Text third, double revenue);
};

} // namespace tunorra
