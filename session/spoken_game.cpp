// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/spoken_game.h"

#include "core/legal_moves.h"
#include "core/runner_rule.h"
#include "ui/text_painter.h"

namespace vexlo {

namespace {

// Turns the game's state and its record into Spoken values, a template paired with its numbers,
// and fills those in as English text. A record line becomes a sentence through spokenEntry, while
// a cell is first described by cellContent and then nested into one string by cellText. Dice are
// held counting from 0, so a face is told as the die plus one. The functions read the state and
// the record without changing them; newFrom alone depends on earlier calls, through the entries
// that follow stored at its last look.
const char* bySide(Side side, const char* human, const char* computer) {
    return side == Side::Human ? human : computer;
}

Spoken runnerSentence(const RecordEntry& e) {
    // One set of numbers serves every runner template: those for an unknown way and for a move
    // home have no %3, so the landing square goes unsaid there.
    const std::array<int32_t, 4> args{e.fromLane, e.fromSquare, e.toSquare, 0};
    // Tested before the landing square is looked at, so an entry without its way names only where
    // the runner started, even if toSquare happens to equal the home square.
    if (e.way == RunnerWay::Unknown) {
        return {bySide(e.side, YOU_MOVED_RUNNER, COMPUTER_MOVED_RUNNER), args};
    }
    const bool home = e.toSquare == bearOffSquareOf(e.side);
    const bool hopped = e.way == RunnerWay::Hopped;
    if (home) {
        return {hopped ? bySide(e.side, YOU_HOPPED_HOME, COMPUTER_HOPPED_HOME)
                       : bySide(e.side, YOU_BORE_OFF, COMPUTER_BORE_OFF),
                args};
    }
    return {hopped ? bySide(e.side, YOU_HOPPED_TO, COMPUTER_HOPPED_TO)
                   : bySide(e.side, YOU_MOVED_RUNNER_TO, COMPUTER_MOVED_RUNNER_TO),
            args};
}

} // namespace

Spoken spokenEntry(const RecordEntry& e) {
    switch (e.kind) {
    case RecordKind::Roll:
        // A stored die of 4 is spoken as 5.
        return {bySide(e.side, YOU_ROLLED, COMPUTER_ROLLED), {e.die + 1, 0, 0, 0}};
    case RecordKind::Move:
        if (e.jammer) {
            return {bySide(e.side, YOU_MOVED_JAMMER, COMPUTER_MOVED_JAMMER_FROM_TO),
                    {e.fromLane, e.fromSquare, e.toLane, e.toSquare}};
        }
        return runnerSentence(e);
    case RecordKind::Pass:
        return {bySide(e.side, YOU_CANNOT_MOVE, COMPUTER_CANNOT_MOVE), {}};
    case RecordKind::Undo:
        return {MOVE_TAKEN_BACK, {}};
    case RecordKind::Result:
        return {bySide(e.side, YOU_WIN, COMPUTER_WINS), {}};
    // Both kinds fall through to the empty Spoken below, whose null text makes follow skip the
    // line.
    case RecordKind::Level:
    case RecordKind::Opening:
        break;
    }
    return {};
}

Spoken spokenHint(const GameState& state) {
    const Move& hint = state.hintMove;
    // A fromLane of 0 means that no move is marked. On the computer's turn the result is silent
    // even if a hint is still in the state.
    if (hint.fromLane == 0 || state.turn != HUMAN_TURN) {
        return {};
    }
    if (hint.toLane != 0 && state.board[hint.fromLane][hint.fromSquare] == JAMMER) {
        return {HINT_JAMMER, {hint.fromLane, hint.fromSquare, hint.toLane, hint.toSquare}};
    }
    // A runner's mark is its start alone: the die fixes where it goes.
    const RunnerTarget target =
        runnerTarget(state.board, hint.fromLane, hint.fromSquare, Side::Human, state.die);
    if (target.outcome == RunnerOutcome::Blocked) {
        return {}; // never Hint's advice
    }
    if (target.outcome == RunnerOutcome::BorneOff) {
        return {HINT_BEAR_OFF, {hint.fromLane, hint.fromSquare, 0, 0}};
    }
    // The landing square comes from runnerTarget, worked out from the die, and not from the hint's
    // own target.
    return {HINT_RUNNER, {hint.fromLane, hint.fromSquare, target.square, 0}};
}

namespace {

bool isCell(int32_t lane, int32_t square, int32_t atLane, int32_t atSquare) {
    return lane == atLane && square == atSquare;
}

// On the player's turn: where the die takes the player's runner on this cell, whether a jammer
// here has a walk, and whether the picked jammer may end its walk here; nullptr for none.
const char* playersChoice(const GameState& state, int32_t lane, int32_t square, int32_t& landing) {
    const Board& board = state.board;
    // A runner is answered here without searching the legal moves. The landing is written for all
    // three outcomes, but only CELL_CAN_MOVE_TO has a %2 to show it.
    if (board[lane][square] == HUMAN_RUNNER) {
        const RunnerTarget target = runnerTarget(board, lane, square, Side::Human, state.die);
        landing = target.square;
        return target.outcome == RunnerOutcome::BorneOff ? CELL_CAN_BEAR_OFF
               : target.outcome == RunnerOutcome::Lands  ? CELL_CAN_MOVE_TO
                                                         : CELL_BLOCKED;
    }
    Board scratch;
    bool fromHere = false;
    bool toHere = false;
    // selectedJammerCell counts only while jammerSelected is set. Otherwise picked is NO_CELL,
    // which no move's start equals, so toHere stays false.
    const int32_t picked = state.jammerSelected != 0 ? state.selectedJammerCell : NO_CELL;
    forEachLegalMove(board, Side::Human, state.die, scratch, [&](const Move& move) {
        // The flags are set and never cleared, so one matching move among those visited is enough,
        // whatever comes after it.
        fromHere = fromHere || isCell(move.fromLane, move.fromSquare, lane, square);
        toHere = toHere || (cellIndex(move.fromLane, move.fromSquare) == picked &&
                            isCell(move.toLane, move.toSquare, lane, square));
        return true;
    });
    if (cellIndex(lane, square) == picked) {
        return nullptr; // its pick says it
    }
    if (toHere) {
        return CELL_PICKED_CAN_GO;
    }
    // While a jammer is picked, other jammers are not said to be movable; only the picked one's
    // targets get a mark.
    return fromHere && picked == NO_CELL ? CELL_CAN_MOVE : nullptr;
}

} // namespace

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
    // Each of the three steps below adds at most one mark, so the index stays within the array,
    // and the order of the steps is the order in which the marks are spoken.
    size_t mark = 0;
    if (state.jammerSelected != 0 && state.selectedJammerCell == cellIndex(lane, square)) {
        content.marks[mark++] = CELL_PICKED;
    }
    // playersChoice reckons with the human side and the current die, so it is asked only in an
    // active game, on the player's turn and after the opening roll.
    if (state.gameActive != 0 && state.turn == HUMAN_TURN && state.openingRollActive == 0) {
        if (const char* choice = playersChoice(state, lane, square, content.landing)) {
            content.marks[mark++] = choice;
        }
    }
    const Move& hint = state.hintMove;
    if (hint.fromLane != 0 && isCell(hint.fromLane, hint.fromSquare, lane, square)) {
        content.marks[mark++] = CELL_HINT_FROM;
    } else if (hint.toLane != 0 && isCell(hint.toLane, hint.toSquare, lane, square)) {
        content.marks[mark++] = CELL_HINT_TO;
    }
    return content;
}

