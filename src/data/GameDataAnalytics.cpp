/*
 * Sends game events and advertisement revenue to Firebase and ThinkingData, with revenue also
 * going to AppsFlyer. The trck_event functions shape one event for both services. updataADLvInfo
 * books one impression: it turns down implausible amounts, reports the rest, and feeds two
 * threshold sums and a running total. Those sums and the highest tier reached are kept through
 * GameData's getters and setters, so one booking builds on those before it.
 */
#include "data/GameData.h"

#include <cmath>

#include <fmt/format.h>

#include "data/TaiChiCtrl.h"
#include "engine/services/Java.h"
#include "platform/EquipmentCtrl.h"
#include "platform/FireBaseCtrl.h"
#include "platform/JavaClasses.h"
#include "platform/ShushuCtrl.h"

namespace tunorra {
namespace {

// No single impression earns this many dollars.
constexpr double kImplausibleRevenue = 4;

FireBaseCtrl& firebase() { return FireBaseCtrl::getInstance(); }
ShushuCtrl& thinkingData() { return ShushuCtrl::getInstance(); }

// Keeps a joined event name from having an empty part: name "x" with no key and value "y" gives
// "x_null_y".
std::string orNull(const std::string& text) { return text.empty() ? "null" : text; }

template <class T>
void debugLine(std::string_view tag, const T& value) {
    if (gameData().getIsOpenDebug()) EquipmentCtrl::getInstance().debugLog(tag, value);
}

// Tier 3 gives "AdLTV_OneDay_Top30Percent". The long long factor keeps the product from
// overflowing int.
std::string tierEvent(int tier) { return fmt::format("AdLTV_OneDay_Top{}Percent", tier * 10LL); }

void reportImplausible(double revenue) {
    // Firebase gets the amount inside the event name, with six decimals: 5 becomes
    // "tachi_error_value_5.000000".
    firebase().listernEnvent(fmt::format("tachi_error_value_{:f}", revenue));
    thinkingData().listernEnvent("tachi_error", "value", revenue);
    debugLine("Revenue_error_event", revenue);
}

// The advertisement that every revenue event of one booking describes.
struct Impression {
    void report(double revenue) const {
        firebase().listernEnvent("Ad_Impression_Revenue", first, second, third, revenue);
        firebase().listernEnvent("ad_impression", first, second, third, revenue);
        callJava(javaClass::kAppsFlyer, "logEvent", std::string_view("Ad_Impression_Revenue"), revenue);
    }

    void reportTotal(const std::string& event, double total) const {
        thinkingData().listernEnvent(event, first, second, third, total);
        firebase().listernEnvent(event, first, second, third, total);
    }

    // Reports an accumulator that has reached its threshold. Gives what is left in it.
    double drain(double sum, float threshold, const std::string& label) const {
        // The whole sum is reported and cleared, not just the threshold's worth: 0.009 plus 0.004
        // reports 0.013 and leaves 0. Below the threshold the sum is handed back for the caller to
        // store.
        if (sum < threshold) return sum;
        const std::string event = "total_ads_revenue_" + label;
        reportTotal(event, sum);
        debugLine("Revenue_" + label + "_event", event);
        debugLine("Revenue_" + label, sum);
        return 0;
    }

    // These views borrow the caller's strings, so an Impression must not outlive them.
    std::string_view first;
    std::string_view second;
    std::string_view third;
};

} // namespace

void GameData::trck_event_string(const char* name, const std::string& key, const std::string& value) const {
    // A null name cannot be formatted, so a fixed event that names this function goes out instead.
    if (!name) return firebase().listernEnvent("trck_event_string_File");
    firebase().listernEnvent(fmt::format("{}_{}_{}", name, orNull(key), orNull(value)));
    // ThinkingData takes key and value as separate fields, so empty ones are passed on unchanged.
    thinkingData().listernEnvent(name, key, value);
}

void GameData::trck_event_bool(const char* name, const std::string& key, bool value) const {
    if (!name) return firebase().listernEnvent("trck_event_bool_File");
    // The d format writes the flag as 1 or 0, as in "adi_isready_value_1".
    firebase().listernEnvent(fmt::format("{}_{}_{:d}", name, key, value));
    thinkingData().listernEnvent(name, key, value);
}

void GameData::trck_event_Shushu(const char* name, int a, const std::string& key, const std::string& value, int b,
                                 float c, float d) const {
    if (!name) return firebase().listernEnvent("trck_event_Shushu_File");
    // Firebase gets the bare name here; the parameters go to ThinkingData alone.
    firebase().listernEnvent(name);
    thinkingData().listernEnvent(name, key, orNull(value), a, b, c, d);
}

void GameData::trck_event_Ad(const char* name, const std::string& placement, int a, int b,
                             const std::string& value) const {
    if (!name) return firebase().listernEnvent("trck_event_Ad_File");
    firebase().listernEnvent(name);
    thinkingData().listernEnvent(name, placement, value, a, b);
}

void GameData::updataADLvInfo(const std::string& adText1, const std::string& adText2, const std::string& adText3,
                              const std::string& countryCode, double revenue) {
    if (openMaxAdRevenue_) {
        // Added before the plausibility check, so the raised amount is the one tested and booked.
        revenue += maxAddVlue_;
        debugLine("Revenue_Error_value", fmt::format("add revenue value : 5.0 ,resulte=={:f}", revenue));
    }
    debugLine("Revenue_everyOne", revenue);
    // NaN compares false with the limit, so it needs its own test. Returning here keeps a bad
    // amount out of the stored sums, where a NaN would spoil each later addition. Exactly 4 is
    // turned down too.
    if (!std::isfinite(revenue) || revenue >= kImplausibleRevenue) return reportImplausible(revenue);

    const Impression impression{adText1, adText2, adText3};
    impression.report(revenue);
    // The two sums run independently: from empty, a revenue of 0.03 is reported and cleared here,
    // while the next line keeps it until 0.05 is reached.
    setADLvOneDayOO1(impression.drain(getADLvOneDayOO1() + revenue, 0.01f, "001"));
    setADLvOneDayOO5(impression.drain(getADLvOneDayOO5() + revenue, 0.05f, "005"));

    const double total = getADLvOneDayAll() + revenue;
    // A tier is reported when the total first climbs past the stored one. A jump from tier 1 to
    // tier 3 sends tier 3 and skips tier 2.
    if (const int tier = TaiChiCtrl::getInstance().getPercentByCtry(countryCode, total); tier > getADLvOneTopIndex()) {
        setADLvOneTopIndex(tier);
        impression.reportTotal(tierEvent(tier), total);
        debugLine("Revenue_TopPercent_event", tierEvent(tier));
    }
    debugLine("Revenue_all", total);
    debugLine("Revenue_Top_Percent", tierEvent(getADLvOneTopIndex()));
    // Unlike the two sums above, the total is not cleared after a report, since the tier depends
    // on the whole amount.
    setADLvOneDayAll(total);
}

} // namespace tunorra
