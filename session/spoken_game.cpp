// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/spoken_game.h"

#include "ui/text_painter.h"

namespace vexlo {

namespace {

// Pairs record entries, board cells and panel numbers with English templates, and fills those
// templates in. Everything here reads the record and the game state and changes neither.
// spokenEntry, cellContent and panelValues only choose words and numbers, while filledIn and
// cellText go on to finished English through fill. RecordFollower::follow asks newFrom where the
// new entries begin and passes each of them to spokenEntry.
const char* bySide(Side side, const char* human, const char* computer) {
    return side == Side::Human ? human : computer;
}

} // namespace

Spoken spokenEntry(const RecordEntry& e) {
    switch (e.kind) {
    case RecordKind::Roll:
        // The record keeps dice counted from zero, so a stored 3 is spoken as 4.
        return {bySide(e.side, YOU_ROLLED, COMPUTER_ROLLED), {e.die + 1, 0, 0, 0}};
    case RecordKind::Move:
        if (e.jammer) {
            return {bySide(e.side, YOU_MOVED_JAMMER, COMPUTER_MOVED_JAMMER_FROM_TO),
                    {e.fromLane, e.fromSquare, e.toLane, e.toSquare}};
        }
        // The runner templates have no %3 or %4, so the destination is left at 0 and goes
        // unspoken.
        return {bySide(e.side, YOU_MOVED_RUNNER, COMPUTER_MOVED_RUNNER),
                {e.fromLane, e.fromSquare, 0, 0}};
    case RecordKind::Pass:
        return {bySide(e.side, YOU_CANNOT_MOVE, COMPUTER_CANNOT_MOVE), {}};
    case RecordKind::Undo:
        return {MOVE_TAKEN_BACK, {}};
    case RecordKind::Result:
        return {bySide(e.side, YOU_WIN, COMPUTER_WINS), {}};
    // These kinds reach the empty Spoken below, whose null text makes silent() true, so follow
    // skips them.
    case RecordKind::Level:
    case RecordKind::Opening:
        break;
    }
    return {};
}

CellContent cellContent(const GameState& state, int32_t lane, int32_t square) {
    CellContent content;
    switch (state.board[lane][square]) {
    case CLOSED_TO_HUMAN:
        content.words = CELL_CLOSED_TO_YOU;
        break;
    case CLOSED_TO_COMPUTER:
        content.words = CELL_CLOSED_TO_COMPUTER;
        break;
    case JAMMER:
        content.words = CELL_JAMMER;
        break;
    case HUMAN_MOVED_JAMMER:
        content.words = CELL_JAMMER_YOU_MOVED;
        break;
    case COMPUTER_MOVED_JAMMER:
        content.words = CELL_JAMMER_COMPUTER_MOVED;
        break;
    case HUMAN_RUNNER:
        content.words = CELL_YOUR_RUNNER;
        break;
    case COMPUTER_RUNNER:
        content.words = CELL_COMPUTER_RUNNER;
        break;
    default:
        content.words = CELL_EMPTY;
        break;
    }
    // The stored cell counts as picked only while jammerSelected is nonzero.
    content.picked =
        state.jammerSelected != 0 && state.selectedJammerCell == cellIndex(lane, square);
    const Move& hint = state.hintMove;
    // Both ends of the hinted move are marked, so one hint can mark two cells.
    content.hinted = (hint.fromLane == lane && hint.fromSquare == square) ||
                     (hint.toLane == lane && hint.toSquare == square);
    return content;
}

ShownDice shownDice(const GameRecord& record, const GameState& state) {
    // Searches backwards for the latest entry that decides the dice; moves, passes, results and
    // levels are skipped. A human roll stored as 2 and followed by a move still gives {3, 0}.
    for (int32_t i = record.count - 1; i >= 0; --i) {
        const RecordEntry& e = record.entries[static_cast<size_t>(i)];
        switch (e.kind) {
        case RecordKind::Roll:
            return e.side == Side::Human ? ShownDice{e.die + 1, 0} : ShownDice{0, e.die + 1};
        case RecordKind::Opening:
            // In an opening entry otherDie is the human's die and die is the computer's.
            return {e.otherDie + 1, e.die + 1};
        case RecordKind::Undo:
            // Undo shows the die the player's taken-back move was made with.
            return {state.die + 1, 0};
        default:
            break;
        }
    }
    // With no deciding entry both dice stay 0, which panelValues turns into the "none" texts.
    return {};
}

std::array<Spoken, PANEL_VALUES> panelValues(const GameRecord& record, const GameState& state) {
    const ShownDice dice = shownDice(record, state);
    return {
        dice.human != 0 ? Spoken{YOUR_DIE, {dice.human, 0, 0, 0}} : Spoken{NO_DIE, {}},
        dice.computer != 0 ? Spoken{COMPUTER_DIE, {dice.computer, 0, 0, 0}}
                           : Spoken{NO_COMPUTER_DIE, {}},
        Spoken{YOUR_HOME, {state.humanHome, RUNNERS_PER_SIDE, 0, 0}},
        Spoken{COMPUTER_HOME, {state.computerHome, RUNNERS_PER_SIDE, 0, 0}},
        Spoken{YOUR_RACE, {state.humanPips, state.humanJammersAhead, 0, 0}},
        Spoken{COMPUTER_RACE, {state.computerPips, state.computerJammersAhead, 0, 0}},
    };
}

namespace {

// Replaces %1..%4 with the numbers, or %n with `word` where n - 1 is `wordAt`.
std::string fill(const char* text, const std::array<int32_t, 4>& args, int32_t wordAt,
                 const std::string& word) {
    std::array<std::string, 4> filled;
    for (size_t n = 0; n < filled.size(); ++n) {
        // wordAt counts from zero: 2 puts the word at %3, and -1 matches no position, so all four
        // stay numbers.
        filled[n] = static_cast<int32_t>(n) == wordAt ? word : std::to_string(args[n]);
    }
    return fillText(text, filled);
}

} // namespace

std::string filledIn(const Spoken& spoken) {
    return spoken.silent() ? std::string() : fill(spoken.text, spoken.args, -1, {});
}

std::string cellText(const GameState& state, int32_t lane, int32_t square) {
    const CellContent content = cellContent(state, lane, square);
    std::string words = content.words;
    // Each mark wraps the words built so far, so the order here is the spoken order: "a jammer"
    // becomes "a jammer, picked", then "a jammer, picked, hinted".
    if (content.picked) {
        words = fill(CELL_PICKED, {}, 0, words);
    }
    if (content.hinted) {
        words = fill(CELL_HINTED, {}, 0, words);
    }
    // The 0 in third place is never shown, because the words take %3: lane 2, square 5 gives "lane
    // 2, square 5: empty".
    return fill(CELL_NAME, {lane, square, 0, 0}, 2, words);
}

// The new record must be longer than the seen one and begin with the same entries. With 3 seen and
// 5 now, a matching start returns 3, so entries 3 and 4 are said; one differing entry returns -1.
// A first look or an unchanged record also gives -1.
int32_t RecordFollower::newFrom(const GameRecord& record) const {
    const auto seen = static_cast<int32_t>(seen_.size());
    if (seen == 0 || record.count <= seen) {
        return -1;
    }
    for (int32_t i = 0; i < seen; ++i) {
        if (!sameEntry(seen_[static_cast<size_t>(i)], record.entries[static_cast<size_t>(i)])) {
            return -1;
        }
    }
    return seen;
}

} // namespace vexlo
