// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' one step on a position value: what each operation changes, and that it reports
// every change right after making it, in order, so a listener that paints sees the board as it
// is at that moment.

#include <gtest/gtest.h>

#include <string>

#include "core/notation.h"
#include "core/step.h"
#include "game_fixture.h"

namespace vexlo {
namespace {

using testing::boardWith;

// Writes each report as a word with its cells and the code the cell holds at that moment.
class Written final : public StepReport {
  public:
    // Keeps a reference, not a copy: each later report must read the position as the operation has
    // changed it so far. The position has to outlive this object.
    explicit Written(const Position& p) : p_(p) {}
    std::string text;

    void jammerLeft(Side s, int32_t l, int32_t q) { cell("left", s, l, q); }
    void jammerArrived(Side s, int32_t l, int32_t q) { cell("arrived", s, l, q); }
    void jammerMoved(Side s, const Move&) { word("jammerMoved", s); }
    void runnerLeft(Side s, int32_t l, int32_t q) { cell("runnerLeft", s, l, q); }
    void runnerArrived(Side s, int32_t l, int32_t q) { cell("runnerArrived", s, l, q); }
    // Writes the goal square as well, because a bear-off has no runnerArrived report: there the
    // word shows square 11, a value past the board's ten squares.
    void runnerMoved(Side s, const Move& m) {
        word("runnerMoved>" + std::to_string(m.toSquare), s);
    }
    // Reads the count when the report comes, so "home=1" after starting from 0 proves the runner
    // was counted before it was reported.
    void runnerHome(Side s) { word("home=" + std::to_string(homeOf(p_, s)), s); }
    // This report names no side, so the "/h" it gets is only filler and says nothing about who
    // moved.
    void markerLifted(int32_t l, int32_t q) { cell("lifted", Side::Human, l, q); }
    void jammerReleased(int32_t l, int32_t q) { cell("released", Side::Human, l, q); }
    void jammerSettled(Side s, const Move& m) { cell("settled", s, m.toLane, m.toSquare); }
    void laneClosed(Side s, int32_t l, int32_t q) { cell("closed", s, l, q); }

  private:
    void word(const std::string& w, Side s) {
        text += (text.empty() ? "" : " ") + w + (s == Side::Human ? "/h" : "/c");
    }
    // The code comes from the board, not from the report. For the runner leaving 5,6 the word is
    // "runnerLeft@56=0"; reported before the cell was cleared, it would end in 33, the runner's
    // own code. Lane and square are joined without a separator, so "310" is lane 3, square 10.
    void cell(const std::string& w, Side s, int32_t l, int32_t q) {
        word(w + "@" + std::to_string(l) + std::to_string(q) + "=" + std::to_string(p_.board[l][q]),
             s);
    }
    const Position& p_;
};

TEST(Step, EachOperationReportsItsChangesInOrderAsTheyAreMade) {
    struct Case {
        const char* name;
        Board board;
        Side mover;
        Move move;
        const char* reports;
        // Cases that leave this out get the marked arrival.
        JammerArrival arrival = JammerArrival::Marked;
    } cases[] = {
        {"a jammer move",
         boardWith({{2, 2, JAMMER}}),
         Side::Human,
         {2, 2, 3, 3},
         "left@22=3/h arrived@33=1/h jammerMoved/h"},
        {"a jammer move as the evaluator plays it: only the arrival is plain",
         boardWith({{2, 9, JAMMER}}),
         Side::Computer,
         {2, 9, 1, 8},
         "left@29=4/c arrived@18=11/c jammerMoved/c",
         JammerArrival::Plain},
        {"a runner lands",
         boardWith({{5, 6, COMPUTER_RUNNER}}),
         Side::Computer,
         {5, 6, 5, 3},
         "runnerLeft@56=0/c runnerArrived@53=33/c runnerMoved>3/c"},
        {"a bear-off: the move, then the home count",
         boardWith({{3, 10, HUMAN_RUNNER}}),
         Side::Human,
         {3, 10, 3, HUMAN_BEAR_OFF_SQUARE},
         "runnerLeft@310=0/h runnerMoved>11/h home=1/h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Position p = positionFromBoard(c.board, c.mover);
        // Both counts start from zero so that the bear-off case must read exactly "home=1".
        p.humanHome = p.computerHome = 0;
        Written written(p);
        // The writer watches the same position that is being changed here.
        applyMove(p, c.mover, c.move, written, c.arrival);
        EXPECT_EQ(written.text, c.reports);
        EXPECT_EQ(c.mover == Side::Human ? p.humanMoveCount : p.computerMoveCount, 1);
    }
}

TEST(Step, TheHandOverLiftsTheOldMarkersThenClosesTheLaneTheJammerLeft) {
    // The computer's jammer moved last turn (held on 1,8; its lane 2 closed to the human); now
    // the human's jammer leaves lane 4.
    Position p = positionFromBoard(boardWith({{4, 2, JAMMER},
                                              {1, 8, COMPUTER_MOVED_JAMMER},
                                              {2, 5, CLOSED_TO_HUMAN},
                                              {4, 6, HUMAN_RUNNER}}),
                                   Side::Human);
    NoReport quiet;
    // Made without a writer, so the text compared below holds the hand-over's reports alone.
    applyMove(p, Side::Human, Move{4, 2, 5, 3}, quiet);
    Written written(p);
    // The 4 is the next die, not the lane. The lane to close is not passed in, so it has to follow
    // from what the move left in the position.
    handOver(p, Side::Human, 4, written);
    // Two squares of lane 4 have no "closed" report: 6, where the runner stands, and 2, which the
    // jammer's own move had already marked when it left.
    EXPECT_EQ(written.text, "released@18=11/h lifted@25=0/h settled@53=1/h closed@41=3/h "
                            "closed@43=3/h closed@44=3/h closed@45=3/h closed@47=3/h "
                            "closed@48=3/h closed@49=3/h closed@410=3/h");
    EXPECT_EQ(p.turn, COMPUTER_TURN);
    EXPECT_EQ(p.die, 4);
    EXPECT_EQ(p.board[4][6], HUMAN_RUNNER) << "a runner in the lane stays";
}

TEST(Step, UndoGoesBackToTheSnapshotOfThePlayersMoveAndIsSpent) {
    Position p = startingPosition(Side::Human);
    // Set before the move so that the snapshot takes it in; the hand-overs then change the die to
    // 1 and 5, and Undo must bring back 3.
    p.die = 3;
    UndoSnapshot snapshot;
    NoReport quiet;
    const std::string start = notationOf(p.board);
    makeMove(p, snapshot, Side::Human, Move{2, 2, 6, 6}, quiet);
    handOver(p, Side::Human, 1, quiet);
    // The same snapshot is passed for the computer's turn, which must leave the player's saved
    // position intact.
    makeMove(p, snapshot, Side::Computer, Move{}, quiet); // the computer passes
    EXPECT_EQ(p.computerMoveCount, 0) << "a computer pass is no move of its schedule";
    handOver(p, Side::Computer, 5, quiet);
    EXPECT_EQ(snapshot.used, 0);
    undo(p, snapshot);
    EXPECT_EQ(notationOf(p.board), start);
    EXPECT_EQ(p.die, 3);
    EXPECT_EQ(snapshot.used, 1);
    EXPECT_EQ(p.humanMoveCount, 1) << "Undo takes back the board, not the count";
}

} // namespace
} // namespace vexlo
