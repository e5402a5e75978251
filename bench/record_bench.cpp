// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a long game from its record: reading the text, replaying it through the real game
// (the player's moves clicked, the computer's checked) and taking it over in a session that
// draws, as Open Game does in the window and the page. The record is a standoff of 2,000 moves
// and passes, Master against Hint, as self-play's move limit ends one.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/clock.h"
#include "session/record_replay.h"
#include "session/session.h"
#include "session/windowless_host.h"

namespace vexlo {
namespace {

std::string standoff() {
    std::ifstream in(VEXLO_SOURCE_DIR "/bench/records/standoff-2000-moves.vexlo");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ReplayLongRecord(benchmark::State& run) {
    const std::string text = standoff();
    std::string error;
    int32_t moves = 0;
    for (auto _ : run) {
        const auto replayed = std::make_unique<ReplayedGame>();
        if (!replayed->replayText(text, error)) {
            run.SkipWithError(error.c_str());
            return;
        }
        moves = replayed->game().record.moves();
    }
    run.counters["moves"] = moves;
}
BENCHMARK(BM_ReplayLongRecord)->Unit(benchmark::kMillisecond);

void BM_OpenLongRecordInADrawingSession(benchmark::State& run) {
    const std::string text = standoff();
    SimulatedClock clock;
    WindowlessHost host(clock);
    Session session(host, clock);
    host.attach(session);
    std::string error;
    for (auto _ : run) {
        if (!session.openRecord(text, error)) {
            run.SkipWithError(error.c_str());
            return;
        }
    }
    run.counters["moves"] = session.game().record.moves();
}
BENCHMARK(BM_OpenLongRecordInADrawingSession)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexlo
