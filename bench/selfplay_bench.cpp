// One whole self-play game through the turn controller, each with its own start time.

#include <benchmark/benchmark.h>

#include "engine/selfplay.h"

namespace vexlo {
namespace {

void BM_SelfPlayGame(benchmark::State& run) {
    int32_t start = 1000;
    for (auto _ : run) {
        SelfPlayOptions options;
        options.games = 1;
        options.startTime = start++;
        const SelfPlayResult result = runSelfPlay(options);
        benchmark::DoNotOptimize(result.moves);
        if (!result.ok()) {
            run.SkipWithError(result.violation.c_str());
            break;
        }
    }
    run.counters["games/s"] =
        benchmark::Counter(double(run.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexlo
