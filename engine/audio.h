// Audio: background music and sound effects, as the game asks for them.
// Every request writes its trace event (`music`, `sound`, `effects`, `volume`); a file that is not
// in the asset folder also writes a `missing` event. Setting a volume never stops anything.
// Sound ids are plain integers, 0 meaning none; stopping a stale id does nothing.
// A host may attach a device that really plays (desktop: SDL2_mixer); without one audio is silent.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct EffectParams {
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;    // -1 left .. 1 right
    float gain = 1.0f;
};

// What a host implements to make sound. Paths are resolved in the asset folder.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual void playEffect(int id, const std::string& path, const EffectParams& p) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
};

class Audio {
public:
    // Background music
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float v);                 // 0..1
    float musicVolume() const { return musicVolume_; }
    const std::string& musicFile() const { return musicFile_; }
    bool isMusicPlaying() const { return musicPlaying_; }
    bool isMusicPaused() const { return musicPaused_; }

    // Sound effects
    int playEffect(const std::string& file, const EffectParams& p = {});   // returns its id
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float v);               // 0..1
    float effectsVolume() const { return effectsVolume_; }
    const std::vector<int>& loopingEffects() const { return looping_; }   // looping effects not yet stopped

    void setDevice(AudioDevice* device) { device_ = device; }   // not owned; null: silent
    void reset();

private:
    AudioDevice* device_ = nullptr;
    std::string musicFile_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    int nextId_ = 1;
    std::vector<int> looping_;
};

}  // namespace qv
