// Building each screen, with the picture cache warm (built once before) and cold (emptied before
// every build, so every picture file is opened and read again), and a scene change: the frame in
// which the running screen is replaced by a fresh one of the same kind (build, swap, destroy).
#include <string>

#include "benchmarks/game_driver.h"
#include "benchmarks/registry.h"
#include "benchmarks/screens.h"

namespace bench {

namespace {

void buildScreen(benchmark::State& state, const ScreenCase* sc, bool warm) {
    GameDriver game;
    game.show(sc->make());   // running, as when a screen is built from another one's handler
    int loads = 0;
    FrameStats stats;
    for (auto _ : state) {
        if (!warm) qv::pictures().clear();
        std::unique_ptr<qv::Scene> scene;
        const int before = qv::pictures().loadCount();
        double cpu = 0;
        const double t = timed([&] { scene = sc->make(); }, cpu);
        state.SetIterationTime(t);
        stats.add(t, cpu);
        loads = qv::pictures().loadCount() - before;
        benchmark::DoNotOptimize(scene.get());
        scene.reset();
        qv::director().runFrame();   // untimed: frees what the scene left with the scheduler
    }
    stats.report(state);
    state.counters["picture_loads"] = loads;   // files read by the last build
}

void sceneChange(benchmark::State& state, const ScreenCase* sc) {
    GameDriver game;
    game.show(sc->make());
    FrameStats stats;
    for (auto _ : state) {
        double cpu = 0;
        const double t = timed([&] {
            qv::director().replaceScene(sc->make());
            qv::director().runFrame();
        }, cpu);
        state.SetIterationTime(t);
        stats.add(t, cpu);
    }
    stats.report(state);
}

}  // namespace

void registerBuildBenchmarks() {
    for (const ScreenCase& sc : screenCases()) {
        if (std::string(sc.name).find('+') != std::string::npos) continue;   // the same screen, later
        benchmark::RegisterBenchmark(("BuildWarm/" + std::string(sc.name)).c_str(), buildScreen, &sc, true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BuildCold/" + std::string(sc.name)).c_str(), buildScreen, &sc, false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SceneChange/" + std::string(sc.name)).c_str(), sceneChange, &sc)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace bench
