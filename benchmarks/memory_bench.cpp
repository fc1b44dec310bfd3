// Memory across scene changes: a thousand changes through every screen in turn, each shown for
// half a second. Counters: heap bytes in use and resident pages grown between the first hundred
// changes and the thousandth (flat means nothing of a replaced scene stays behind), and the nodes
// of the running scene at the end.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "benchmarks/game_driver.h"
#include "benchmarks/registry.h"
#include "benchmarks/screens.h"

namespace bench {

namespace {

constexpr size_t kChanges = 1000;      // at least; rounded up to whole rounds of every screen
constexpr size_t kWarmRounds = 7;      // every screen built this often first: caches full
constexpr int kFramesShown = 30;       // half a second per screen

double heapInUse() { return static_cast<double>(mallinfo2().uordblks); }

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void sceneChanges(benchmark::State& state) {
    const auto screens = screenCases();
    const size_t rounds = (kChanges + screens.size() - 1) / screens.size();
    double heapGrowth = 0, rssGrowth = 0, nodes = 0;
    for (auto _ : state) {
        GameDriver game;
        double heapWarm = 0, rssWarm = 0;
        for (size_t round = 1; round <= rounds; ++round) {
            for (const ScreenCase& sc : screens) {
                game.show(sc.make());
                game.runFrames(kFramesShown);
            }
            if (round == kWarmRounds) {   // compared at the same screen, the last of a round
                heapWarm = heapInUse();
                rssWarm = residentBytes();
            }
        }
        heapGrowth = heapInUse() - heapWarm;
        rssGrowth = residentBytes() - rssWarm;
        nodes = countNodes(*qv::director().runningScene());
    }
    state.counters["heap_growth_bytes"] = heapGrowth;
    state.counters["rss_growth_bytes"] = rssGrowth;
    state.counters["nodes_at_end"] = nodes;
    state.counters["changes"] = static_cast<double>(rounds * screens.size());
}

}  // namespace

void registerMemoryBenchmarks() {
    benchmark::RegisterBenchmark("Memory/ThousandSceneChanges", sceneChanges)->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace bench
