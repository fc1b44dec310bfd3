// BrowserAudio: the engine's audio device on the page's audio elements. Music is one looping
// element; each effect gets its own. Browsers refuse sound until the page has had a gesture:
// music asked for before that starts at the first tap or key, effects before it stay silent.
// Pan is not applied (the game plays every sound centred).
#pragma once

#include "engine/audio.h"

class BrowserAudio final : public qv::AudioDevice {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    void playEffect(int id, const std::string& path, const qv::EffectParams& p) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float v) override;
};
