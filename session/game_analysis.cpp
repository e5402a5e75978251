// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/game_analysis.h"

#include <algorithm>
#include <memory>

#include "ai/master_value.h"
#include "ai/opponent.h"
#include "ai/win_chance.h"
#include "session/record_replay.h"

namespace vexlo {

// Judges a recorded game move by move. analyseRecord replays the record and keeps a snapshot of
// the position at each roll or Undo; the move or pass that follows is handed to judgeMove, which
// scores it against the master search. The totals for each side are added up only after the whole
// replay has succeeded.
const char* moveClassName(MoveClass moveClass) {
    switch (moveClass) {
    case MoveClass::Good:
        return "good";
    case MoveClass::Inaccuracy:
        return "inaccuracy";
    case MoveClass::Mistake:
        return "mistake";
    case MoveClass::Blunder:
        return "blunder";
    }
    return "";
}

MoveAnalysis judgeMove(const Position& from, const Move& played, MasterChoice master) {
    MoveAnalysis move;
    move.from = from;
    move.side = sideToMove(from);
    move.die = from.die;
    move.played = played;
    // Every chance is the one the player is shown, so the loss and the luck are differences of
    // the numbers beside them.
    const ChanceBeforeDie before = chanceBeforeDie(from, MASTER_WEIGHTS);
    move.before = shownWinChance(before.chance);
    move.best = master(from).move;
    move.playedChance = shownWinChance(chanceAfterMove(from, played, MASTER_WEIGHTS));
    move.bestChance = move.best == played
                          ? move.playedChance
                          : shownWinChance(chanceAfterMove(from, move.best, MASTER_WEIGHTS));
    // A move the estimator rates at least as high as Master's loses nothing.
    move.loss = std::max(0.0f, move.bestChance - move.playedChance);
    move.moveClass = classOfLoss(move.loss);
    float average = 0.0f;
    for (const float chance : before.withFace) {
        average += shownWinChance(chance);
    }
    average /= static_cast<float>(DIE_FACES);
    move.luck = shownWinChance(before.withFace[static_cast<size_t>(from.die)]) - average;
    return move;
}

bool RecordAnalysis::start(const GameRecord& record, std::string& error, MasterChoice master) {
    pending_.clear();
    out_ = GameAnalysis{};
    master_ = master;
    // The position each side moves from, taken when its die is rolled (or Undo gives the player
    // the die back), and judged when its move or pass follows.
    Position from;
    // The searches' bookkeeping as the game held it then: Hint's advice depends on it.
    SearchState fromSearch;
    bool ready = false;
    Opponent adviser;
    const auto replayed = std::make_unique<ReplayedGame>();
    const bool ok = replayed->replay(record, error, [&](int32_t index, const Game& game) {
        const RecordEntry& entry = game.record.entries[static_cast<size_t>(index)];
        if (entry.kind == RecordKind::Roll || entry.kind == RecordKind::Undo) {
            from = game.state;
            fromSearch = game.state;
            from.turn = turnOf(entry.kind == RecordKind::Undo ? Side::Human : entry.side);
            if (entry.kind == RecordKind::Roll) {
                from.die = entry.die;
            }
            ready = true;
            return;
        }
        if ((entry.kind != RecordKind::Move && entry.kind != RecordKind::Pass) || !ready ||
            sideToMove(from) != entry.side) {
            return;
        }
        ready = false;
        const Move played = entry.kind == RecordKind::Move ? entry.move() : Move{};
        // Hint's advice is quick beside Master's judgement, so it is taken here, in one go.
        const Move hint = entry.side == Side::Human && !played.isNone()
                              ? adviser.adviseHumanMove(from, fromSearch)
                              : Move{};
        pending_.push_back(
            Pending{from, played, hint, index, record.entries[static_cast<size_t>(index)].line});
    });
    if (!ok) {
        pending_.clear();
        return false;
    }
    out_.moves.reserve(pending_.size());
    return true;
}

void RecordAnalysis::analyseNext() {
    if (done()) {
        return;
    }
    const Pending& next = pending_[out_.moves.size()];
    MoveAnalysis move = judgeMove(next.from, next.played, master_);
    move.entry = next.entry;
    move.line = next.line;
    move.hint = next.hint;
    out_.moves.push_back(move);
}

GameAnalysis RecordAnalysis::finish() {
    GameAnalysis out = std::move(out_);
    out_ = GameAnalysis{};
    pending_.clear();
    for (const MoveAnalysis& move : out.moves) {
        SideSummary& side = out.sides[static_cast<size_t>(sideIndex(move.side))];
        ++side.moves;
        side.averageLoss += move.loss;
        ++side.classes[static_cast<size_t>(move.moveClass)];
        side.luck += move.luck;
    }
    for (SideSummary& side : out.sides) {
        side.averageLoss = side.moves > 0 ? side.averageLoss / static_cast<float>(side.moves) : 0;
    }
    return out;
}

bool analyseRecord(const GameRecord& record, GameAnalysis& out, std::string& error,
                   MasterChoice master) {
    out = GameAnalysis{};
    RecordAnalysis analysis;
    if (!analysis.start(record, error, master)) {
        return false;
    }
    while (!analysis.done()) {
        analysis.analyseNext();
    }
    out = analysis.finish();
    return true;
}

} // namespace vexlo
