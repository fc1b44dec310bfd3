// quenvale: the desktop player. Start (options, window, the shared launch), loop (input, the
// frames that are due, one draw and present for each pass that ran a frame, sleep until the
// next is due), stop (the last pictures, the shared shutdown).
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/launch.h"
#include "app/standin_android_side.h"
#include "base/globals.h"
#include "engine/engine.h"
#include "hosts/common/frame_pacer.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/desktop_options.h"
#include "hosts/desktop/mixer_audio.h"
#include "hosts/desktop/sdl_window.h"
#include "hosts/desktop/window_shot.h"
#include "render/scene_renderer.h"
#include "render/screenshot.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kNoWindow = 3;      // ./run-game plays headless on this status only
constexpr int kWriteFailed = 1;

double clockSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// Sleeps until the pacer's next frame is due (wakes early for nothing: input waits in SDL's queue).
void sleepUntil(double when) {
    const double left = when - clockSeconds();
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

GameLaunch launchFor(const DesktopOptions& o, qv::Size frame, MixerAudio* mixer) {
    GameLaunch how;
    how.assets = o.assets.empty() ? QV_DEFAULT_ASSETS : o.assets;
    how.store = o.store.empty() ? defaultStorePath() : o.store;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(how.store).parent_path(), ignored);
    how.seed = o.seed;
    how.frameSize = frame;
    how.logEcho = o.verbose;
    if (mixer && mixer->isOpen()) how.audio = mixer;
    auto side = std::make_unique<StandInAndroidSide>();
    side->setScaleAnswer(o.androidScale);
    side->setMissing(o.androidMissing);
    how.androidSide = std::move(side);
    return how;
}

struct LoopResult {
    long long frames = 0;     // game frames run
    long long presents = 0;   // pictures shown
    bool windowShotOk = true;
};

// Runs until the window closes, the game ends or --frames is reached.
LoopResult runLoop(const DesktopOptions& o, SDL_Renderer* renderer, render::SceneRenderer& scene) {
    LoopResult result;
    DesktopInput input(o.clicks);
    hostcommon::FramePacer pacer;
    pacer.restart(clockSeconds());
    bool quit = false;
    while (!quit && !qv::director().hasEnded()) {
        pacer.setInterval(qv::director().frameInterval());
        const int due = o.unpaced ? 1 : pacer.framesDue(clockSeconds());
        if (due == 0) input.poll();
        for (int n = 0; n < due && !quit; ++n) {
            input.pushClicks(result.frames);
            input.poll();
            qv::director().runFrame();
            ++result.frames;
            quit = input.quitAsked() || (o.frames >= 0 && result.frames >= o.frames);
        }
        quit = quit || input.quitAsked();
        if (due > 0) {
            scene.drawFrame(scale_view);
            if (quit && !o.windowShot.empty()) result.windowShotOk = saveWindowShot(renderer, o.windowShot);
            SDL_RenderPresent(renderer);
            ++result.presents;
        }
        if (!o.unpaced && !quit) sleepUntil(pacer.nextDue());
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    // Start
    const auto options = parseDesktopOptions(argc, argv);
    if (!options) return kBadInput;
    if (options->help) {
        std::fputs(desktopUsage(), stdout);
        return 0;
    }
    const DesktopOptions& o = *options;
    std::error_code ec;
    if (!o.assets.empty() && !std::filesystem::is_directory(o.assets, ec)) {
        std::fprintf(stderr, "quenvale: --assets %s is not a folder\n", o.assets.c_str());
        return kBadInput;
    }
    SdlWindow window({.renderer = o.renderer, .vsync = !o.unpaced});
    if (window.failure() == SdlWindow::Failure::UnknownRenderer) return kBadInput;
    if (window.failure() != SdlWindow::Failure::None) return kNoWindow;
    auto mixer = std::make_unique<MixerAudio>();   // without a device it says so and stays closed
    launchGame(launchFor(o, window.outputSize(), mixer.get()));
    auto scene = std::make_unique<render::SceneRenderer>(window.renderer());

    // Loop
    const LoopResult run = runLoop(o, window.renderer(), *scene);

    // Stop
    const bool shotOk = o.screenshot.empty() || render::renderScreenshot(o.screenshot, scale_view);
    if (!shotOk) std::fprintf(stderr, "quenvale: cannot write the screenshot %s\n", o.screenshot.c_str());
    scene.reset();
    shutDownGame();
    mixer.reset();
    return shotOk && run.windowShotOk ? 0 : kWriteFailed;
}
