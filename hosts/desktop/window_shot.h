// What the desktop player draws besides the scene: the banner strip the Android side would own,
// and a PNG of what the window shows (--window-shot).
#pragma once

#include <SDL.h>

#include <string>

void drawBannerStrip(SDL_Renderer* r);                            // below a scale answer under 1
bool saveWindowShot(SDL_Renderer* r, const std::string& file);    // false (and why on stderr) on failure
