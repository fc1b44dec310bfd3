// Game logic of one frame (input, actions, timers, particles) on every screen, played as its
// script says from its busiest state; the state is rebuilt, untimed, when the script runs out.
// Two sinks: dropped events (a device) and the simulator's JSON Lines written to /dev/null.
#include <cstdio>
#include <string>

#include "benchmarks/game_driver.h"
#include "benchmarks/registry.h"
#include "benchmarks/screens.h"
#include "hosts/sim/trace_writer.h"

namespace bench {

namespace {

struct DevNull {
    std::FILE* file = std::fopen("/dev/null", "w");
    ~DevNull() {
        if (file) std::fclose(file);
    }
};

void frameLogic(benchmark::State& state, const ScreenCase* sc, bool traced) {
    DevNull devNull;
    simhost::JsonLinesTrace jsonLines(devNull.file, false);
    GameDriver game({.sink = traced ? &jsonLines : nullptr});
    const PreparedScreen prepared(*sc);
    const std::vector<FrameInput>& play = prepared.play;
    auto prepare = [&] { prepared.reset(game); };
    prepare();
    FrameStats stats;
    int busiest = 0;   // nodes in the scene at the most
    size_t next = 0;
    for (auto _ : state) {
        if (next == play.size()) {
            prepare();
            next = 0;
        }
        double cpu = 0;
        const double t = timed([&] { game.runFrame(play[next]); }, cpu);
        ++next;
        state.SetIterationTime(t);
        stats.add(t, cpu);
        if (stats.count % 64 == 0) busiest = std::max(busiest, countNodes(*qv::director().runningScene()));
    }
    stats.report(state);
    state.counters["nodes"] = busiest;
    state.counters["script_frames"] = static_cast<double>(play.size());
}

}  // namespace

void registerFrameBenchmarks() {
    for (const ScreenCase& sc : screenCases()) {
        benchmark::RegisterBenchmark(("FrameLogic/" + std::string(sc.name)).c_str(), frameLogic, &sc, false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("FrameLogicTraced/" + std::string(sc.name)).c_str(), frameLogic, &sc, true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace bench
