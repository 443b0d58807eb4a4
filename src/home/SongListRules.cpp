/*
 * Decides which records belong in a song list and at what scroll offset the list opens, without
 * keeping state.
 */
#include "home/SongListRules.h"

#include <algorithm>

#include "data/MusicRecordTemplate.h"

namespace tunorra {

using enum LIST_MUSIC_TYPE;

// Relies on the enum's order: what lies from Popular to Japan counts as a section.
bool isSection(LIST_MUSIC_TYPE type) { return type >= Popular && type <= Japan; }

bool isListed(const MusicRecordTemplate& record, LIST_MUSIC_TYPE type) {
    if (isSection(type)) return record.getItemType() != ItemType::FirstGame;
    if (!record.isRegular() || record.getRemmendType() != RemmendType::Listed) return false;
    const bool completed = record.getCurStarCount() >= 3;
    switch (type) {
    case New: return record.getSongType() == SongType::New;
    case Hot: return record.getSongType() == SongType::Hot;
    case Collected:
    case Favorites: return record.getCollectionType();
    case Completed: return !record.isLocked() && completed;
    case Undone: return !record.isLocked() && !completed;
    case Unlocked: return !record.isLocked();
    case All: return true;
    default: return false;
    }
}

float openingOffset(const ListOpening& list) {
    const float top = list.viewHeight - list.contentHeight;
    if (list.type == Completed || list.type == All || list.type == Favorites || list.type == Undone) return top;
    const float remembered = list.remembered < HomeState::kNoListPos ? list.remembered : top;
    // With a view of 1000 and content of 3000, top is -2000. An anchor at 500 gives -2000 + 500 -
    // 162 = -1662, which puts that row's bottom 162 below the view's top.
    const float wanted = list.anchorBottom ? top + *list.anchorBottom - kHeaderRowHeight : remembered;
    // Content shorter than the view makes top positive; the max then keeps the bounds in order and
    // the rows at the top.
    return std::clamp(wanted, top, std::max(top, 0.0f));
}

} // namespace tunorra
