/*
 * Holds the A/B groups of a table and finds one by name, by weighted chance or by stepping round
 * the list. The constructors fill the list and the total weight through initData, and the lookups
 * only read them. The pointers they return lead into the list, which no later call changes, so
 * they last as long as this object.
 */
#include "data/ChannelCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "platform/EquipmentCtrl.h"

namespace tunorra {
namespace {

enum Column { kIndex = 0, kName = 3, kWeight = 4 };

} // namespace

ChannelCtrl& ChannelCtrl::getInstance() { return singleton<ChannelCtrl>(); }

ChannelCtrl::ChannelCtrl() {
    GCCsvPrase table;
    table.openAndResolveFile("excleFile/channellist.csv");
    initData(table);
}

void ChannelCtrl::initData(const GCCsvPrase& table) {
    // A double, so that large weights cannot overflow while they are added; the sum is brought
    // into the range of int at the end.
    double allWeight = 0;
    // Row 0 is the header.
    for (size_t row = 1; row < table.rows.size(); ++row) {
        if (chanelList_.size() == kMaxChannels) {
            logError("the channel table holds {} channels; the rest are skipped", kMaxChannels);
            break;
        }
        const ChannelTemplate channel{toInt(table.getData(row, kIndex)), table.getData(row, kName),
                                      toInt(table.getData(row, kWeight))};
        EquipmentCtrl::getInstance().debugLog("ChannelLOG",
                                              fmt::format("channel_{}_{}", channel.name, channel.percent));
        allWeight += channel.percent;
        chanelList_.push_back(channel);
    }
    allWeight_ = saturateToInt(allWeight);
}

const ChannelTemplate* ChannelCtrl::getChannelByName(std::string_view name) const {
    const auto found = std::ranges::find(chanelList_, name == "default" ? "defaultnew" : name, &ChannelTemplate::name);
    return found != chanelList_.end() ? &*found : nullptr;
}

const ChannelTemplate* ChannelCtrl::getChannelIdByWeiht() const {
    // A negative total would give the draw a reversed range.
    if (allWeight_ < 0) return atOrFirst(0);
    // The total itself can be drawn too, and goes to the first channel.
    int draw = randomInt(0, allWeight_);
    for (const auto& channel : chanelList_) {
        // With weights 50, 30 and 20, a draw of 60 passes the first channel, becomes 10 and picks
        // the second. A draw of 100 passes all three and leaves the loop.
        if (draw < channel.percent) return &channel;
        // A negative weight must not raise the draw. Its channel is never picked, because the draw
        // stays at 0 or above.
        draw -= std::max(channel.percent, 0);
    }
    return atOrFirst(0);
}

float ChannelCtrl::getChannelPercent(const ChannelTemplate* channel) const {
    return channel && allWeight_ > 0 ? static_cast<float>(channel->percent) / static_cast<float>(allWeight_) : 0;
}

const ChannelTemplate* ChannelCtrl::updataChannelData(const ChannelTemplate* channel, bool next) const {
    if (!channel) return atOrFirst(0);
    // The steps go by the index that the file claims, which may not be the real position. With
    // three channels, 2 is followed by 0 and 0 preceded by 2; an index of 7 leads back to 6, which
    // atOrFirst turns into the first.
    const int last = channelCount() - 1;
    if (next) return atOrFirst(channel->index < last ? channel->index + 1 : 0);
    return atOrFirst(channel->index > 0 ? channel->index - 1 : last);
}

const ChannelTemplate* ChannelCtrl::atOrFirst(int position) const {
    if (chanelList_.empty()) return nullptr;
    return &chanelList_[position >= 0 && position < channelCount() ? position : 0];
}

} // namespace tunorra
