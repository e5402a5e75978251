// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer opponent and the Hint adviser: the jammer and runner searches of both sides, the
// two evaluators that score each candidate, the level schedule and the computer's move. Each is a
// function of a position, the level where it matters and the searches' group of the state
// (SearchState), which it reads and writes; none sees a game, its screen or its marks. The
// scratch board of the jammer walks is the searches' own, and nothing is allocated.

#include <cstdint>

#include "core/board.h"
#include "core/computer_player.h"
#include "core/game_state.h"
#include "core/position.h"

namespace vexlo {

// Sees every evaluator call in order: the candidate, its score and whether it became the best.
class CandidateObserver {
  public:
    virtual ~CandidateObserver() = default;
    virtual void candidate(const Move& move, float score, bool accepted) = 0;
    // The two side totals of the candidate, reported just before candidate().
    virtual void totals(double humanTotal, double computerTotal) {
        (void)humanTotal;
        (void)computerTotal;
    }
};

class Opponent final : public ComputerPlayer {
  public:
    // The computer's choice for the die of `position` at `level`: level schedule, both searches
    // (or Master's look-ahead) and the values the next searches need. Leaves the choice in
    // search.bestMove too; the caller makes the move.
    Move chooseComputerMove(const Position& position, int32_t level, SearchState& search) override;

    // Hint's advice for the die of `position`: the player's searches at full strength (bestScore
    // and bestMove reset first).
    Move adviseHumanMove(const Position& position, SearchState& search) override;

    // The searches and evaluators one by one, with the die of `position`.
    void searchComputerJammerMoves(const Position& position, SearchState& search);
    void searchComputerRunnerMoves(const Position& position, SearchState& search);
    void searchHumanJammerMoves(const Position& position, SearchState& search);
    void searchHumanRunnerMoves(const Position& position, SearchState& search);
    void evaluateForComputer(const Position& position, SearchState& search, const Move& move);
    void evaluateForHuman(const Position& position, SearchState& search, const Move& move);

    void setObserver(CandidateObserver* observer) { observer_ = observer; }
    // Evaluator calls since construction.
    uint64_t evaluations() const { return evaluations_; }
    // The jammer walks' scratch board: a copy of the last searched board once a search is over.
    const Board& searchBoard() const { return searchBoard_; }

  private:
    template <Side mover>
    void evaluate(const Position& position, SearchState& search, const Move& move);
    template <Side mover> void searchJammerMoves(const Position& position, SearchState& search);
    template <Side mover> void searchRunnerMoves(const Position& position, SearchState& search);

    CandidateObserver* observer_ = nullptr;
    uint64_t evaluations_ = 0;
    Board searchBoard_;
};

} // namespace vexlo
