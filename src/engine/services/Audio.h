#pragma once

#include <optional>
#include <string_view>

namespace tunorra {

// One channel of streamed music and any number of short effects. This base class is the silent player of
// a machine without a sound device. Paths are those of files::fullPath.
class Audio {
public:
    static constexpr int kNoSound = -1;

    virtual ~Audio() = default;

    virtual void preloadMusic(std::string_view /*path*/) {}
    virtual void playMusic(std::string_view /*path*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    // Only music that is paused goes on; stopped music stays stopped.
    virtual void resumeMusic() {}
    // The music's time, in seconds from its beginning: how far the sound device has taken it from the mixer,
    // which is ahead of what is heard by the device's own latency. Nothing while no music plays: before it
    // starts, while it is paused, once it has ended, or when its file could not be opened.
    virtual std::optional<double> getCurrentTime() const { return std::nullopt; }
    // Whether the file holds music that this player can open and play. Without a decoder, the silent
    // player goes by the file's first bytes.
    virtual bool canPlayMusic(std::string_view path) const;
    // From 0 to 1.
    virtual void setMusicVolume(float volume) { musicVolume_ = volume; }
    float getMusicVolume() const { return musicVolume_; }

    virtual void preloadEffect(std::string_view /*path*/) {}
    // The sound's id, or kNoSound.
    virtual int playEffect(std::string_view /*path*/, bool /*loop*/) { return kNoSound; }
    virtual void stopAllEffects() {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}

private:
    float musicVolume_ = 1;
};

} // namespace tunorra
