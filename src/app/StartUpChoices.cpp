/*
 * Makes the start-up choices purely from the values passed in and stores nothing, so keeping the
 * chosen channel is up to the caller. The text parsed by networkCountryIn supplies one of the
 * countries that chooseCatalogue weighs against each other.
 */
#include "app/StartUpChoices.h"

#include <optional>

#include "app/MoreLangueCtrl.h"
#include "data/ChannelCtrl.h"
#include "data/GameData.h"

namespace tunorra {
namespace {

// One group under two names, so that analytics can tell a first start from the later ones.
constexpr auto kPlainChannelAtFirst = "defaultnew";
constexpr auto kPlainChannel = "default";

constexpr std::string_view kGeneral = "musiclist";
constexpr std::string_view kRestricted = "musiclist_ip";
constexpr std::string_view kSpanish = "musiclist_es";
constexpr std::string_view kPortuguese = "musiclist_pt";
constexpr std::string_view kRussian = "musiclist_ru";

bool isRestricted(std::string_view country) {
    return country == "HK" || country == "SG" || country == "GB" || country == "CN";
}

std::optional<std::string_view> catalogueOfCountry(std::string_view country) {
    if (country == "ES") return kSpanish;
    if (country == "PT" || country == "BR") return kPortuguese;
    if (country == "RU") return kRussian;
    return std::nullopt;
}

std::string_view catalogueOfLanguage(int code) {
    if (code == language::kSpanish) return kSpanish;
    if (code == language::kPortuguese) return kPortuguese;
    if (code == language::kRussian) return kRussian;
    return kGeneral;
}

} // namespace

std::string chooseChannel(const ChannelCtrl& channels, const std::string& saved, bool firstStart) {
    const bool known = channels.getChannelByName(saved) != nullptr;
    // Later starts never draw. A saved "defaultnew" turns into "default" here, and so does a name
    // that the table no longer has.
    if (!firstStart) return known && saved != kPlainChannelAtFirst ? saved : kPlainChannel;
    const ChannelTemplate* drawn = known ? nullptr : channels.getChannelIdByWeiht();
    // Nothing is drawn if the table already knows the saved name, and a draw can also come back
    // null. Both end in "defaultnew".
    return drawn ? drawn->getName() : kPlainChannelAtFirst;
}

std::string networkCountryIn(std::string_view netCode) {
    std::string country;
    for (const CountoryCodeKey& pair : GameData::splitStr(netCode)) {
        if (pair.key == "country") country = pair.value;
    }
    return country;
}

std::string_view chooseCatalogue(const Whereabouts& device) {
    // One match among the three is enough and outweighs the rest: a SIM from ES on a network in GB
    // gets the restricted catalogue.
    if (isRestricted(device.networkCountry) || isRestricted(device.simCountry) || isRestricted(device.localeCountry)) {
        return kRestricted;
    }
    if (const auto bySim = catalogueOfCountry(device.simCountry)) return *bySim;
    // The language counts only when the network's country is unknown. With a SIM from FR and
    // language 5, an empty network gives "musiclist_es", but a network in FR gives "musiclist".
    if (device.networkCountry.empty()) return catalogueOfLanguage(device.deviceLanguage);
    return catalogueOfCountry(device.networkCountry).value_or(kGeneral);
}

} // namespace tunorra
