// quenvale: the desktop player. Initialise, loop (input, frames at the director's rate, draw),
// shut down. The mouse is the finger; Escape and Backspace are the back key; minimising the
// window sends the app to the background.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/globals.h"
#include "app/native_entry.h"
#include "app/standin_android_side.h"
#include "engine/application.h"
#include "engine/engine.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/mixer_audio.h"
#include "render/scene_renderer.h"
#include "render/screenshot.h"

namespace {

constexpr int kWindowW = 1024, kWindowH = 768;
constexpr int kMaxCatchUpFrames = 5;   // after a stall, run at most this many frames at once

// Test clicks go through SDL's own queue, so they take the same path as a real mouse.
void pushClicks(const DesktopOptions& o, long long frame) {
    for (const DesktopOptions::Click& c : o.clicks) {
        if (c.frame != frame && c.frame + 1 != frame) continue;
        SDL_Event e{};
        e.type = c.frame == frame ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = c.x;
        e.button.y = c.y;
        SDL_PushEvent(&e);
    }
}

bool saveWindow(SDL_Renderer* r, const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
                    IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "quenvale: cannot write %s: %s\n", file.c_str(), SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

void handleEvent(const SDL_Event& e, bool& mouseDown, bool& quit) {
    qv::Dispatcher& input = qv::dispatcher();
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            mouseDown = true;
            input.queueTouch(qv::TouchPhase::Began, {float(e.button.x), float(e.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown) input.queueTouch(qv::TouchPhase::Moved, {float(e.motion.x), float(e.motion.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
            mouseDown = false;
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

}  // namespace

int main(int argc, char** argv) {
    // Initialisation
    const auto options = parseDesktopOptions(argc, argv);
    if (!options) return 2;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quenvale: no display: %s\n", SDL_GetError());
        return 1;
    }
    const bool haveSound = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Window* window = SDL_CreateWindow("Quenvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW,
                                          kWindowH, SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "quenvale: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, options->software ? SDL_RENDERER_SOFTWARE : 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

    qv::resetEngine();
    qv::setLogEcho(options->verbose);
    qv::assets::setRoot(options->assets.empty() ? QV_DEFAULT_ASSETS : options->assets);
    const std::string storePath = options->store.empty() ? defaultStorePath() : options->store;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(storePath).parent_path(), ignored);
    qv::store().open(storePath);
    qv::random().seed(options->seed);
    auto side = std::make_unique<StandInAndroidSide>();
    side->setScaleAnswer(options->androidScale);
    side->setMissing(options->androidMissing);
    setAndroidSide(std::move(side));
    std::unique_ptr<MixerAudio> mixer;
    if (haveSound) mixer = std::make_unique<MixerAudio>();
    if (mixer && mixer->isOpen()) qv::audio().setDevice(mixer.get());
    int pw = kWindowW, ph = kWindowH;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    qv::director().setFrameSize({float(pw), float(ph)});

    quenvale_native_start();
    qv::Application* app = qv::Application::instance();
    app->contextAttributes();
    app->launch();
    render::SceneRenderer scene(renderer);

    // Main loop
    bool quit = false, mouseDown = false;
    long long framesRun = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;   // seconds of game time not yet run
    while (!quit && !qv::director().hasEnded()) {
        const double interval = qv::director().frameInterval();
        int due = 1;   // unpaced: one frame a pass
        if (!options->unpaced) {
            const Uint64 now = SDL_GetPerformanceCounter();
            owed += double(now - last) / SDL_GetPerformanceFrequency();
            last = now;
            due = std::min(kMaxCatchUpFrames, static_cast<int>(owed / interval));
            owed = std::min(owed - due * interval, interval * kMaxCatchUpFrames);
        }
        for (int n = 0; n < due && !quit; ++n) {
            pushClicks(*options, framesRun);
            for (SDL_Event e; SDL_PollEvent(&e);) handleEvent(e, mouseDown, quit);
            qv::director().runFrame();
            if (options->frames >= 0 && ++framesRun >= options->frames) quit = true;
        }
        if (due == 0)
            for (SDL_Event e; SDL_PollEvent(&e);) handleEvent(e, mouseDown, quit);
        scene.drawFrame(scale_view);
        if (quit && !options->windowShot.empty()) saveWindow(renderer, options->windowShot);
        SDL_RenderPresent(renderer);
        if (!options->unpaced) SDL_Delay(1);
    }

    // De-initialisation
    if (!options->screenshot.empty()) render::renderScreenshot(options->screenshot, scale_view);
    qv::audio().setDevice(nullptr);
    mixer.reset();
    qv::resetEngine();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
