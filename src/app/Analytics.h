#pragma once

#include <string_view>

// Short forms of the events that every screen sends.
namespace tunorra {

class MusicRecordTemplate;

// An event that is only a name.
void sendEvent(std::string_view name);
void sendEvent(std::string_view category, std::string_view action, std::string_view label);
// "page_show"
void trackPageShow(std::string_view page);
void trackPageShow(std::string_view page, const MusicRecordTemplate& song);
// "button_click"
void trackButtonClick(std::string_view page, int buttonId);
void trackButtonClick(std::string_view page, int buttonId, const MusicRecordTemplate& song);
// Any other event that carries a song's ID and name.
void trackSongEvent(const char* event, const MusicRecordTemplate& song, std::string_view value = "null",
                    int number = 0);

} // namespace tunorra
