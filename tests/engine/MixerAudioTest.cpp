/*
 * Plays real MP3 tones through the mixer into a disk recording and judges them by what was
 * recorded. makeTone() encodes a tone, listen() waits until enough sound has been written, and
 * soundsHeard() cuts the recording into loud stretches, so a pause, a gap or a repeat shows as a
 * count or a length. Since the device runs at its own speed, lengths are counted in recorded
 * frames and not in elapsed time.
 */
#include "engine/services/MixerAudio.h"

#include <numeric>
#include <span>
#include <thread>

#include "engine/core/Files.h"
#include "support/Harness.h"

namespace tunorra::test {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kRate = 44100;
constexpr double kMillisecond = 0.001;

// One moment of both channels as raw 16-bit samples, 4 bytes, the layout that both the encoder's
// input and the recording have. A further member would break both casts.
struct Frame {
    std::int16_t left;
    std::int16_t right;
};

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The real mixer, with a file for a loudspeaker. The file takes sound at about twice the real speed.
class Loudspeaker : public Harness {
public:
    Loudspeaker() {
        // SDL reads these when the device is opened, so they must be set before openMixerAudio().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);
        player = openMixerAudio();
    }

    // The channels are a quarter turn apart, so that no frame of the tone is silent.
    std::string makeTone(const std::string& name, double seconds) const {
        std::vector<Frame> frames;
        for (int at = 0; at < std::lround(seconds * kRate); ++at) {
            const double angle = 2 * M_PI * 440 * at / kRate;
            frames.push_back({std::int16_t(12000 * std::cos(angle)), std::int16_t(12000 * std::sin(angle))});
        }
        writeFile(scratch / "tone.raw", {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(Frame)});
        // The encoder writes to another name and mv puts the result in place at once, so a song
        // being replaced is never seen half written.
        const auto command =
            fmt::format("cd '{}' && lame --quiet -r -s 44.1 -V 3 tone.raw new && mv new {}", scratch.string(), name);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return scratch / name;
    }

    // Until the recording has grown by this much.
    void listen(double seconds) const {
        // Counts whole frames in bytes: 0.1 seconds are 4410 frames or 17640 bytes. There is no
        // time limit, so the loop needs a device that goes on writing, silence included.
        const auto goal = fs::file_size(recording) + static_cast<std::uintmax_t>(seconds * kRate) * sizeof(Frame);
        while (fs::file_size(recording) < goal) std::this_thread::sleep_for(1ms);
    }

    // The length in seconds of each unbroken stretch of sound so far.
    std::vector<double> soundsHeard() const {
        const std::string bytes = files::read(recording.string()).value();
        std::vector<double> sounds;
        bool wasLoud = false;
        for (const Frame& frame : std::span(reinterpret_cast<const Frame*>(bytes.data()), bytes.size() / 4)) {
            // The channels' combined strength stays near 12000 throughout the tone, so a frame
            // under 1000 means silence and not a wave passing zero.
            const bool loud = std::hypot(frame.left, frame.right) > 1000;
            if (loud && !wasLoud) sounds.push_back(0);
            if (loud) sounds.back() += 1 / kRate;
            wasLoud = loud;
        }
        return sounds;
    }

