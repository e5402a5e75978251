// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer opponent and the Hint adviser: the jammer and runner searches of both sides, the
// two evaluators that score each candidate, the level schedule and the computer's move.
// Searches and evaluators talk through the game's state fields and fixed scratch boards and
// allocate nothing.

#include <cstdint>

#include "core/game.h"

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
    // Registers itself as the game's computer player.
    explicit Opponent(Game& game);
    ~Opponent() override;
    Opponent(const Opponent&) = delete;
    Opponent& operator=(const Opponent&) = delete;

    // The computer's choice: level schedule, both searches and the values the next searches
    // need. Leaves the choice in bestMove too; the game makes the move.
    Move chooseComputerMove(int32_t die) override;
    void searchComputerRunnerMoves(int32_t die);
    void searchComputerJammerMoves(int32_t die);

    // Hint's advice: the player's searches at full strength (bestScore and bestMove reset first).
    // The game marks it.
    Move adviseHumanMove(int32_t die) override;
    void searchHumanRunnerMoves(int32_t die);
    void searchHumanJammerMoves(int32_t die);

    void evaluateForComputer(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                             int32_t toSquare);
    void evaluateForHuman(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare);

    void setObserver(CandidateObserver* observer) { observer_ = observer; }
    // Evaluator calls since construction.
    uint64_t evaluations() const { return evaluations_; }

  private:
    template <Side mover> void evaluate(const Move& move);
    template <Side mover> void searchJammerMoves(int32_t die);
    template <Side mover> void searchRunnerMoves(int32_t die);

    Game& game_;
    CandidateObserver* observer_ = nullptr;
    uint64_t evaluations_ = 0;
};

} // namespace vexlo
