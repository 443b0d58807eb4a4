/*
 * Passes events on to two receivers. The sendEvent forms go to FireBaseCtrl, the track forms to
 * GameData. Those with a song meet in trackSongEvent, which takes the ID and name from the record,
 * while the others fill these places themselves.
 */
#include "app/Analytics.h"

#include "data/GameData.h"
#include "data/MusicRecordTemplate.h"
#include "platform/FireBaseCtrl.h"

namespace tunorra {
namespace {

constexpr auto kPageShow = "page_show";
constexpr auto kButtonClick = "button_click";
// Stands in the ID's place when an event concerns no song.
constexpr int kNoSong = -1;

} // namespace

void sendEvent(std::string_view name) { FireBaseCtrl::getInstance().listernEnvent(name); }

void sendEvent(std::string_view category, std::string_view action, std::string_view label) {
    FireBaseCtrl::getInstance().listernEnvent(category, action, label);
}

void trackPageShow(std::string_view page) {
    // The page is turned into a std::string explicitly, as a string_view does not convert by
    // itself.
    gameData().trck_event_Shushu(kPageShow, kNoSong, "null", std::string(page));
}

void trackPageShow(std::string_view page, const MusicRecordTemplate& song) { trackSongEvent(kPageShow, song, page); }

void trackButtonClick(std::string_view page, int buttonId) {
    gameData().trck_event_Shushu(kButtonClick, kNoSong, "", std::string(page), buttonId);
}

void trackButtonClick(std::string_view page, int buttonId, const MusicRecordTemplate& song) {
    trackSongEvent(kButtonClick, song, page, buttonId);
}

void trackSongEvent(const char* event, const MusicRecordTemplate& song, std::string_view value, int number) {
    gameData().trck_event_Shushu(event, song.getID(), song.getSongName(), std::string(value), number);
}

} // namespace tunorra
