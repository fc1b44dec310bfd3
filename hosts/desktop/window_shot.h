// A PNG of what the desktop player's window shows (--window-shot).
#pragma once

#include <SDL.h>

#include <string>

bool saveWindowShot(SDL_Renderer* r, const std::string& file);    // false (and why on stderr) on failure
