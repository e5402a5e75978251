// SPDX-License-Identifier: GPL-3.0-or-later
// One whole self-play game through the turn controller, each with its own start time.

#include <benchmark/benchmark.h>

#include "core/levels.h"
#include "engine/selfplay.h"

namespace vexlo {
namespace {

void selfPlayGames(benchmark::State& run, int32_t level) {
    int32_t start = 1000;
    for (auto _ : run) {
        SelfPlayOptions options;
        options.games = 1;
        options.level = level;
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

void BM_SelfPlayGame(benchmark::State& run) {
    selfPlayGames(run, ID_LEVEL_ADVANCED);
}
// The computer at Master, the player's side on Hint's advice.
void BM_SelfPlayGameAtMaster(benchmark::State& run) {
    selfPlayGames(run, ID_LEVEL_MASTER);
}

BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfPlayGameAtMaster)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexlo
