// SPDX-License-Identifier: GPL-3.0-or-later
// `vexlo-master-bench`: what the Master level costs, as one program built both for the desktop and
// by Emscripten for the browser, so that the two builds are measured and compared the same way.
//   vexlo-master-bench signature    the network's values and Master's choices, as signatures
//   vexlo-master-bench network      nanoseconds per evaluation of the network
//   vexlo-master-bench moves [N]    milliseconds per Master move: the bench positions, N games
//   vexlo-master-bench rollout [N]  the same for match's master-rollout, over one bench position
//                                   in four
// With no command it does the first three. The browser runs it from bench/browser_bench.html.

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "bench/master_timing.h"

namespace {

using namespace vexlo;

// One bench position in this many for the signature of Master's choices: enough positions to
// reach every part of the search, few enough for a test.
constexpr int32_t SIGNATURE_EVERY = 8;
constexpr int32_t DEFAULT_GAMES = 12;
constexpr int32_t NETWORK_ROUNDS = 20;
// One bench position in this many for the rollouts, which take several times the level's time.
constexpr int32_t ROLLOUT_EVERY = 4;

void printTimes(const char* what, const MoveTimes& times) {
    const TimeSummary summary = summaryOf(times.ms);
    // The first move is given apart: in the browser it also waits for the engine's optimised code.
    std::printf("%s: %zu moves, mean %.2f ms, p99 %.2f ms, slowest %.2f ms, first %.2f ms, "
                "signature %016" PRIx64 "\n",
                what, summary.count, summary.mean, summary.p99, summary.slowest,
                times.ms.empty() ? 0.0 : times.ms.front(), times.signature);
}

void signatures() {
    const std::vector<Position> positions = evaluatedPositions();
    std::printf("network signature %016" PRIx64 " (%zu positions)\n", networkSignature(positions),
                positions.size());
    const MoveTimes master = masterMovesOverBenchPositions(SIGNATURE_EVERY);
    std::printf("master signature %016" PRIx64 " (%zu moves, one bench position in %d)\n",
                master.signature, master.ms.size(), SIGNATURE_EVERY);
}

void network() {
    const std::vector<Position> positions = evaluatedPositions();
    std::printf("network evaluation: %.1f ns (%zu positions, %d rounds)\n",
                networkNanoseconds(positions, NETWORK_ROUNDS), positions.size(), NETWORK_ROUNDS);
    std::printf("whole judgement: %.1f ns\n", judgementNanoseconds(positions, NETWORK_ROUNDS));
}

void moves(int32_t games) {
    printTimes("master over bench positions", masterMovesOverBenchPositions());
    char what[64];
    std::snprintf(what, sizeof what, "master in %d played games", games);
    printTimes(what, masterMovesInPlayedGames(games));
}

void rollouts(int32_t games) {
    char what[80];
    std::snprintf(what, sizeof what, "master-rollout over one bench position in %d", ROLLOUT_EVERY);
    printTimes(what, masterMovesOverBenchPositions(ROLLOUT_EVERY, rolloutChoice));
    std::snprintf(what, sizeof what, "master-rollout in %d played games", games);
    printTimes(what, masterMovesInPlayedGames(games, rolloutChoice));
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    int32_t games = DEFAULT_GAMES;
    if (argc > 2) {
        const std::string_view text = argv[2];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), games);
        if (error != std::errc() || end != text.data() + text.size() || games < 1) {
            std::fprintf(stderr, "vexlo-master-bench: the number of games must be a whole number "
                                 "above 0\n");
            return 2;
        }
    }
    if (command == "signature") {
        signatures();
    } else if (command == "network") {
        network();
    } else if (command == "moves") {
        moves(games);
    } else if (command == "rollout") {
        rollouts(games);
    } else if (command.empty()) {
        signatures();
        network();
        moves(games);
    } else {
        std::fprintf(stderr, "usage: vexlo-master-bench [signature | network | moves [GAMES] | "
                             "rollout [GAMES]]\n");
        return 2;
    }
    std::fflush(stdout);
    return 0;
}
