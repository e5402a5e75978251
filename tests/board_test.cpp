// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/board.h"
#include "core/game.h"
#include "core/notation.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

// Checks the board array, the classes of cell codes, the empty move, a state reset and the text
// notation. A board is 10 lanes by 12 squares: the outer ring holds CORNER and EDGE codes, which
// leaves lanes 1 to 8 and squares 1 to 10 for play. bordersIntact walks the whole array, and the
// tests that build, copy or set up a board call it to prove that the ring was left alone. Whole
// positions are compared as text through notationOf.
bool bordersIntact(const Board& board) {
    for (int32_t lane = 0; lane < 10; ++lane) {
        for (int32_t square = 0; square < 12; ++square) {
            const bool borderLane = lane == 0 || lane == 9;
            const bool borderSquare = square == 0 || square == 11;
            if (borderLane && borderSquare && board[lane][square] != CORNER) {
                return false;
            }
            // Exactly one flag set means a ring cell that is no corner: lane 0, square 5 must be
            // EDGE, while lane 0, square 11 has both set. A playable cell has neither and passes
            // whatever it holds.
            if (borderLane != borderSquare && board[lane][square] != EDGE) {
                return false;
            }
        }
    }
    return true;
}

TEST(Board, FreshBoardHasBorderAndEmptyCells) {
    const Board board;
    EXPECT_TRUE(bordersIntact(board));
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            EXPECT_EQ(board[lane][square], EMPTY);
        }
    }
}

TEST(Board, CopyBoardCopiesPlayableCellsOnly) {
    Board from;
    for (int32_t lane = 0; lane < 10; ++lane) {
        for (int32_t square = 0; square < 12; ++square) {
            // Gives each cell its own number, such as 1053 for lane 4, square 5, so a value copied
            // to the wrong cell cannot match.
            from[lane][square] = 1000 + lane * 12 + square; // borders too, to prove they stay
        }
    }
    Board to;
    copyBoard(from, to);
    EXPECT_TRUE(bordersIntact(to));
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            EXPECT_EQ(to[lane][square], from[lane][square]);
        }
    }
}

TEST(Board, CodeClasses) {
    for (int32_t code : {EMPTY, CLOSED_TO_COMPUTER, CLOSED_TO_HUMAN}) {
        EXPECT_TRUE(isFree(code));
        EXPECT_FALSE(isJammer(code));
    }
    for (int32_t code : {HUMAN_MOVED_JAMMER, COMPUTER_MOVED_JAMMER, JAMMER}) {
        EXPECT_TRUE(isJammer(code));
        EXPECT_FALSE(isFree(code));
    }
    EXPECT_TRUE(isRunner(HUMAN_RUNNER) && isRunner(COMPUTER_RUNNER));
    EXPECT_TRUE(isBorder(CORNER) && isBorder(EDGE));
    EXPECT_FALSE(isFree(CORNER) || isFree(EDGE) || isJammer(EDGE) || isRunner(EDGE));
}

TEST(Board, SetUpBoardWritesTheStartingPosition) {
    RecordingPresentation view;
    SimulatedClock clock;
    Game game(view, clock);
    game.state.board[4][5] = JAMMER; // left over from an earlier game
    game.setUpBoard();
    EXPECT_EQ(notationOf(game.state.board), testing::START_POSITION);
    EXPECT_EQ(positionFault(game.state.board), "");
    EXPECT_TRUE(bordersIntact(game.state.board));
    EXPECT_TRUE(view.calls.empty()) << "setting up draws nothing";
}

TEST(Board, MoveOfZerosNamesNoMove) {
    EXPECT_TRUE(Move{}.isNone());
    // One zero among the four fields must not make a move count as none.
    EXPECT_FALSE((Move{3, 10, 3, 0}).isNone());
}

TEST(GameState, ResetWritesTheResetColumn) {
    GameState state;
    // The values that reset must replace differ from the expected ones, so a field it skips would
    // show, as levelCycle would with 4 instead of 1.
    state.turn = HUMAN_TURN;
    state.scoreA = 3.0f;
    state.levelCycle = 4;
    state.humanHome = 5;
    state.boardShown = 1;
    state.openingRollActive = 1;
    state.computerWon = 1;
    state.jammerTrail[3] = WalkCell{7, 9};
    state.reset(false);
    EXPECT_EQ(state.turn, NO_TURN);
    EXPECT_EQ(state.gameActive, 1);
    EXPECT_EQ(state.scoreA, 60.0f);
    EXPECT_EQ(state.bestScore, -100.0f);
    EXPECT_EQ(state.levelCycle, 1);
    EXPECT_EQ(state.humanHome, 0);
    EXPECT_EQ(state.boardShown, 1) << "not touched";
    EXPECT_EQ(state.openingRollActive, 1) << "not touched";
    EXPECT_EQ(state.computerWon, 1) << "the replay keeps it";
    EXPECT_EQ(state.jammerTrail[3].lane, 7) << "not touched";
    state.reset(true);
    EXPECT_EQ(state.computerWon, 0) << "New Game clears it";
}

TEST(Notation, RoundTripAndFaults) {
    const Board start = testing::boardOf(testing::START_POSITION);
    EXPECT_EQ(notationOf(start), testing::START_POSITION);
    std::string error;
    EXPECT_FALSE(boardFromNotation("......../", error).has_value());
    // The start position already has its ten rows, so this makes eleven.
    EXPECT_FALSE(boardFromNotation(std::string(testing::START_POSITION) + "/........", error));
    EXPECT_NE(error.find("more than 10 rows"), std::string::npos);
    std::string bad = testing::START_POSITION;
    // The length stays the same, so the refusal must come from the unknown letter, which the
    // message has to quote.
    bad[0] = 'x';
    EXPECT_FALSE(boardFromNotation(bad, error).has_value());
    EXPECT_NE(error.find("'x'"), std::string::npos);
}

} // namespace
} // namespace vexlo
