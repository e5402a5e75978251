#pragma once

#include <vector>

#include "ai/opponent.h"
#include "game_fixture.h"

namespace vexlo::testing {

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
