#include "engine/services/MixerAudio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/MusicCache.h"
#include "engine/services/Playhead.h"

namespace tunorra {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSampleRate = Playhead::kSampleRate;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;
constexpr int kEffectChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, ALSA would print a dozen lines of its own above our one.
void quietenAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
    }
}

class Device {
public:
    Device() {
        quietenAlsa();
        // The format may not change: the music then reaches the mixer without a resampler's delay.
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return open_; }

private:
    bool open_;
};

double steadySeconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// The playhead of the music, kept up to date on the device's thread.
class DevicePlayhead {
public:
    DevicePlayhead() { Mix_SetPostMix(&DevicePlayhead::onMixed, this); }
    DevicePlayhead(const DevicePlayhead&) = delete;
    DevicePlayhead& operator=(const DevicePlayhead&) = delete;
    ~DevicePlayhead() { Mix_SetPostMix(nullptr, nullptr); }

    void startAt(double seconds) {
        const Lock lock(mutex_);
        playhead_.startAt(seconds);
    }
    void restart() {
        const Lock lock(mutex_);
        playhead_.restart();
    }
    double position() const {
        const Lock lock(mutex_);
        return playhead_.position(steadySeconds());
    }

private:
    // Every call that changes the music waits for the device's thread to finish mixing, so a count taken
    // there always belongs to the music that was mixed.
    using Lock = std::lock_guard<std::mutex>;

    // On the device's thread, once the music of this buffer has been mixed and before the device takes it.
    static void onMixed(void* self, Uint8* /*stream*/, int bytes) {
        auto& shared = *static_cast<DevicePlayhead*>(self);
        if (!Mix_PlayingMusic() || Mix_PausedMusic()) return;
        const Lock lock(shared.mutex_);
        shared.playhead_.taken(static_cast<std::uint64_t>(bytes) / (kStereo * sizeof(Sint16)), steadySeconds());
    }

    mutable std::mutex mutex_;
    Playhead playhead_;
};

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(std::unique_ptr<Device> device) : device_(std::move(device)) {
        Mix_AllocateChannels(kEffectChannels);
    }

    void preloadMusic(std::string_view path) override { cache_.load(path); }

    void playMusic(std::string_view path, bool loop) override {
        stopMusic();
        music_ = cache_.load(path);
        looping_ = loop;
        playhead_.startAt(0);
        if (music_) Mix_PlayMusic(music_->stream.get(), loop ? kForever : 0);
    }

    void stopMusic() override {
        Mix_HaltMusic();
        music_.reset();
    }

    // The mixer stops and goes on between two buffers, so the frames counted are exactly those played, and
    // the music goes on from where it was heard last.
    void pauseMusic() override {
        if (!music_ || Mix_PausedMusic()) return;
        Mix_PauseMusic();
        playhead_.restart();
    }

    void resumeMusic() override {
        if (!music_ || !Mix_PausedMusic()) return;
        playhead_.restart();
        Mix_ResumeMusic();
    }

    std::optional<double> getCurrentTime() const override {
        if (!music_ || !Mix_PlayingMusic() || Mix_PausedMusic()) return std::nullopt;
        const double position = playhead_.position();
        const double length = Mix_MusicDuration(music_->stream.get());
        return looping_ && length > 0 ? std::fmod(position, length) : position;
    }

    void setMusicVolume(float volume) override {
        Audio::setMusicVolume(std::clamp(volume, 0.0f, 1.0f));
        Mix_VolumeMusic(static_cast<int>(std::lround(getMusicVolume() * MIX_MAX_VOLUME)));
    }

    void preloadEffect(std::string_view path) override { effect(path); }

    int playEffect(std::string_view path, bool loop) override {
        Mix_Chunk* sound = effect(path);
        if (!sound) return kNoSound;
        const int free = Mix_GroupAvailable(kAnyChannel);
        return Mix_PlayChannel(free >= 0 ? free : Mix_GroupOldest(kAnyChannel), sound, loop ? kForever : 0);
    }

    void stopAllEffects() override { Mix_HaltChannel(kAnyChannel); }
    void pauseAllEffects() override { Mix_Pause(kAnyChannel); }
    void resumeAllEffects() override { Mix_Resume(kAnyChannel); }
    bool canPlayMusic(std::string_view path) const override { return canOpenMusic(path); }

private:
    using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* effect(std::string_view path) {
        auto known = effects_.find(path);
        if (known == effects_.end()) known = effects_.emplace(path, decodeEffect(path)).first;
        return known->second.get();
    }

    static Effect decodeEffect(std::string_view path) {
        Effect sound(Mix_LoadWAV(files::fullPath(path).c_str()), Mix_FreeChunk);
        if (!files::exists(path)) {
            logMissing("file", path);
        } else if (!sound) {
            logError("cannot play '{}': {}", path, Mix_GetError());
        }
        return sound;
    }

    // First, so that it is closed after the sounds have been freed.
    std::unique_ptr<Device> device_;
    DevicePlayhead playhead_;
    std::map<std::string, Effect, std::less<>> effects_;
    MusicCache cache_;
    std::shared_ptr<const Music> music_;
    bool looping_ = false;
};

} // namespace

std::unique_ptr<Audio> openMixerAudio() {
    auto device = std::make_unique<Device>();
    if (device->isOpen()) return std::make_unique<MixerAudio>(std::move(device));
    logError("no sound device ({}); the game runs silent", SDL_GetError());
    return std::make_unique<Audio>();
}

} // namespace tunorra
