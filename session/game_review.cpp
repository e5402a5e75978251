// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/game_review.h"

#include <algorithm>

#include "core/step.h"

namespace vexlo {

namespace {

// Turns a judged game into the moves, spoken lines and totals a review presents. The constructor
// converts each analysed move once, filling moves_ and said_ in step so that the single index
// current_ serves both. After that only current_ changes, and step() moves it through goTo(),
// which keeps it in range.
ReviewMove reviewMoveOf(const MoveAnalysis& analysed) {
    ReviewMove move;
    move.side = analysed.side;
    move.die = analysed.die;
    move.passed = analysed.played.isNone();
    move.after = analysed.from;
    if (move.passed) {
        pass(move.after, analysed.side);
    } else {
        NoReport quiet;
        applyMove(move.after, analysed.side, analysed.played, quiet);
    }
    move.best = analysed.best;
    const bool player = analysed.side == Side::Human;
    move.showBest = player && !analysed.best.isNone() && analysed.best != analysed.played;
    // playedChance belongs to the mover, so a computer move that leaves it 0.7 gives the player
    // 0.3.
    move.playerChance = player ? analysed.playedChance : 1.0f - analysed.playedChance;
    move.loss = player ? analysed.loss : 0.0f;
    move.moveClass = player ? static_cast<int32_t>(analysed.moveClass) : 0;
    return move;
}

} // namespace

GameReview::GameReview(const GameAnalysis& analysis) {
    moves_.reserve(analysis.moves.size());
    for (const MoveAnalysis& analysed : analysis.moves) {
        moves_.push_back(reviewMoveOf(analysed));
        const Board& before = analysed.from.board;
        // A pass is ruled out first: its hint is all zeros too, so the two would compare equal.
        const bool hinted = analysed.side == Side::Human && !analysed.played.isNone() &&
                            analysed.played == analysed.hint;
        // The order is fixed: playedWords(), mastersWords() and hintWords() read slots 0, 1 and 2.
        said_.push_back(
            {spokenMove(before, analysed.side, analysed.played),
             moves_.back().showBest ? spokenMastersMove(before, analysed.best) : Spoken{},
             hinted ? Spoken{WAS_HINTS_ADVICE} : Spoken{}});
    }
    const SideSummary& player = analysis.sides[static_cast<size_t>(sideIndex(Side::Human))];
    const SideSummary& computer = analysis.sides[static_cast<size_t>(sideIndex(Side::Computer))];
    summary_.averageLoss = player.averageLoss;
    summary_.classes = player.classes;
    summary_.playerLuck = player.luck;
    summary_.computerLuck = computer.luck;
}

bool GameReview::goTo(int32_t index) {
    if (moves_.empty()) {
        return false;
    }
    // Needs at least one move, or the upper bound would be -1. With 40 moves, Next on index 39
    // asks for 40, gets 39 and returns false.
    const int32_t target = std::clamp(index, 0, moveCount() - 1);
    const bool changed = target != current_;
    current_ = target;
    return changed;
}

std::vector<Spoken> GameReview::moveInWords() const {
    std::vector<Spoken> said;
    // False for an empty review, where current_ is still 0.
    if (current_ < moveCount()) {
        for (const Spoken& spoken : said_[static_cast<size_t>(current_)]) {
            if (!spoken.silent()) {
                said.push_back(spoken);
            }
        }
    }
    return said;
}

bool GameReview::step(ReviewStep step) {
    switch (step) {
    case ReviewStep::First:
        return goTo(0);
    case ReviewStep::Previous:
        return goTo(current_ - 1);
    case ReviewStep::Next:
        return goTo(current_ + 1);
    case ReviewStep::Last:
        return goTo(moveCount() - 1);
    }
    return false;
}

bool reviewRecord(const GameRecord& record, GameReview& out, std::string& error) {
    GameAnalysis analysis;
    // A refused record leaves `out` as it was.
    if (!analyseRecord(record, analysis, error)) {
        return false;
    }
    out = GameReview(analysis);
    return true;
}

} // namespace vexlo
