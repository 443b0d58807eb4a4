#pragma once

#include <string>
#include <string_view>

// What every start decides about the player: the A/B channel and the song catalogue.
namespace tunorra {

class ChannelCtrl;

// The channel is drawn at the first start, and kept for as long as the table has it.
std::string chooseChannel(const ChannelCtrl& channels, const std::string& saved, bool firstStart);

// Where the device seems to be. A country is two capital letters, or empty when unknown.
struct Whereabouts {
    std::string networkCountry = {};
    std::string simCountry = {};
    std::string localeCountry = {};
    int deviceLanguage = 0;
};

// The last "country" that the network-information text names.
std::string networkCountryIn(std::string_view netCode);
// The catalogue's name, without ".csv".
std::string_view chooseCatalogue(const Whereabouts& device);

} // namespace tunorra
