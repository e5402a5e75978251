// SPDX-License-Identifier: GPL-3.0-or-later
// Reading positions and numbers for the engine, and writing them back.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/position.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

using testing::START_POSITION;

// Turns text into numbers and board positions and back, and checks both directions against each
// other. The number tests settle which decimal strings are accepted and that printing then reading
// restores the same bits. The position tests split a line with positionWords and hand the words to
// parsePosition, which gives back an empty optional and fills the caller's error string when it
// refuses. An accepted position goes into a Game through loadPosition, and positionText writes a
// Game out as text again. Each test builds its own state, so they can run in any order.
struct FloatCase {
    const char* text;
    float value;
};

TEST(EngineNumbers, FloatsReadExactlyAsThirtyTwoBitValues) {
    // The last three rows sit at the edges: the largest finite float, the smallest denormal (about
    // 1.4e-45, to which 1e-45 rounds), and more digits than a float can hold, which must round to
    // the same value as 0.1.
    const FloatCase cases[] = {
        {"60", 60.0f},
        {"-0.6", -0.6f},
        {"+3.75", 3.75f},
        {"1e3", 1000.0f},
        {"1.5E-2", 0.015f},
        {"2e+1", 20.0f},
        {"-0", -0.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-45", std::numeric_limits<float>::denorm_min()},
        {"0.1000000000000000000000000001", 0.1f},
    };
    for (const FloatCase& c : cases) {
        const std::optional<float> value = parseFloat32(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        // Bits are compared because -0.0f == 0.0f is true, so a lost sign in "-0" would pass a
        // plain comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(*value), std::bit_cast<uint32_t>(c.value)) << c.text;
    }
}

TEST(EngineNumbers, FloatsOutsideTheGrammarOrRangeAreRefused) {
    // Out-of-range values are refused rather than rounded: 1e39 would become infinity and 1e-50
    // would become zero. A point needs digits on both sides, and one leading plus is allowed, but
    // not a second sign after it.
    for (const char* text : {"",      "nan",  "NaN", "inf", "-inf", "infinity", "1e39", "-3.5e38",
                             "1e-50", "0x10", "1.",  ".5",  "1e",   "1e+",      "--1",  "+-1",
                             "1.5x",  " 1",   "1 ",  "1,5", "+",    "-",        "e5",   "1.2.3"}) {
        EXPECT_FALSE(parseFloat32(text).has_value()) << '"' << text << '"';
    }
}

TEST(EngineNumbers, IntegersMustFitThirtyTwoBits) {
    EXPECT_EQ(parseInt32("2147483647"), std::optional<int32_t>(2147483647));
    // The negative end reaches one further than the positive: 2147483648 is refused above zero but
    // accepted with a minus.
    EXPECT_EQ(parseInt32("-2147483648"), std::optional<int32_t>(INT32_MIN));
    EXPECT_EQ(parseInt32("+7"), std::optional<int32_t>(7));
    EXPECT_EQ(parseInt32("007"), std::optional<int32_t>(7));
    for (const char* text :
         {"2147483648", "-2147483649", "1.0", "1e2", "", "+", "-", "++1", "0x1", "1 ", "seven"}) {
        EXPECT_FALSE(parseInt32(text).has_value()) << '"' << text << '"';
    }
    EXPECT_EQ(parseUint64("18446744073709551615"), std::optional<uint64_t>(UINT64_MAX));
    // One above the maximum must fail, not wrap round to 0; likewise "-1" must not wrap to the
    // maximum.
    EXPECT_FALSE(parseUint64("18446744073709551616").has_value());
    EXPECT_FALSE(parseUint64("-1").has_value());
}

TEST(EngineNumbers, ScoresPrintAsTheShortestDecimalThatReadsBack) {
    EXPECT_EQ(floatText(3.75f), "3.75");
    EXPECT_EQ(floatText(-100.0f), "-100");
    EXPECT_EQ(floatText(0.5f), "0.5");
    // The float nearest to -0.6 is not exactly -0.6, yet the short form is enough because it reads
    // back to that same float.
    EXPECT_EQ(floatText(-0.6f), "-0.6");
    for (const float value : {0.1f, -0.8f, 1e-45f, 3.4028235e38f, 123456.789f, -0.0f}) {
        const std::optional<float> back = parseFloat32(floatText(value));
        ASSERT_TRUE(back.has_value()) << floatText(value);
        EXPECT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(value));
    }
}

TEST(EnginePosition, OnlyTheBoardGivesTheStartValues) {
    const std::vector<std::string_view> words = {START_POSITION};
    std::string error;
    const std::optional<EnginePosition> position = parsePosition(words, error);
    ASSERT_TRUE(position.has_value()) << error;
    // Without a die word the field stays 0, which is no face of a die.
    EXPECT_EQ(position->die, 0);
    EXPECT_EQ(position->level, ID_LEVEL_ADVANCED);
    EXPECT_EQ(position->scoreA, 60.0f);
    EXPECT_EQ(position->scoreD, 60.0f);
    EXPECT_EQ(position->lastContact, 0);
    EXPECT_EQ(position->levelCycle, 1);
    EXPECT_EQ(position->computerMoveCount, 0);
    EXPECT_EQ(notationOf(position->board), START_POSITION);
}

TEST(EnginePosition, KeysInAnyOrderSetTheirFields) {
    // The keys are shuffled and the four scores all differ, so a value that landed in a
    // neighbouring field would show.
    const std::string text = std::string(START_POSITION) +
                             " computerMoveCount=9 level=beginner scoreD=10.5 scoreC=-1 die=5 "
                             "scoreB=14 levelCycle=6 scoreA=2e1 lastContact=-3";
    std::string error;
    const std::optional<EnginePosition> position = parsePosition(positionWords(text), error);
    ASSERT_TRUE(position.has_value()) << error;
    EXPECT_EQ(position->die, 5);
    EXPECT_EQ(position->level, ID_LEVEL_BEGINNER);
    EXPECT_EQ(position->scoreA, 20.0f);
    EXPECT_EQ(position->scoreB, 14.0f);
    EXPECT_EQ(position->scoreC, -1.0f);
    EXPECT_EQ(position->scoreD, 10.5f);
    EXPECT_EQ(position->lastContact, -3);
    EXPECT_EQ(position->levelCycle, 6);
    EXPECT_EQ(position->computerMoveCount, 9);
}

TEST(EnginePosition, LoadingDerivesTheHomeCountsAndLeavesTheRestAtStartValues) {
    // Four human runners and two computer runners on the board.
    const std::string board =
        ".B....../.JJJJJJ./......../..R...../......../......../.....B../......../.JJJJJJ./"
        "...RRR..";
    const std::string text = board + " lastContact=2 scoreB=12.25 die=3";
    std::string error;
    const std::optional<EnginePosition> position = parsePosition(positionWords(text), error);
    ASSERT_TRUE(position.has_value()) << error;

    RecordingPresentation view;
    SimulatedClock clock;
    Game game(view, clock);
    // These three fields have no word in the text, so they are set to other values first; only a
    // load that resets them can pass the checks below.
    game.state.bestScore = 7.0f;
    game.state.humanMoveCount = 12;
    game.state.turn = HUMAN_TURN;
    loadPosition(*position, game);
    // Each side has six runners, and those not on the board count as home: four R leave 6 - 4 = 2
    // for the human, two B leave 6 - 2 = 4 for the computer.
    EXPECT_EQ(game.state.humanHome, 2);
    EXPECT_EQ(game.state.computerHome, 4);
    // The text names only lastContact=2; loading copies it to bestContact too.
    EXPECT_EQ(game.state.bestContact, 2);
    EXPECT_EQ(game.state.lastContact, 2);
    EXPECT_EQ(game.state.scoreB, 12.25f);
    EXPECT_EQ(game.state.die, 3);
    EXPECT_EQ(game.state.bestScore, -100.0f);
    EXPECT_EQ(game.state.humanMoveCount, 0);
    EXPECT_EQ(game.state.turn, NO_TURN);
    EXPECT_EQ(game.state.gameActive, 1);
    EXPECT_EQ(notationOf(game.state.board), board);
    EXPECT_EQ(positionFault(game.state.board), "");
}

TEST(EnginePosition, TheWrittenPositionReadsBackUnchanged) {
    RecordingPresentation view;
    SimulatedClock clock;
    Game game(view, clock);
    // The board carries the marks 2 and 4 besides the pieces, so the round trip must keep those as
    // well.
    game.state.board = testing::boardOf(
        ".B....../.JJJJ2J./......4./..R...4./......4./......4./.....B4./......4./.JJJJJJ./"
        "...RRR..");
    game.state.die = 4;
    game.state.scoreA = 0.1f;
    game.state.scoreB = -0.6f;
    game.state.scoreC = 1e-45f;
    game.state.scoreD = 3.4028235e38f;
    game.state.lastContact = INT32_MIN;
    game.state.levelCycle = 5;
    game.state.computerMoveCount = 1000000; // the largest a position may say

    // The level is handed over separately from the game.
    const std::string text = positionText(game, ID_LEVEL_EXPERT);
    std::string error;
    const std::optional<EnginePosition> position = parsePosition(positionWords(text), error);
    ASSERT_TRUE(position.has_value()) << error << "\n" << text;
    EXPECT_EQ(notationOf(position->board), notationOf(game.state.board));
    EXPECT_EQ(position->die, 4);
    EXPECT_EQ(position->level, ID_LEVEL_EXPERT);
    EXPECT_EQ(std::bit_cast<uint32_t>(position->scoreA), std::bit_cast<uint32_t>(0.1f));
    // Plain equality is as strict as comparing bits here, since none of these scores is zero.
    EXPECT_EQ(position->scoreB, -0.6f);
    EXPECT_EQ(position->scoreC, 1e-45f);
    EXPECT_EQ(position->scoreD, 3.4028235e38f);
    EXPECT_EQ(position->lastContact, INT32_MIN);
    EXPECT_EQ(position->levelCycle, 5);
    EXPECT_EQ(position->computerMoveCount, 1000000);
}

TEST(EnginePosition, EchoedUserTextStaysOnOneShortLine) {
    const std::vector<std::string_view> words = {START_POSITION, "sc\nore=1"};
    std::string error;
    EXPECT_FALSE(parsePosition(words, error).has_value());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // The line break inside the word comes back as the four visible characters \x0a.
    EXPECT_NE(error.find("\\x0a"), std::string::npos) << error;

    const std::string huge = "scoreA=" + std::string(100000, '9');
    // The vector holds only a view, so the long string must outlive it.
    const std::vector<std::string_view> long_words = {START_POSITION, huge};
    EXPECT_FALSE(parsePosition(long_words, error).has_value());
    // The refused word is 100,007 characters long, so a message under 200 can quote only part of
    // it.
    EXPECT_LT(error.size(), 200u) << error;
}

} // namespace
} // namespace vexlo
