/*
 * Keeps the home page's last position, list offsets and current preview in memory.
 */
#include "data/HomeState.h"

#include "data/MusicRecordTemplate.h"

namespace tunorra {

void HomeState::setLastHomeData(std::string btnName, int sceneType, int topTag, int homeTag, int songTag,
                                float contentPosX) {
    lastBtnName_ = std::move(btnName);
    lastSceneType_ = sceneType;
    lastTopTag_ = topTag;
    lastHomeTag_ = homeTag;
    lastSongTag_ = songTag;
    lastContentPosX_ = contentPosX;
}

float HomeState::getHomeListPos(LIST_MUSIC_TYPE kind) const {
    const auto found = listPositions_.find(kind);
    return found != listPositions_.end() ? found->second : kNoListPos;
}

void HomeState::setCurIsPlayRecord(MusicRecordTemplate* record) {
    // The old mark is cleared before its pointer is lost. Replacing one record directly by another
    // leaves the earlier mark as it was.
    if (!record && curIsPlayRecord_) curIsPlayRecord_->setCurIsPlaying(false);
    curIsPlayRecord_ = record;
}

} // namespace tunorra
