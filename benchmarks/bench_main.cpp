// quenvale_benchmarks: every benchmark of the game, registered per screen at start-up.
// Times are wall-clock times of this machine; "frame_share" is the share of a 60 fps frame.
#include <benchmark/benchmark.h>

#include "benchmarks/registry.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::registerEngineBenchmarks();
    bench::registerFrameBenchmarks();
    bench::registerBuildBenchmarks();
    bench::registerDrawBenchmarks();
    bench::registerAutoplayBenchmarks();
    bench::registerMemoryBenchmarks();
    bench::registerSimulatorBenchmarks();
    bench::registerTextureBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
