// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a whole game by the Master level, from its record: the replay and every move's
// look-ahead, as the review and `vexlo-engine analyse` do it; and the review's first picture after
// it.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "session/game_analysis.h"
#include "session/game_review.h"
#include "session/record_replay.h"
#include "session/session.h"

namespace vexlo {
namespace {

// A game of 63 moves and passes at three levels, kept as a fuzzing seed.
std::string longGame() {
    std::ifstream in(VEXLO_SOURCE_DIR "/fuzz/corpus/record/long_game.vexlo");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_AnalyseWholeGame(benchmark::State& run) {
    const auto record = std::make_unique<GameRecord>();
    std::string error;
    if (!readGameRecord(longGame(), *record, error)) {
        run.SkipWithError(error.c_str());
        return;
    }
    int32_t moves = 0;
    for (auto _ : run) {
        GameAnalysis analysis;
        benchmark::DoNotOptimize(analyseRecord(*record, analysis, error));
        moves = static_cast<int32_t>(analysis.moves.size());
    }
    run.counters["moves"] = moves;
}
BENCHMARK(BM_AnalyseWholeGame)->Unit(benchmark::kMillisecond);

// The analysis as the window runs it: its start (the record's replay, in one go before the first
// slice) on the longest record kept, and one slice of the session's moves on the 63-move game,
// which is what the window and the page are kept waiting for between two inputs.
std::string standoffGame() {
    std::ifstream in(VEXLO_SOURCE_DIR "/bench/records/standoff-2000-moves.vexlo");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_AnalysisStartOfTheStandoff(benchmark::State& run) {
    const auto record = std::make_unique<GameRecord>();
    std::string error;
    if (!readGameRecord(standoffGame(), *record, error)) {
        run.SkipWithError(error.c_str());
        return;
    }
    int32_t moves = 0;
    for (auto _ : run) {
        RecordAnalysis analysis;
        benchmark::DoNotOptimize(analysis.start(*record, error));
        moves = analysis.total();
    }
    run.counters["moves"] = moves;
}
BENCHMARK(BM_AnalysisStartOfTheStandoff)->Unit(benchmark::kMillisecond);

void BM_AnalysisSlice(benchmark::State& run) {
    const auto record = std::make_unique<GameRecord>();
    std::string error;
    RecordAnalysis analysis;
    if (!readGameRecord(longGame(), *record, error) || !analysis.start(*record, error)) {
        run.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : run) {
        for (int32_t i = 0; i < Session::ANALYSIS_SLICE_MOVES; ++i) {
            if (analysis.done()) {
                run.PauseTiming();
                analysis.start(*record, error);
                run.ResumeTiming();
            }
            analysis.analyseNext();
        }
    }
}
BENCHMARK(BM_AnalysisSlice)->Unit(benchmark::kMillisecond);

// What opening the review adds once the game is analysed: the review's moves and boards, the
// font (loaded at the first review of a session) and the first picture.
void BM_OpenReviewAfterTheAnalysis(benchmark::State& run) {
    const auto record = std::make_unique<GameRecord>();
    std::string error;
    GameAnalysis analysis;
    if (!readGameRecord(longGame(), *record, error) || !analyseRecord(*record, analysis, error)) {
        run.SkipWithError(error.c_str());
        return;
    }
    const Artwork artwork = loadArtwork();
    for (auto _ : run) {
        const GameReview review(analysis);
        const Font font = loadFont();
        Bitmap picture;
        paintReview(picture, artwork, font, review.moves(), review.current(), review.summary(),
                    ReviewTexts{});
        benchmark::DoNotOptimize(picture.data());
    }
}
BENCHMARK(BM_OpenReviewAfterTheAnalysis)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexlo
