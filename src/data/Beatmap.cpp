/*
 * Turns a beatmap's JSON text into tracks of notes. A track's tempo is read first, because each
 * note cut from the comma-separated texts of its phases needs it at once. The note then scans its
 * own token for names and duration, and derives its seconds and tiles from the duration.
 */
#include "data/Beatmap.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/core/Parse.h"

namespace tunorra {
namespace {

constexpr float kTilesPerBeat = 2;

// G is 256 and each later letter half of that, down to O. Q stands above G.
int durationOf(char letter) {
    if (letter == 'Q') return 512;
    // K is four letters after G, so it gives 256 >> 4 = 16. Any other character adds nothing.
    return letter >= 'G' && letter <= 'O' ? 256 >> (letter - 'G') : 0;
}

MusicDataArrTemplate readTrack(const json::Value& source) {
    MusicDataArrTemplate track;
    track.BPM = saturateToInt(saturateToFloat(json::number(json::member(source, "bpmSpeed"))));
    track.baseBeats = saturateToFloat(json::number(json::member(source, "baseBeats")));
    for (const auto& phase : json::elements(json::member(source, "datas"))) {
        auto& notes = track.datas.emplace_back().first;
        for (auto& token : split(json::text(json::member(phase, "first")), ",")) {
            if (!token.empty()) notes.emplace_back(std::move(token), track.BPM, track.baseBeats);
        }
    }
    return track;
}

} // namespace

MusicsDataTemplate::MusicsDataTemplate(std::string token, int bpm, float baseBeats) : noteStr_(std::move(token)) {
    // Comes first, since the lengths below are derived from the duration it finds.
    readToken();
    if (baseBeats <= 0) return;
    // The limit of 256 tiles is 128 beats, and it shortens the time as well, while noteBeats_
    // keeps the full duration. With 16 units to a beat at 120 BPM, a K lasts 16 * 60 / (16 * 120)
    // = 0.5 s and is 16 * 2 / 16 = 2 tiles long.
    const float units = std::min(static_cast<float>(noteBeats_), kMaxPieceLength / kTilesPerBeat * baseBeats);
    pieceLength_ = units * kTilesPerBeat / baseBeats;
    if (bpm > 0) transmitTime_ = units * 60 / (baseBeats * static_cast<float>(bpm));
}

// In "(c1&e1)[K]" the '&' counts c1 and the ')' counts e1; the '[' then finds no name left, so the
// length is 2 and the duration 16.
void MusicsDataTemplate::readToken() {
    std::string name;
    double duration = 0; // of every bracket so far
    bool inDuration = false;
    const auto endName = [&](bool counted) {
        // One rest name makes the whole note a rest. The name O is a rest, whereas an O in square
        // brackets is a duration.
        isNulls_ = isNulls_ || name == "O" || name == "mute" || name == "nulls";
        if (counted) ++length_;
        name.clear();
    };
    for (const char character : noteStr_) {
        switch (character) {
        case '(': break;
        case '&':
        case ')': endName(true); break;
        case '~': endName(false); break;
        case '<':
        // Drops the name collected so far, so text between angle brackets is never counted.
        case '>': name.clear(); break;
        case '[':
            // Counts a name that stands without round brackets, as in "mute[K]".
            endName(!name.empty());
            inDuration = true;
            break;
        case ']':
            noteBeats_ = saturateToInt(duration);
            inDuration = false;
            break;
        default:
            if (inDuration) {
                // Letters add up, so [KL] is 16 + 8 = 24.
                duration += durationOf(character);
            } else {
                name += character;
            }
        }
    }
}

Beatmap readBeatmap(std::string_view text) {
    const json::Document document = json::parse(text);
    Beatmap beatmap;
    for (const auto& track : json::elements(json::member(document, "dataArr"))) beatmap.push_back(readTrack(track));
    return beatmap;
}

std::string beatmapPath(int songId) { return fmt::format("json/{}_yd", songId); }

} // namespace tunorra
