// Drawing one frame of each screen at 1024 x 768 with SDL's software renderer, as screenshots
// draw: the screen's script runs untimed and every frame it reaches is drawn, timed. Textures
// are made on the first draw of a picture; one untimed pass over the script warms them.
#include <SDL.h>

#include <string>

#include "benchmarks/game_driver.h"
#include "benchmarks/registry.h"
#include "benchmarks/screens.h"
#include "benchmarks/software_canvas.h"
#include "render/scene_renderer.h"

namespace bench {

namespace {

void drawFrame(benchmark::State& state, const ScreenCase* sc) {
    SoftwareCanvas canvas;
    if (!canvas.renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    GameDriver game;
    render::SceneRenderer renderer(canvas.renderer);
    const PreparedScreen prepared(*sc);
    const std::vector<FrameInput>& play = prepared.play;
    auto prepare = [&] { prepared.reset(game); };
    prepare();
    for (const FrameInput& f : play) {   // warm-up: every picture the script shows gets its texture
        game.runFrame(f);
        renderer.drawFrame();
    }
    prepare();
    FrameStats stats;
    size_t next = 0;
    for (auto _ : state) {
        if (next == play.size()) {
            prepare();
            next = 0;
        }
        game.runFrame(play[next++]);
        double cpu = 0;
        const double t = timed([&] {
            renderer.drawFrame();
            SDL_RenderPresent(canvas.renderer);
        }, cpu);
        state.SetIterationTime(t);
        stats.add(t, cpu);
    }
    stats.report(state);
}

}  // namespace

void registerDrawBenchmarks() {
    for (const ScreenCase& sc : screenCases())
        benchmark::RegisterBenchmark(("Draw/" + std::string(sc.name)).c_str(), drawFrame, &sc)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
