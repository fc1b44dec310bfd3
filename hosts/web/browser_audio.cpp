// BrowserAudio: each request handed to the page's side (browser.js).
#include "hosts/web/browser_audio.h"

#include "hosts/web/browser.h"

void BrowserAudio::playMusic(const std::string& path, bool loop) { qvjs_musicPlay(path.c_str(), loop); }
void BrowserAudio::stopMusic() { qvjs_musicStop(); }
void BrowserAudio::pauseMusic() { qvjs_musicPause(); }
void BrowserAudio::resumeMusic() { qvjs_musicResume(); }
void BrowserAudio::setMusicVolume(float v) { qvjs_musicVolume(v); }

void BrowserAudio::playEffect(int id, const std::string& path, const qv::EffectParams& p) {
    qvjs_effectPlay(id, path.c_str(), p.loop, p.pitch, p.gain);
}
void BrowserAudio::stopEffect(int id) { qvjs_effectStop(id); }
void BrowserAudio::stopAllEffects() { qvjs_effectsStopAll(); }
void BrowserAudio::pauseAllEffects() { qvjs_effectsPauseAll(); }
void BrowserAudio::resumeAllEffects() { qvjs_effectsResumeAll(); }
void BrowserAudio::setEffectsVolume(float v) { qvjs_effectsVolume(v); }
