#pragma once

#include "engine/scene/Sprite.h"

namespace tunorra {

class MusicRecordTemplate;

// What a row of a song list is built from: its size and the song it shows.
class BaseMusicSelectItem : public Sprite {
public:
    Size getItemSize() const { return itemSize_; }
    void setItemSize(Size size) { itemSize_ = size; }
    MusicRecordTemplate* getRecord() const { return record_; }
    void setRecord(MusicRecordTemplate* record) { record_ = record; }
    // A reused row overrides this to refresh its children.
    virtual void updateRecord(MusicRecordTemplate* record) { record_ = record; }

private:
    Size itemSize_;
    MusicRecordTemplate* record_ = nullptr;
};

} // namespace tunorra
