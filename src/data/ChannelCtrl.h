#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GCCsvPrase.h"

namespace tunorra {

// An A/B group that a player can be put in.
struct ChannelTemplate {
    const std::string& getName() const { return name; }

    int index = 0; // its position in the table, as the file claims it
    std::string name;
    int percent = 0; // a weight; the weights need not add up to 100
};

// Every lookup yields null when the table is empty.
class ChannelCtrl {
public:
    static constexpr size_t kMaxChannels = 9;

    static ChannelCtrl& getInstance();
    // Reads the packaged table.
    ChannelCtrl();
    explicit ChannelCtrl(const GCCsvPrase& table) { initData(table); }

    // Null when there is none. "default" is an older name of "defaultnew".
    const ChannelTemplate* getChannelByName(std::string_view name) const;
    // A random channel, in proportion to the weights.
    const ChannelTemplate* getChannelIdByWeiht() const;
    // Its share of the total weight. Negative weights count in the total, so it can exceed 1.
    float getChannelPercent(const ChannelTemplate* channel) const;
    // The channel after or before this one, round the table; the first for null.
    const ChannelTemplate* updataChannelData(const ChannelTemplate* channel, bool next) const;

private:
    void initData(const GCCsvPrase& table);
    int channelCount() const { return static_cast<int>(chanelList_.size()); }
    const ChannelTemplate* atOrFirst(int position) const;

    std::vector<ChannelTemplate> chanelList_;
    int allWeight_ = 0;
};

} // namespace tunorra