    const fs::path recording = scratch / "recording.raw";
    std::unique_ptr<Audio> player;
};

TEST_F(Loudspeaker, AfterManyPausesTheSongGoesOnWhereItWasHeardLast) {
    constexpr double kLength = 3;
    const std::string song = makeTone("song.mp3", kLength);
    player->playMusic(song, false);
    for (int pause = 0; pause < 30; ++pause) {
        std::this_thread::sleep_for(17ms);
        player->pauseMusic();
        EXPECT_EQ(player->getCurrentTime(), std::nullopt);
        listen(0.08);
        // A second pause must change nothing; the silence recorded in between separates the
        // stretches.
        player->pauseMusic();
        player->resumeMusic();
    }
    std::this_thread::sleep_for(17ms);
    player->pauseMusic();
    listen(0.05);
    player->resumeMusic();
    const double position = player->getCurrentTime().value();
    listen(kLength);

    const std::vector<double> sounds = soundsHeard();
    // 30 pauses in the loop and one after it end 31 stretches, and the rest of the song is the
    // last.
    ASSERT_EQ(sounds.size(), 32);
    // What the last stretch did not play had been heard before it, so the position at resuming is
    // the full length less that stretch.
    EXPECT_NEAR(kLength - sounds.back(), position, 2 * kMillisecond);
    // Nothing was skipped and nothing heard twice.
    EXPECT_NEAR(std::accumulate(sounds.begin(), sounds.end(), 0.0), kLength, 2 * kMillisecond);
    EXPECT_EQ(player->getCurrentTime(), std::nullopt);
}

// This device takes its sound at about twice the speed of the wall clock, as no real one would; the music's
// position keeps to the device.
TEST_F(Loudspeaker, ThePositionIsWhatTheDeviceHasTaken) {
    player->playMusic(makeTone("song.mp3", 3), false);
    const auto recorded = [&] { return static_cast<double>(fs::file_size(recording)) / sizeof(Frame) / kRate; };
    const double startedAt = recorded();
    const double startedBy = now();
    std::this_thread::sleep_for(500ms);
    const double position = player->getCurrentTime().value();
    const double taken = recorded() - startedAt;
    const double wallClock = now() - startedBy;

    // The recording trails the mixer by what the file keeps in its buffer.
    EXPECT_NEAR(position, taken, 0.05);
    // About 1 second of sound passes in half a second of sleep; a position taken from the clock
    // would stay near 0.5 and miss the bound of about 0.65.
    EXPECT_GT(position, wallClock + 0.15);
}

TEST_F(Loudspeaker, ALoopHasNoGapAndPreloadingDoesNotDisturbIt) {
    std::vector<std::string> others;
    for (int number = 0; number < 8; ++number) others.push_back(makeTone(fmt::format("{}.mp3", number), 0.1));
    player->playMusic(makeTone("preview.mp3", 0.25), true);
    for (const auto& other : others) {
        player->preloadMusic(other);
        player->preloadEffect(other);
        // Eight waits of 0.15 are 1.2 seconds, more than four rounds of the 0.25-second song, and
        // must be a single stretch.
        listen(0.15);
    }
    player->pauseMusic();
    listen(0.1);
    player->resumeMusic();
    listen(0.7);
    player->pauseMusic();
    // Stopped while paused, the song must not come back on resuming: a third stretch would break
    // the count.
    player->stopMusic();
    listen(0.1);
    player->resumeMusic();
    listen(0.1);
    EXPECT_THAT(soundsHeard(), ElementsAre(testing::Gt(1), testing::Gt(0.6)));
}

TEST_F(Loudspeaker, AFileThatWasReplacedIsReadAgain) {
    player->preloadMusic(makeTone("song.mp3", 0.2));
    player->playMusic(makeTone("song.mp3", 1), false);
    listen(1.1);
    // Accepts 0.59 to 1.01 seconds, which shuts out the 0.2 of the preloaded tone.
    EXPECT_THAT(soundsHeard(), ElementsAre(DoubleNear(0.8, 0.21)));
}

TEST_F(Loudspeaker, AnEffectPlaysWholeAcrossAPauseAndOverMutedMusic) {
    player->setMusicVolume(0);
    player->playMusic(makeTone("song.mp3", 1), true);
    EXPECT_NE(player->playEffect(makeTone("effect.mp3", 1), false), Audio::kNoSound);
    listen(0.1);
    player->pauseAllEffects();
    listen(0.1);
    player->resumeAllEffects();
    listen(1.1);
    const auto sounds = soundsHeard();
    ASSERT_EQ(sounds.size(), 2);
    EXPECT_NEAR(sounds[0] + sounds[1], 1, kMillisecond);
}

TEST_F(Loudspeaker, AMissingOrDamagedFileGivesOneLineAndSilence) {
    writeFile(scratch / "empty.mp3", "");
    writeFile(scratch / "page.mp3", "<html>" + std::string(5000, 'x'));
    for (const std::string name : {"absent.mp3", "empty.mp3", "page.mp3"}) {
        for (int time = 0; time < 2; ++time) player->playMusic((scratch / name).string(), true);
        EXPECT_EQ(player->getCurrentTime(), std::nullopt);
        // Emptied for the next name, so each file is held to one line of its own for two attempts.
        EXPECT_THAT(std::exchange(loggedErrors, {}), ElementsAre(HasSubstr(name)));
    }
    for (const std::string name : {"gone.mp3", "empty.mp3", "page.mp3"}) {
        player->preloadEffect((scratch / name).string());
        EXPECT_EQ(player->playEffect((scratch / name).string(), false), Audio::kNoSound);
        EXPECT_THAT(std::exchange(loggedErrors, {}), ElementsAre(HasSubstr(name)));
    }
    listen(0.1);
    EXPECT_THAT(soundsHeard(), testing::IsEmpty());
}

TEST_F(Loudspeaker, OnlyMusicCanBePlayedAndWithoutADeviceItIsKnownByItsFirstBytes) {
    writeFile(scratch / "empty.mp3", "");
    writeFile(scratch / "page.mp3", "<html>" + std::string(5000, 'x'));
    // Begins like an MP3 frame, so the look at the first bytes accepts it, but nothing after that
    // can be decoded.
    writeFile(scratch / "garbled.mp3", "\xFF\xFB" + std::string(5000, 'x'));
    const struct {
        std::string path;
        bool playable;
        bool playableWithoutDevice;
    } cases[] = {
        {makeTone("tone.mp3", 0.1), true, true},           {"localFile/1112_s.mp3", true, true},
        {(scratch / "garbled.mp3").string(), false, true}, {(scratch / "page.mp3").string(), false, false},
        {(scratch / "empty.mp3").string(), false, false},  {(scratch / "absent.mp3").string(), false, false},
    };
    const Audio silent;
    for (const auto& [path, playable, playableWithoutDevice] : cases) {
        EXPECT_EQ(player->canPlayMusic(path), playable) << path;
        EXPECT_EQ(silent.canPlayMusic(path), playableWithoutDevice) << path;
    }
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

TEST_F(Loudspeaker, WithoutADeviceTheGameRunsSilent) {
    player.reset();
    setenv("SDL_AUDIODRIVER", "none", 1);
    player = openMixerAudio();
    // Even without a device there is a player to call; it answers with kNoSound.
    EXPECT_EQ(player->playEffect(makeTone("effect.mp3", 0.1), false), Audio::kNoSound);
    EXPECT_THAT(loggedErrors, ElementsAre(HasSubstr("no sound device")));
}

} // namespace
} // namespace tunorra::test