ShownDice shownDice(const GameRecord& record, const GameState& state) {
    // Searches back from the newest line for the last one that settles the dice, passing over
    // moves, passes and results. After a human roll stored as 2 and a move, the answer is {3, 0};
    // an empty record gives no dice.
    for (int32_t i = record.count - 1; i >= 0; --i) {
        const RecordEntry& e = record.entries[static_cast<size_t>(i)];
        switch (e.kind) {
        case RecordKind::Roll:
            return e.side == Side::Human ? ShownDice{e.die + 1, 0} : ShownDice{0, e.die + 1};
        case RecordKind::Opening:
            // In an opening line otherDie is the player's and die the computer's: 1 and 4 show as
            // 2 and 5.
            return {e.otherDie + 1, e.die + 1};
        case RecordKind::Undo:
            // Undo shows the die the player's taken-back move was made with.
            return {state.die + 1, 0};
        default:
            break;
        }
    }
    return {};
}

std::array<Spoken, PANEL_VALUES> panelValues(const GameRecord& record, const GameState& state) {
    // The dice come mostly from the record and the other values from the state, so both arguments
    // must belong to the same moment of the game.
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
        // A wordAt of -1 matches no position, which leaves all four as numbers.
        filled[n] = static_cast<int32_t>(n) == wordAt ? word : std::to_string(args[n]);
    }
    return fillText(text, filled);
}

} // namespace

std::string filledIn(const Spoken& spoken) {
    // The silent case is answered first so that a null template never reaches fillText.
    return spoken.silent() ? std::string() : fill(spoken.text, spoken.args, -1, {});
}

std::string cellText(const GameState& state, int32_t lane, int32_t square) {
    const CellContent content = cellContent(state, lane, square);
    std::string words = content.words;
    for (const char* mark : content.marks) {
        if (mark != nullptr) {
            // Each mark wraps the words so far as its %1. With landing 8, "your runner" becomes
            // "your runner, can move to square 8", and a hint then adds ", Hint moves from here"
            // to the whole. CELL_NAME finally takes the result as its %3.
            words = fill(mark, {0, content.landing, 0, 0}, 0, words);
        }
    }
    return fill(CELL_NAME, {lane, square, 0, 0}, 2, words);
}

int32_t RecordFollower::newFrom(const GameRecord& record) const {
    const auto seen = static_cast<int32_t>(seen_.size());
    // The first look has nothing to compare with, and a record no longer than the one seen has
    // nothing new to say. Passing this test also keeps the indexes below within the record's
    // count.
    if (seen == 0 || record.count <= seen) {
        return -1;
    }
    // Length alone cannot tell a continued game from a longer different one, so every seen entry
    // must match. With 5 seen and 7 matching so far, the result is 5 and follow says entries 5 and
    // 6.
    for (int32_t i = 0; i < seen; ++i) {
        if (!sameEntry(seen_[static_cast<size_t>(i)], record.entries[static_cast<size_t>(i)])) {
            return -1;
        }
    }
    return seen;
}

} // namespace vexlo
