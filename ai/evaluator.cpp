// SPDX-License-Identifier: GPL-3.0-or-later
// The two position evaluators: one design applied to the two sides. Each call builds the position
// a candidate would leave on evalBoard, totals weighted terms for both sides and keeps the
// candidate when it beats the search's best score.

#include "ai/opponent.h"
#include "ai/weights.h"
#include "core/legal_moves.h"

namespace vexlo {

namespace {

// The terms of one runner of `side` on evalBoard.
template <Side side>
double runnerTerms(const Board& board, int32_t lane, int32_t square, bool endgame, bool weak,
                   bool nearHomeSide, float recordedPips) {
    const int32_t forward = side == Side::Human ? +1 : -1;
    const int32_t distance = side == Side::Human ? HUMAN_BEAR_OFF_SQUARE - square : square;
    const int32_t inFront = side == Side::Human ? PLAY_SQUARES - square : square - 1;
    const bool nearHome =
        !endgame && nearHomeSide && distance <= 5 && recordedPips < NEAR_HOME_PIPS;

    double total = distance;
    int32_t runLength = inFront;
    bool blockerSeen = false;
    for (int32_t step = 1; step <= inFront; ++step) {
        const int32_t j = square + forward * step;
        if (board[lane][j] != JAMMER) {
            continue;
        }
        if (!blockerSeen) {
            runLength = step - 1;
            blockerSeen = true;
        }
        const int32_t depth = side == Side::Human ? HUMAN_BEAR_OFF_SQUARE - j : j;
        if (endgame) {
            total += BLOCKER_COUNT_WEIGHT;
            continue;
        }
        total += weak ? WEAK_BLOCKER_COUNT_WEIGHT : BLOCKER_COUNT_WEIGHT;
        if (nearHome && depth <= 4) {
            total += NEAR_HOME_BLOCKER_WEIGHTS[depth - 1];
        } else {
            total +=
                weak ? WEAK_BLOCKER_PLACE_WEIGHTS[depth - 1] : BLOCKER_PLACE_WEIGHTS[depth - 1];
        }
    }
    if (endgame) {
        if constexpr (side == Side::Human) {
            total += runLength >= 6 ? -3.0 : 0.0;
        } else {
            total += runLength >= 3 ? -3.0 : -double(runLength);
        }
        total += double(ENDGAME_PROGRESS_FACTOR) * distance;
    } else if (!weak) {
        total += OPEN_RUN_WEIGHTS[runLength];
        total += PROGRESS_WEIGHTS[distance - 1];
    }
    return total;
}

} // namespace

template <Side mover> void Opponent::evaluate(const Move& move) {
    const auto [fromLane, fromSquare, toLane, toSquare] = move;
    constexpr bool computer = mover == Side::Computer;
    constexpr int32_t ownMovedJammer = computer ? HUMAN_MOVED_JAMMER : COMPUTER_MOVED_JAMMER;
    constexpr int32_t closedToMover = computer ? CLOSED_TO_COMPUTER : CLOSED_TO_HUMAN;
    constexpr int32_t moverRunner = computer ? COMPUTER_RUNNER : HUMAN_RUNNER;
    constexpr int32_t bearOffSquare = computer ? 0 : 11;

    ++evaluations_;
    GameState& state = game_.state;
    const Board& live = game_.state.board;
    Board& board = game_.evalBoard;

    // 1. The scratch copy: the opponent's moved jammer is a plain jammer to the mover, and the
    //    cells closed to the mover are plain empty cells.
    for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            const int32_t code = live[lane][square];
            board[lane][square] = code == ownMovedJammer  ? JAMMER
                                  : code == closedToMover ? EMPTY
                                                          : code;
        }
    }

    // 2. The candidate.
    const int32_t originCode = live[fromLane][fromSquare];
    const bool jammerMove = originCode == JAMMER;
    if (jammerMove) {
        board[fromLane][fromSquare] = EMPTY;
        board[toLane][toSquare] = JAMMER;
    }
    if (toSquare == bearOffSquare) {
        board[fromLane][fromSquare] = EMPTY;
    } else if (originCode == moverRunner) {
        board[fromLane][fromSquare] = EMPTY;
        board[toLane][toSquare] = moverRunner;
    }

    // 3. The mode depends on the previous search only, so it is known before the scan.
    const float moverPips = computer ? state.scoreC : state.scoreD;
    const bool endgame = moverPips < ENDGAME_PIPS && state.lastContact == 1;
    const bool weak = computer && state.weakMove == 1;
    const float nearHomePips = computer ? state.scoreA : state.scoreB;

    // 4. One scan for the counts and the side totals. lastJammerSquare carries over from lane to
    // lane on purpose: the contact count has always been taken this way and the scores depend
    // on it.
    int32_t contactCount = 0;
    int32_t lastJammerSquare = 0;
    double humanTotal = 0.0;
    double computerTotal = 0.0;
    int32_t humanPips = 0;
    int32_t computerPips = 0;
    for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            const int32_t code = board[lane][square];
            if (code == HUMAN_RUNNER) {
                if (computer) {
                    for (int32_t j = square + 1; j <= PLAY_SQUARES; ++j) {
                        if (board[lane][j] == JAMMER) {
                            lastJammerSquare = j;
                        } else if (board[lane][j] == COMPUTER_RUNNER && j > lastJammerSquare) {
                            ++contactCount;
                        }
                    }
                }
                humanPips += HUMAN_BEAR_OFF_SQUARE - square;
                humanTotal += runnerTerms<Side::Human>(board, lane, square, endgame, weak,
                                                       !computer, nearHomePips);
            } else if (code == COMPUTER_RUNNER) {
                computerPips += square;
                computerTotal += runnerTerms<Side::Computer>(board, lane, square, endgame, weak,
                                                             computer, nearHomePips);
            }
        }
    }
    // Every runner on the board has at least one pip to go.
    const bool moverHasRunners = (computer ? computerPips : humanPips) > 0;
    if (!moverHasRunners) {
        const double bonus = endgame ? ENDGAME_HOME_BONUS : HOME_BONUS;
        (computer ? computerTotal : humanTotal) -= bonus;
    }

    // 5. Score.
    const float score = computer ? float(double(float(humanTotal)) - computerTotal)
                                 : float(computerTotal - humanTotal);

    // 6. Acceptance.
    const bool accepted =
        score > state.bestScore && (!jammerMove || jammerMayEndOn(live, mover, move));
    if (observer_ != nullptr) {
        observer_->totals(humanTotal, computerTotal);
        observer_->candidate(move, score, accepted);
    }
    if (!accepted) {
        return;
    }

    // 7. Recording.
    state.bestMove = move;
    state.bestScore = score;
    if constexpr (computer) {
        state.scoreA = float(computerPips);
        state.scoreB = float(humanPips);
        state.bestContact = contactCount;
    }
}

void Opponent::evaluateForComputer(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                                   int32_t toSquare) {
    evaluate<Side::Computer>(Move{fromLane, fromSquare, toLane, toSquare});
}

void Opponent::evaluateForHuman(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                                int32_t toSquare) {
    evaluate<Side::Human>(Move{fromLane, fromSquare, toLane, toSquare});
}

// The searches call the evaluator through the generator's visitor.
template void Opponent::evaluate<Side::Computer>(const Move& move);
template void Opponent::evaluate<Side::Human>(const Move& move);

} // namespace vexlo
