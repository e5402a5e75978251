// SPDX-License-Identifier: GPL-3.0-or-later
// The two position evaluators: one design applied to the two sides. Each call plays the
// candidate on a copy of the position with the step, totals weighted terms for both sides and
// keeps the candidate when it beats the search's best score.

#include "ai/opponent.h"
#include "ai/weights.h"
#include "core/legal_moves.h"
#include "core/step.h"

namespace vexlo {

namespace {

// The terms of one runner of `side` on the board the candidate leaves.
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

template <Side mover>
void Opponent::evaluate(const Position& position, SearchState& search, const Move& move) {
    constexpr bool computer = mover == Side::Computer;
    ++evaluations_;
    const Board& live = position.board;

    // 1. The candidate, played on a copy and handed over: the hand-over lifts the markers that
    //    bind the mover (the opponent's moved jammer is a plain jammer, the cells closed to the
    //    mover are free), and the moved jammer arrives plain. Only jammers and runners count
    //    below, so the cells the hand-over closes to the opponent count as empty.
    Position after = position;
    NoReport quiet;
    applyMove(after, mover, move, quiet, JammerArrival::Plain);
    handOver(after, mover, 0, quiet);
    const Board& board = after.board;
    const bool jammerMove = live[move.fromLane][move.fromSquare] == JAMMER;

    // 2. The mode depends on the previous search only, so it is known before the scan.
    const float moverPips = computer ? search.scoreC : search.scoreD;
    const bool endgame = moverPips < ENDGAME_PIPS && search.lastContact == 1;
    const bool weak = computer && search.weakMove == 1;
    const float nearHomePips = computer ? search.scoreA : search.scoreB;

    // 3. One scan for the counts and the side totals. lastJammerSquare carries over from lane to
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
            const CellCode code = board[lane][square];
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

    // 4. Score.
    const float score = computer ? float(double(float(humanTotal)) - computerTotal)
                                 : float(computerTotal - humanTotal);

    // 5. Acceptance.
    const bool accepted =
        score > search.bestScore && (!jammerMove || jammerMayEndOn(live, mover, move));
    if (observer_ != nullptr) {
        observer_->totals(humanTotal, computerTotal);
        observer_->candidate(move, score, accepted);
    }
    if (!accepted) {
        return;
    }

    // 6. Recording.
    search.bestMove = move;
    search.bestScore = score;
    if constexpr (computer) {
        search.scoreA = float(computerPips);
        search.scoreB = float(humanPips);
        search.bestContact = contactCount;
    }
}

void Opponent::evaluateForComputer(const Position& position, SearchState& search,
                                   const Move& move) {
    evaluate<Side::Computer>(position, search, move);
}

void Opponent::evaluateForHuman(const Position& position, SearchState& search, const Move& move) {
    evaluate<Side::Human>(position, search, move);
}

// The searches call the evaluator through the generator's visitor.
template void Opponent::evaluate<Side::Computer>(const Position&, SearchState&, const Move&);
template void Opponent::evaluate<Side::Human>(const Position&, SearchState&, const Move&);

} // namespace vexlo
