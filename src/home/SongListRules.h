#pragma once

#include <optional>

#include "data/HomeState.h"

// Which rows a song list has, and where it opens.
namespace tunorra {

inline constexpr float kHeaderRowHeight = 162;
inline constexpr float kSongRowHeight = 164;

// The home page has one list of the whole catalogue; its type only says which section is being looked at.
bool isSection(LIST_MUSIC_TYPE type);
bool isListed(const MusicRecordTemplate& record, LIST_MUSIC_TYPE type);

struct ListOpening {
    LIST_MUSIC_TYPE type;
    float viewHeight;
    float contentHeight;
    float remembered = HomeState::kNoListPos;
    // From the top of the content to the bottom of a row that is to come first.
    std::optional<float> anchorBottom = {};
};

// The content offset, which never lies beyond an end of the list.
float openingOffset(const ListOpening& list);

} // namespace tunorra
