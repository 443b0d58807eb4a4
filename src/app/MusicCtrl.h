#pragma once

#include <optional>
#include <string_view>

namespace tunorra {

namespace sounds {
inline constexpr std::string_view kSwitchPage = "music/swatchPage.mp3";
inline constexpr std::string_view kClick = "music/btnMusic.mp3";
inline constexpr std::string_view kLifeLost = "music/deleteHp.mp3";
inline constexpr std::string_view kCountdown = "music/countdown.mp3";
inline constexpr std::string_view kCountdownEnd = "music/countdown_end.mp3";
inline constexpr std::string_view kCoin = "music/getCoin.mp3";
inline constexpr std::string_view kResultStars[] = {"music/star1.mp3", "music/star2.mp3", "music/star3.mp3"};
inline constexpr std::string_view kCelebrate = "music/celebrate.mp3";
inline constexpr std::string_view kStarEarned = "music/getStar.mp3";
} // namespace sounds

// All of the game's sound. Effects obey the player's sound switch; music does not.
class MusicCtrl {
public:
    static MusicCtrl& getInstance();

    void proLoadEffect(std::string_view path);
    // The sound's id, or -1 when nothing plays.
    int playEffect(std::string_view path, bool loop = false);
    void stopAllEffects();

    void palyMusic(std::string_view path, bool loop);
    void playMusicBg(std::string_view path, bool loop) { palyMusic(path, loop); }
    void stopMusic();
    void stopMusicBg() { stopMusic(); }
    void pauseMusicBg();
    void resumeMusicBg();
    // In seconds: where the sound device has got to in the background music, while it plays. See Audio.
    std::optional<double> getCurrentTime() const;
    // From 0 to 1.
    void setBgMusicVolume(float volume);
    float getBgMusicVolum() const;
};

inline void playSound(std::string_view path) { MusicCtrl::getInstance().playEffect(path); }
inline void playClick() { playSound(sounds::kClick); }

} // namespace tunorra
