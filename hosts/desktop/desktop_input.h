// DesktopInput: SDL's events turned into the game's input. The left mouse button is the finger;
// Escape, Backspace and the Android back key are the back key; minimising the window sends the
// app to the background and restoring it brings it back; a new size becomes the frame size.
// Test clicks (--click) are pushed through SDL's own queue, so they take a real mouse's path.
#pragma once

#include <SDL.h>

#include <vector>

#include "hosts/desktop/desktop_options.h"

class DesktopInput {
public:
    explicit DesktopInput(std::vector<DesktopOptions::Click> clicks) : clicks_(std::move(clicks)) {}

    void pushClicks(long long frame);   // the test clicks pressed before this frame or released
    void poll();                        // every event waiting, delivered to the game's queue
    bool quitAsked() const { return quit_; }

private:
    void handle(const SDL_Event& e);

    std::vector<DesktopOptions::Click> clicks_;
    bool mouseDown_ = false;
    bool quit_ = false;
};
