// The engine operations that the busiest frames are made of, one at a time: a celebration's
// particle burst, a sound effect, a debug log line, and one tap delivered over the beach
// burger's decoration view (111 nodes, 50 thumbnails hit-tested).
#include "benchmarks/game_driver.h"
#include "benchmarks/registry.h"
#include "benchmarks/screens.h"
#include "frame/navigation.h"

namespace bench {

namespace {

void particleBurst(benchmark::State& state) {
    GameDriver game;
    for (auto _ : state) {
        auto burst = qv::ParticleSystem::create("select.plist");
        benchmark::DoNotOptimize(burst.get());
    }
}

void soundEffect(benchmark::State& state) {
    GameDriver game;
    for (auto _ : state) benchmark::DoNotOptimize(qv::audio().playEffect("tap_sound.mp3"));
}

void logLine(benchmark::State& state, bool withSink) {
    GameDriver game;
    if (!withSink) qv::trace::setSink(nullptr);
    for (auto _ : state) qv::logDebug("continues call= %f", 1.0);
}

// A tap on an empty spot of the decoration view: every listener is ordered and asked.
void tapDelivery(benchmark::State& state) {
    GameDriver game;
    game.show(nav::levelScene(5));
    game.play("wait 5.2\ntap-on Beach-Shopview_Table_bottomPenal.png\nwait 2\ntap-on Beach-view_Food_penal_Button1.png\nwait 1.2\n");
    const qv::Vec2 empty{600, 768 - 420};   // view pixels
    for (auto _ : state) {
        qv::dispatcher().queueTouch(qv::TouchPhase::Began, empty);
        qv::dispatcher().queueTouch(qv::TouchPhase::Ended, empty);
        qv::dispatcher().deliverQueued(qv::director().runningScene());
    }
    state.counters["nodes"] = countNodes(*qv::director().runningScene());
}

}  // namespace

void registerEngineBenchmarks() {
    benchmark::RegisterBenchmark("Engine/ParticleBurst", particleBurst)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Engine/SoundEffect", soundEffect)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Engine/LogLine/NoSink", logLine, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Engine/LogLine/DropSink", logLine, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Engine/TapDelivery/beach_food", tapDelivery)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
