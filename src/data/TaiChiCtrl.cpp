/*
 * Turns a country and a revenue total into a tier number. The constructor parses a JSON object of
 * countries and their threshold lists into a map, and a lookup scans one country's list in its
 * stored order. A text that is not an object leaves the map empty, so that lookups give 0.
 */
#include "data/TaiChiCtrl.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/GameData.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "platform/EquipmentCtrl.h"

namespace tunorra {
namespace {

// An element that is not a number keeps its place, so that the later tiers keep theirs.
constexpr double kNeverReached = std::numeric_limits<double>::infinity();

void debugLog(std::string_view text) { EquipmentCtrl::getInstance().debugLog("Revenue_getPercentByCtry", text); }

} // namespace

TaiChiCtrl& TaiChiCtrl::getInstance() { return singleton<TaiChiCtrl>(); }

TaiChiCtrl::TaiChiCtrl() : TaiChiCtrl(files::read("localFile/Taichi.json").value_or("")) {}

TaiChiCtrl::TaiChiCtrl(std::string_view text) {
    const json::Document document = json::parse(text);
    if (!document.IsObject()) return;
    for (const auto& country : document.GetObject()) {
        std::vector<double> tiers;
        for (const auto& tier : json::elements(country.value)) tiers.push_back(json::number(tier, kNeverReached));
        thresholds_.emplace(json::text(country.name), std::move(tiers));
    }
}

int TaiChiCtrl::getPercentByCtry(const std::string& country, double total) const {
    const auto found = thresholds_.find(country);
    if (found == thresholds_.end()) {
        debugLog("this city is null in TaiChi.json");
        return 0;
    }
    const auto& tiers = found->second;
    // The first match wins, not the highest, so the order of the list decides: with 50, 20, 10 a
    // total of 25 passes over 50 and gives tier 2, but with 10, 20, 50 it gives 1.
    const auto reached = std::ranges::find_if(tiers, [&](double threshold) { return total >= threshold; });
    const int tier = reached != tiers.end() ? static_cast<int>(reached - tiers.begin()) + 1 : 0;
    if (gameData().getIsOpenDebug()) {
        if (tier > 0) debugLog(fmt::format(" :: {:f}", *reached));
        debugLog(fmt::format(" :: {}", tier));
    }
    return tier;
}

} // namespace tunorra
