#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tunorra {

// One note, read from a token such as "(c1&e1)[K]".
class MusicsDataTemplate {
public:
    // A longer note is cut to this many tiles.
    static constexpr float kMaxPieceLength = 256;

    // `baseBeats` units make a beat. A tempo that is not positive gives no time; such a unit, no length either.
    MusicsDataTemplate(std::string token, int bpm, float baseBeats);

    // The whole token. Its first character marks the kind of row.
    const std::string& getNoteStr() const { return noteStr_; }
    // Whether it is a rest.
    bool getIsNulls() const { return isNulls_; }
    // The number of names.
    float getLength() const { return length_; }
    // Its duration in units, in seconds and in tiles. Each may be 0.
    int getNoteBeats() const { return noteBeats_; }
    float getTransmitTime() const { return transmitTime_; }
    float getPieceLength() const { return pieceLength_; }

private:
    void readToken();

    std::string noteStr_;
    bool isNulls_ = false;
    float length_ = 0;
    int noteBeats_ = 0;
    float transmitTime_ = 0;
    float pieceLength_ = 0;
};

struct MusicPhaseTemplate {
    std::vector<MusicsDataTemplate> first;
};

// A track: phases at one tempo.
struct MusicDataArrTemplate {
    int BPM = 0;
    // The units of duration in one beat.
    float baseBeats = 0;
    std::vector<MusicPhaseTemplate> datas;
};

using Beatmap = std::vector<MusicDataArrTemplate>;

// From the JSON text, with the obfuscation already undone. What has the wrong shape reads as empty.
Beatmap readBeatmap(std::string_view text);
std::string beatmapPath(int songId);

} // namespace tunorra
