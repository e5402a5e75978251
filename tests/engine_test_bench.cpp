// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's fixed positions and its signature.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bench.h"
#include "engine/bench_positions.h"
#include "engine/position.h"

namespace vexlo {
namespace {

// Guards the benchmark against silent change. The position table must parse, hold no duplicate
// boards and give each side enough positions to choose in; two runs must then agree on the
// signature and the work counters. The expected number of searches is rebuilt from the same flag
// tests that count the sides here, and the signature is finally compared with the text of the
// documentation page.
TEST(EngineBench, EveryTablePositionReadsAndEachSideHasAHundred) {
    int32_t computer = 0;
    int32_t human = 0;
    std::set<std::string_view> distinct;
    for (const std::string_view text : BENCH_POSITIONS) {
        std::string error;
        const std::optional<EnginePosition> position = parsePosition(positionWords(text), error);
        // Stops the test at the first unreadable entry, because the optional is dereferenced just
        // below.
        ASSERT_TRUE(position.has_value()) << error << ": " << text;
        const Board& board = position->board;
        // The condition adds 1 only when both flags are clear, so one position can count for both
        // sides, for one or for neither.
        computer +=
            !boardHolds(board, COMPUTER_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_HUMAN);
        human += !boardHolds(board, HUMAN_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_COMPUTER);
        // Only the text before the first space is compared, so two entries that differ merely in
        // their later words count as duplicates and fail the size check.
        distinct.insert(text.substr(0, text.find(' ')));
    }
    EXPECT_GE(computer, 100);
    EXPECT_GE(human, 100);
    EXPECT_EQ(distinct.size(), BENCH_POSITIONS.size());
}

TEST(EngineBench, TheSignatureIsTheSameOnEveryRun) {
    const BenchResult first = runBench();
    const BenchResult second = runBench();
    EXPECT_EQ(first.positions, static_cast<int32_t>(BENCH_POSITIONS.size()));
    EXPECT_EQ(first.signature, second.signature);
    EXPECT_EQ(first.evaluations, second.evaluations);
    EXPECT_EQ(first.searches, second.searches);
    EXPECT_GT(first.evaluations, static_cast<uint64_t>(first.searches));
    EXPECT_EQ(signatureText(first.signature).size(), 16u);
    // The leading zero must be kept: the text is always 16 lowercase digits, which the pattern
    // searched for in the page relies on.
    EXPECT_EQ(signatureText(0x0123456789abcdefull), "0123456789abcdef");
}

// The signature covers the four levels the engine started with, named by id, whatever else the
// table of levels holds: each side a position lets choose is searched once per level and die.
TEST(EngineBench, EachSearchIsOneOfTheFourOriginalLevelsForEveryDie) {
    int32_t sides = 0;
    for (const std::string_view text : BENCH_POSITIONS) {
        std::string error;
        const std::optional<EnginePosition> position = parsePosition(positionWords(text), error);
        ASSERT_TRUE(position.has_value()) << error << ": " << text;
        const Board& board = position->board;
        sides += !boardHolds(board, COMPUTER_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_HUMAN);
        sides += !boardHolds(board, HUMAN_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_COMPUTER);
    }
    constexpr int32_t ORIGINAL_LEVELS = 4;
    constexpr int32_t DICE = 6;
    // A position open to both sides accounts for 2 * 4 * 6 = 48 searches, one open to a single
    // side for 24.
    EXPECT_EQ(runBench().searches, sides * ORIGINAL_LEVELS * DICE);
}

// The benchmarks' page quotes the signature; a change of the engine's choices must update both
// together.
TEST(EngineBench, TheSignatureIsTheOneTheBenchmarksPageQuotes) {
    std::ifstream page(VEXLO_SOURCE_DIR "/docs/benchmarks.md");
    ASSERT_TRUE(page) << "cannot read " VEXLO_SOURCE_DIR "/docs/benchmarks.md";
    std::stringstream text;
    text << page.rdbuf();
    const std::string content = text.str();
    // The match holds iterators into content, so that string must stay alive and unchanged until
    // quoted is last read.
    std::smatch quoted;
    // The search stops at the first match, so a second signature further down the page is not
    // compared.
    ASSERT_TRUE(std::regex_search(content, quoted, std::regex("signature ([0-9a-f]{16})")))
        << "docs/benchmarks.md quotes no bench signature";
    const BenchResult result = runBench();
    EXPECT_EQ(signatureText(result.signature), quoted[1].str())
        << "the engine's choices changed: update the signature in docs/benchmarks.md in the same "
           "commit";
}

} // namespace
} // namespace vexlo
