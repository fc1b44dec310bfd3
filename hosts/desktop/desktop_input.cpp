// DesktopInput: one SDL event at a time into the dispatcher's queue.
#include "hosts/desktop/desktop_input.h"

#include "engine/application.h"
#include "engine/engine.h"

void DesktopInput::pushClicks(long long frame) {
    for (const DesktopOptions::Click& c : clicks_) {
        if (c.frame != frame && c.frame + 1 != frame) continue;
        SDL_Event e{};
        e.type = c.frame == frame ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = c.x;
        e.button.y = c.y;
        SDL_PushEvent(&e);
    }
}

void DesktopInput::poll() {
    for (SDL_Event e; SDL_PollEvent(&e);) handle(e);
}

void DesktopInput::handle(const SDL_Event& e) {
    qv::Dispatcher& input = qv::dispatcher();
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            mouseDown_ = true;
            input.queueTouch(qv::TouchPhase::Began, {float(e.button.x), float(e.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_) input.queueTouch(qv::TouchPhase::Moved, {float(e.motion.x), float(e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            input.queueTouch(qv::TouchPhase::Ended, {float(e.button.x), float(e.button.y)});
        }
        break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)
            input.queueKey(qv::kKeyBack);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) qv::Application::instance()->enterBackground();
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) qv::Application::instance()->enterForeground();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            qv::director().setFrameSize({float(e.window.data1), float(e.window.data2)});
        break;
    default:
        break;
    }
}
