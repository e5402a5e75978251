// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "ai/opponent.h"
#include "game_fixture.h"

namespace vexlo::testing {

// The computer can move nothing with face 1: lane 2 is closed to it, so the jammers of lane 1 can
// only end on closed cells; the human's jammer (1) may not move, the corner jammer is hemmed in by
// a runner and the computer's only runner stands right above a jammer.
inline constexpr const char* COMPUTER_STUCK =
    "J3....../J3....../J3....../J3....../J3..B.../J3..1.../J3....../J3....../J3....R./J3.....J";
// The mirror image for the human: lane 2 is closed to the human, the computer's jammer (2) may
// not move, the corner jammer is hemmed in by a runner, and the human's runner is blocked.
inline constexpr const char* HUMAN_STUCK =
    "J4.....J/J4....B./J4....../J4....../J4..2.../J4..R.../J4....../J4....../J4....../J4......";

struct Evaluated {
    Move move;
    float score;
    bool accepted;
    double humanTotal;
    double computerTotal;
};

class EvaluationRecorder : public CandidateObserver {
  public:
    std::vector<Evaluated> calls;
    void totals(double humanTotal, double computerTotal) override {
        human_ = humanTotal;
        computer_ = computerTotal;
    }
    void candidate(const Move& move, float score, bool accepted) override {
        calls.push_back({move, score, accepted, human_, computer_});
    }

  private:
    double human_ = 0;
    double computer_ = 0;
};

class OpponentFixture : public GameFixture {
  protected:
    Opponent opponent{game};
    EvaluationRecorder recorder;
    void SetUp() override { opponent.setObserver(&recorder); }

    // One evaluator call on a fresh search (bestScore -100), returning what it saw.
    Evaluated computerScores(const Move& m) {
        game.state.bestScore = -100.0f;
        opponent.evaluateForComputer(m.fromLane, m.fromSquare, m.toLane, m.toSquare);
        return recorder.calls.back();
    }
    Evaluated humanScores(const Move& m) {
        game.state.bestScore = -100.0f;
        opponent.evaluateForHuman(m.fromLane, m.fromSquare, m.toLane, m.toSquare);
        return recorder.calls.back();
    }
};

} // namespace vexlo::testing
