#include "Fuzz.h"

#include <cmath>

#include "data/Beatmap.h"
#include "data/Codecs.h"

namespace tunorra {
namespace {

// The tile field sizes its rows and times its scrolling by these.
void checkNote(const MusicsDataTemplate& note) {
    assert(!note.getNoteStr().empty());
    assert(note.getNoteBeats() >= 0);
    assert(note.getPieceLength() >= 0 && note.getPieceLength() <= MusicsDataTemplate::kMaxPieceLength);
    assert(note.getTransmitTime() >= 0 && std::isfinite(note.getTransmitTime()));
}

void checkBeatmap(std::string_view text) {
    for (const auto& track : readBeatmap(text)) {
        for (const auto& phase : track.datas) {
            for (const auto& note : phase.first) checkNote(note);
        }
    }
}

} // namespace

// Both forms, because the fuzzer's mutations know digits and words only in the plain one.
void fuzz(std::string_view input) {
    checkBeatmap(input);
    checkBeatmap(vandParseFlie(std::string(input)));
}

} // namespace tunorra
