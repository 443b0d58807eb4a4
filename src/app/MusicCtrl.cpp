/*
 * Passes sound requests on to the engine's audio service and keeps no state of its own. The
 * player's sound switch is read at each call that plays or stops effects, while preloading and the
 * music calls go straight through.
 */
#include "app/MusicCtrl.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace tunorra {

MusicCtrl& MusicCtrl::getInstance() { return singleton<MusicCtrl>(); }

void MusicCtrl::proLoadEffect(std::string_view path) { audio().preloadEffect(path); }

int MusicCtrl::playEffect(std::string_view path, bool loop) {
    return gameData().getIsVoiceEnable() ? audio().playEffect(path, loop) : Audio::kNoSound;
}

void MusicCtrl::stopAllEffects() {
    if (gameData().getIsVoiceEnable()) audio().stopAllEffects();
}

void MusicCtrl::palyMusic(std::string_view path, bool loop) {
    audio().preloadMusic(path);
    // A track that cannot be played is logged and otherwise ignored, so the caller carries on
    // without music and is not told.
    try {
        audio().playMusic(path, loop);
    } catch (const std::exception& error) {
        logError("cannot play '{}': {}", path, error.what());
    }
}

void MusicCtrl::stopMusic() { audio().stopMusic(); }

void MusicCtrl::pauseMusicBg() { audio().pauseMusic(); }

void MusicCtrl::resumeMusicBg() { audio().resumeMusic(); }

std::optional<double> MusicCtrl::getCurrentTime() const { return audio().getCurrentTime(); }

void MusicCtrl::setBgMusicVolume(float volume) { audio().setMusicVolume(volume); }

float MusicCtrl::getBgMusicVolum() const { return audio().getMusicVolume(); }

} // namespace tunorra
