// The benchmark's fixed positions and its signature.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/bench.h"
#include "engine/bench_positions.h"
#include "engine/position.h"

namespace vexlo {
namespace {

TEST(EngineBench, EveryTablePositionReadsAndEachSideHasAHundred) {
    int32_t computer = 0;
    int32_t human = 0;
    std::set<std::string_view> distinct;
    for (const std::string_view text : BENCH_POSITIONS) {
        std::string error;
        const std::optional<EnginePosition> position = parsePosition(positionWords(text), error);
        ASSERT_TRUE(position.has_value()) << error << ": " << text;
        const Board& board = position->board;
        computer +=
            !boardHolds(board, COMPUTER_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_HUMAN);
        human += !boardHolds(board, HUMAN_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_COMPUTER);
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
    EXPECT_EQ(signatureText(0x0123456789abcdefull), "0123456789abcdef");
}

} // namespace
} // namespace vexlo
