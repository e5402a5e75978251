// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ai/weights.h"
#include "ai_fixture.h"

namespace vexlo {
namespace {

using testing::boardOf;
using testing::boardWith;
using testing::START_POSITION;

// Scores single candidate moves on hand-set boards and checks the score, the totals of both sides
// and what the search state keeps. Apart from one check of the weight table, the tests fill in the
// board and the state fields that steer the evaluation, then go through computerScores or
// humanScores, or call evaluateForComputer directly where the running best matters. A lower total
// is better for its side, so a human move scores the computer's total minus the human's. Where the
// move itself is not the point, a jammer steps from (7, 5) to (8, 6) and leaves the runners alone.
class EvaluatorTest : public testing::OpponentFixture {};

TEST_F(EvaluatorTest, WorkedValuesInTheStartingPosition) {
    struct Case {
        Move move;
        int32_t weak;
        float score;
    } cases[] = {
        {{2, 9, 1, 8}, 0, 3.75f},
        {{2, 9, 1, 8}, 1, 0.75f},
        {{4, 9, 5, 8}, 0, 2.25f},
        {{4, 9, 5, 8}, 1, 0.5f},
    };
    for (const Case& c : cases) {
        game.state.board = boardOf(START_POSITION);
        game.state.weakMove = c.weak;
        // Exact comparison is sound here because 3.75, 0.75, 2.25 and 0.5 are sums of powers of
        // two, which a float holds without rounding.
        EXPECT_EQ(computerScores(c.move).score, c.score)
            << c.move.fromLane << "," << c.move.fromSquare << " weak " << c.weak;
    }
    game.state.board = boardOf(START_POSITION);
    // The mirror image of the first computer case. The last row set weakMove to 1, yet the full
    // 3.75 is expected: the human's evaluation does not use that flag.
    const testing::Evaluated human = humanScores(Move{2, 2, 1, 3});
    EXPECT_EQ(human.score, 3.75f);
    EXPECT_EQ(human.humanTotal, 133.5);
    // The score follows from the two totals: 137.25 - 133.5 = 3.75.
    EXPECT_EQ(human.computerTotal, 137.25);
}

TEST_F(EvaluatorTest, WeightsAreSinglePrecision) {
    EXPECT_EQ(OPEN_RUN_WEIGHTS[4], static_cast<float>(-0.6));
    // Widening a float to double is exact, so the difference shows that the stored weight was
    // rounded to single precision. Making the table double would shift scores and could decide
    // close candidates differently.
    EXPECT_NE(static_cast<double>(OPEN_RUN_WEIGHTS[4]), -0.6);
    EXPECT_NE(static_cast<double>(OPEN_RUN_WEIGHTS[5]), -0.8);
}

TEST_F(EvaluatorTest, NearHomeRuleReadsScoreAAsItStands) {
    // Computer runner on 5 with a jammer on 2: its place term is 3.0 below 15 pips, else 0.25.
    game.state.board =
        boardWith({{4, 5, COMPUTER_RUNNER}, {4, 2, JAMMER}, {6, 1, HUMAN_RUNNER}, {7, 5, JAMMER}});
    // This move touches neither runner, so between the two calls only scoreA differs.
    const Move elsewhere{7, 5, 8, 6};
    game.state.scoreA = 14.0f;
    const double near = computerScores(elsewhere).computerTotal;
    // The limit is strict: 14 is below 15 and takes the 3.0 term, while 15 itself already takes
    // 0.25, a difference of 2.75.
    game.state.scoreA = 15.0f;
    const double far = computerScores(elsewhere).computerTotal;
    EXPECT_EQ(near - far, 3.0 - 0.25);
    // The human's runners never take the rule in the computer's evaluation.
    game.state.board =
        boardWith({{4, 8, HUMAN_RUNNER}, {4, 9, JAMMER}, {6, 10, COMPUTER_RUNNER}, {7, 5, JAMMER}});
    // The same two values of scoreA, on either side of the limit, must now give the same human
    // total.
    game.state.scoreA = 14.0f;
    const double human14 = computerScores(elsewhere).humanTotal;
    game.state.scoreA = 15.0f;
    EXPECT_EQ(computerScores(elsewhere).humanTotal, human14);
}

TEST_F(EvaluatorTest, NearHomeScoreChangesDuringASearch) {
    // A runner candidate that becomes best lowers scoreA; later candidates see the new value.
    game.state.board =
        boardWith({{4, 9, COMPUTER_RUNNER}, {5, 5, COMPUTER_RUNNER}, {5, 2, JAMMER}});
    game.state.scoreA = 60.0f;
    // Low enough that the candidate beats it; the assertion below makes sure it was accepted
    // before scoreA is read.
    game.state.bestScore = -100.0f;
    opponent.evaluateForComputer(4, 9, 4, 3);
    ASSERT_TRUE(recorder.calls.back().accepted);
    // The move puts the runner of lane 4 on square 3 and the other stays on 5: 3 + 5 = 8.
    EXPECT_EQ(game.state.scoreA, 8.0f);
    EXPECT_EQ(game.state.scoreB, 0.0f);
}

TEST_F(EvaluatorTest, ContactCountCarriesTheJammerMarkAcrossLanes) {
    const Move elsewhere{7, 5, 8, 6};
    game.state.board = boardWith({{2, 1, HUMAN_RUNNER},
                                  {2, 9, JAMMER},
                                  {3, 1, HUMAN_RUNNER},
                                  {3, 5, COMPUTER_RUNNER},
                                  {7, 5, JAMMER}});
    computerScores(elsewhere);
    EXPECT_EQ(game.state.bestContact, 0) << "square 5 is not above the carried mark 9";
    // Without the jammer in lane 2 no mark of 9 reaches lane 3, so the computer runner on 5 counts
    // as a contact.
    game.state.board[2][9] = EMPTY;
    computerScores(elsewhere);
    EXPECT_EQ(game.state.bestContact, 1);
    game.state.board[2][9] = JAMMER;
    game.state.board[3][5] = EMPTY;
    // The jammer is back and the mark is 9 again, but 10 lies above it, so the contact counts once
    // more.
    game.state.board[3][10] = COMPUTER_RUNNER;
    computerScores(elsewhere);
    EXPECT_EQ(game.state.bestContact, 1) << "square 10 is above the mark";
}

TEST_F(EvaluatorTest, EndgameOnlyAtLastContactExactlyOne) {
    game.state.board =
        boardWith({{4, 3, COMPUTER_RUNNER}, {5, 4, HUMAN_RUNNER}, {4, 8, JAMMER}, {7, 5, JAMMER}});
    const Move elsewhere{7, 5, 8, 6};
    // 5 is below the limit of 11, so lastContact alone decides whether the endgame terms apply.
    game.state.scoreC = 5.0f;
    float scores[3];
    for (int32_t contact = 0; contact <= 2; ++contact) {
        game.state.lastContact = contact;
        scores[contact] = computerScores(elsewhere).score;
    }
    // A contact of 2 must score like 0: the test is for equality with 1, not for at least 1.
    EXPECT_EQ(scores[0], scores[2]);
    EXPECT_NE(scores[0], scores[1]);
    game.state.lastContact = 1;
    game.state.scoreC = 11.0f;
    // With lastContact still 1, a scoreC of 11 must bring back the ordinary score.
    EXPECT_EQ(computerScores(elsewhere).score, scores[0]) << "11 pips is not below 11";
}

TEST_F(EvaluatorTest, HomeBonusForTheLastRunner) {
    struct Case {
        int32_t lastContact;
        double bonus;
    } cases[] = {{0, 100.0}, {1, 10.0}};
    for (const Case& c : cases) {
        game.state.board = boardWith({{4, 2, COMPUTER_RUNNER}, {5, 4, HUMAN_RUNNER}});
        game.state.lastContact = c.lastContact;
        game.state.scoreC = 2.0f;
        // Square 0 is home for the computer, so this candidate bears off its only runner.
        const double withBonus = computerScores(Move{4, 2, 4, 0}).computerTotal;
        // The bonus is subtracted because a lower total is better: -100 with lastContact 0, -10
        // with 1.
        EXPECT_EQ(withBonus, -c.bonus) << "no runner left: only the bonus";
        game.state.board[6][9] = COMPUTER_RUNNER;
        const testing::Evaluated other = computerScores(Move{4, 2, 4, 0});
        EXPECT_GT(other.computerTotal, 0.0) << "another runner left: no bonus";
    }
}

TEST_F(EvaluatorTest, TiesGoToTheFirstCandidate) {
    game.state.board = boardOf(START_POSITION);
    // Starts the running best below both candidates, so the first one is accepted.
    game.state.bestScore = -100.0f;
    // The two jammer moves mirror each other across the board, lanes 7 and 8 against 2 and 1, and
    // so score the same.
    opponent.evaluateForComputer(7, 9, 8, 8);
    opponent.evaluateForComputer(2, 9, 1, 8);
    ASSERT_EQ(recorder.calls[0].score, recorder.calls[1].score);
    EXPECT_TRUE(recorder.calls[0].accepted);
    // An equal score does not replace the best; a candidate has to be strictly better, which makes
    // the order of the search part of the result.
    EXPECT_FALSE(recorder.calls[1].accepted);
    EXPECT_EQ(game.state.bestMove, (Move{7, 9, 8, 8}));
}

TEST_F(EvaluatorTest, NullMoveAndClosedDestinationRejected) {
    game.state.board = boardOf(START_POSITION);
    EXPECT_FALSE(computerScores(Move{2, 9, 2, 9}).accepted);
    game.state.board[1][8] = CLOSED_TO_COMPUTER;
    EXPECT_FALSE(computerScores(Move{2, 9, 1, 8}).accepted);
    // Clears the computer's cross, so that the human's move is tested against a cross of its own
    // kind.
    game.state.board[1][8] = EMPTY;
    game.state.board[1][3] = CLOSED_TO_HUMAN;
    EXPECT_FALSE(humanScores(Move{2, 2, 1, 3}).accepted);
    EXPECT_EQ(game.state.bestMove, Move{}) << "nothing recorded";
}

TEST_F(EvaluatorTest, WeakMoveFlattensBothSidesAndHintIgnoresIt) {
    // With weakMove 1 only distances, 0.25 per blocker, weak places and the bonus remain.
    game.state.board = boardWith({{4, 1, HUMAN_RUNNER},
                                  {4, 5, JAMMER},
                                  {5, 10, COMPUTER_RUNNER},
                                  {5, 3, JAMMER},
                                  {7, 5, JAMMER}});
    game.state.weakMove = 1;
    const testing::Evaluated weak = computerScores(Move{7, 5, 8, 6});
    // The human runs up to 11, so the runner on 1 has 11 - 1 = 10 to go and the jammer on 5 lies
    // at depth 11 - 5 = 6. The sum is 10.75.
    EXPECT_EQ(weak.humanTotal, 10 + 0.25 + 0.5);     // d 10, blocker at depth 6
    // The computer runs down to 0, so squares 10 and 3 are the distance and the depth as they
    // stand. The sum is 10.5.
    EXPECT_EQ(weak.computerTotal, 10 + 0.25 + 0.25); // d 10, blocker at depth 3
    const testing::Evaluated hintWeak = humanScores(Move{7, 5, 8, 6});
    game.state.weakMove = 0;
    // The first hint score was taken with weakMove 1 and this one with 0; they must be equal.
    EXPECT_EQ(humanScores(Move{7, 5, 8, 6}).score, hintWeak.score);
}

} // namespace
} // namespace vexlo
