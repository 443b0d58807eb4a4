/*
 * Supplies the shared state's local time, its switchable vibration and the splitting of quoted
 * text into pairs. The constructor hands the present day of the month to resetTime.
 */
#include "data/GameData.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/core/Parse.h"
#include "platform/EquipmentCtrl.h"

namespace tunorra {
namespace {

std::tm localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

GameData& GameData::getInstance() { return singleton<GameData>(); }

GameData::GameData() { resetTime(localTime().tm_mday); }

std::string GameData::getAppTipsTime() const { return fmt::format("{:%Y-%m-%d %H:%M:%S}", localTime()); }

void GameData::playShake(int milliseconds) const {
    if (isShakeEnable_) EquipmentCtrl::getInstance().doShake(milliseconds);
}

std::vector<CountoryCodeKey> GameData::splitStr(std::string_view text) {
    // Every second piece is quoted, save the last, whose quote was never closed.
    const auto pieces = split(text, "\"");
    std::vector<CountoryCodeKey> pairs;
    // The text {"a":"b","c":"d"} gives nine pieces, with keys at 1 and 5 and each value two
    // further on. The bound keeps the value from being the last piece.
    for (size_t key = 1; key + 3 < pieces.size(); key += 4) pairs.push_back({pieces[key], pieces[key + 2]});
    return pairs;
}

} // namespace tunorra
