#include "Fuzz.h"

#include "data/MusicRecordTemplate.h"

namespace tunorra {

// Whatever a damaged text gives is in range, and does not drift when it is saved and read again.
void fuzz(std::string_view input) {
    const MusicTemplate row(GCCsvPrase(), 0);
    MusicRecordTemplate record(row);
    record.readSavedText(input);
    assert(record.getCurStarCount() >= 0 && record.getCurStarCount() <= MusicRecordTemplate::kMaxStarCount);

    MusicRecordTemplate reread(row);
    reread.readSavedText(record.toSavedText());
    assert(reread.toSavedText() == record.toSavedText());
}

} // namespace tunorra
