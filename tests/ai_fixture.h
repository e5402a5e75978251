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

// The players as a game uses them: registered as its computer player, and called here on the
// game's position (with the die given) and its level, writing the searches' group of its state.
class GameOpponent {
  public:
    explicit GameOpponent(Game& game) : game_(game) { game_.setComputerPlayer(&players_); }
    ~GameOpponent() { game_.setComputerPlayer(nullptr); }
    GameOpponent(const GameOpponent&) = delete;
    GameOpponent& operator=(const GameOpponent&) = delete;

    Move chooseComputerMove(int32_t die) {
        return players_.chooseComputerMove(at(die), game_.presentation().currentLevel(),
                                           game_.state);
    }
    Move adviseHumanMove(int32_t die) { return players_.adviseHumanMove(at(die), game_.state); }
    void searchComputerJammerMoves(int32_t die) {
        players_.searchComputerJammerMoves(at(die), game_.state);
    }
    void searchHumanJammerMoves(int32_t die) {
        players_.searchHumanJammerMoves(at(die), game_.state);
    }
    void evaluateForComputer(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                             int32_t toSquare) {
        players_.evaluateForComputer(game_.state, game_.state,
                                     Move{fromLane, fromSquare, toLane, toSquare});
    }
    void evaluateForHuman(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare) {
        players_.evaluateForHuman(game_.state, game_.state,
                                  Move{fromLane, fromSquare, toLane, toSquare});
    }
    void setObserver(CandidateObserver* observer) { players_.setObserver(observer); }
    const Opponent& players() const { return players_; }

  private:
    Position at(int32_t die) const {
        Position position = game_.state;
        position.die = die;
        return position;
    }
    Game& game_;
    Opponent players_;
};

class OpponentFixture : public GameFixture {
  protected:
    GameOpponent opponent{game};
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

// Positions from played games: a crowded midgame and a race with few runners left.
constexpr const char* MIDGAME =
    ".B...B../......../.J.JJJ../...J..../JRBRRJJ./..J..R../.JJ...B./.......J/......../......R.";
constexpr const char* RACE =
    "......../..J....J/..B.J.../.J...J../....J.../..J.J.../.J...R../.....J../...R...J/........";

} // namespace vexlo::testing
