// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game in words, for a screen reader: what a cell of the board holds, the dice the panel
// shows, and a sentence for each line of the game's record that a player who cannot see the
// board must hear (the rolls, the moves with their cells, a pass, Undo, the result). The words
// are English; each text is a template with %1..%4 for its numbers, so a frontend can look the
// template up in its own language before filling it in. The browser says the same sentences.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/record.h"

namespace vexlo {

// A text with its numbers: `text` is a template whose %1..%4 stand for args[0..3]; nullptr says
// nothing.
struct Spoken {
    const char* text = nullptr;
    std::array<int32_t, 4> args{};

    bool silent() const { return text == nullptr; }
};

// The sentences of the record's lines.
inline constexpr const char* YOU_ROLLED = "You rolled %1.";
inline constexpr const char* COMPUTER_ROLLED = "The computer rolled %1.";
inline constexpr const char* YOU_MOVED_JAMMER =
    "You moved a jammer from lane %1, square %2 to lane %3, square %4.";
inline constexpr const char* COMPUTER_MOVED_JAMMER_FROM_TO =
    "The computer moved a jammer from lane %1, square %2 to lane %3, square %4.";
// A runner's move: where it went (%3, its landing square) or home, and whether it hopped the
// other side's runner; without its way (a record read back) only where it started.
inline constexpr const char* YOU_MOVED_RUNNER = "You moved the runner from lane %1, square %2.";
inline constexpr const char* COMPUTER_MOVED_RUNNER =
    "The computer moved the runner from lane %1, square %2.";
inline constexpr const char* YOU_MOVED_RUNNER_TO =
    "You moved the runner from lane %1, square %2 to square %3.";
inline constexpr const char* COMPUTER_MOVED_RUNNER_TO =
    "The computer moved the runner from lane %1, square %2 to square %3.";
inline constexpr const char* YOU_HOPPED_TO =
    "You moved the runner from lane %1, square %2 over the computer's runner to square %3.";
inline constexpr const char* COMPUTER_HOPPED_TO =
    "The computer moved the runner from lane %1, square %2 over your runner to square %3.";
inline constexpr const char* YOU_BORE_OFF = "You moved the runner from lane %1, square %2 home.";
inline constexpr const char* COMPUTER_BORE_OFF =
    "The computer moved the runner from lane %1, square %2 home.";
inline constexpr const char* YOU_HOPPED_HOME =
    "You moved the runner from lane %1, square %2 over the computer's runner home.";
inline constexpr const char* COMPUTER_HOPPED_HOME =
    "The computer moved the runner from lane %1, square %2 over your runner home.";
inline constexpr const char* YOU_CANNOT_MOVE = "You cannot move.";
inline constexpr const char* COMPUTER_CANNOT_MOVE = "The computer cannot move.";
inline constexpr const char* MOVE_TAKEN_BACK = "The last move is taken back.";
inline constexpr const char* YOU_WIN = "You win.";
inline constexpr const char* COMPUTER_WINS = "The computer wins.";

// Master's move in the review, where the player moved otherwise.
inline constexpr const char* MASTER_JAMMER =
    "Master's move: the jammer from lane %1, square %2 to lane %3, square %4.";
inline constexpr const char* MASTER_RUNNER =
    "Master's move: the runner from lane %1, square %2 to square %3.";
inline constexpr const char* MASTER_BEAR_OFF =
    "Master's move: the runner from lane %1, square %2 home.";
// A player's move in the review that Hint would have marked: Hint is a weaker adviser than
// Master, so such a move may still lose chance.
inline constexpr const char* WAS_HINTS_ADVICE = "This was Hint's advice.";

// The move Hint marks, said once as it is marked.
inline constexpr const char* HINT_JAMMER =
    "Hint: move the jammer from lane %1, square %2 to lane %3, square %4.";
inline constexpr const char* HINT_RUNNER =
    "Hint: move the runner from lane %1, square %2 to square %3.";
inline constexpr const char* HINT_BEAR_OFF = "Hint: move the runner from lane %1, square %2 home.";

// A cell: its place, then what it holds (one of the contents below) and its marks.
inline constexpr const char* CELL_NAME = "lane %1, square %2: %3";
inline constexpr const char* CELL_EMPTY = "empty";
inline constexpr const char* CELL_CLOSED_TO_YOU = "empty, closed to your jammers";
inline constexpr const char* CELL_CLOSED_TO_COMPUTER = "empty, closed to the computer's jammers";
inline constexpr const char* CELL_JAMMER = "a jammer";
inline constexpr const char* CELL_JAMMER_YOU_MOVED = "a jammer you just moved";
inline constexpr const char* CELL_JAMMER_COMPUTER_MOVED = "a jammer the computer just moved";
inline constexpr const char* CELL_YOUR_RUNNER = "your runner";
inline constexpr const char* CELL_COMPUTER_RUNNER = "the computer's runner";
// The marks after what a cell holds (%1, the words so far): the player's pick, what the die lets
// the player do from there on the player's turn (%2, a runner's landing square), Hint's move.
inline constexpr const char* CELL_PICKED = "%1, picked";
inline constexpr const char* CELL_CAN_MOVE_TO = "%1, can move to square %2";
inline constexpr const char* CELL_CAN_BEAR_OFF = "%1, can bear off";
inline constexpr const char* CELL_BLOCKED = "%1, blocked";
inline constexpr const char* CELL_CAN_MOVE = "%1, can move";
inline constexpr const char* CELL_PICKED_CAN_GO = "%1, the picked jammer can go here";
inline constexpr const char* CELL_HINT_FROM = "%1, Hint moves from here";
inline constexpr const char* CELL_HINT_TO = "%1, Hint moves here";

// The panel's values, each a label with its number.
inline constexpr const char* YOUR_DIE = "Your die: %1";
inline constexpr const char* COMPUTER_DIE = "The computer's die: %1";
inline constexpr const char* NO_DIE = "Your die: none";
inline constexpr const char* NO_COMPUTER_DIE = "The computer's die: none";
inline constexpr const char* YOUR_HOME = "Your home: %1 of %2 runners";
inline constexpr const char* COMPUTER_HOME = "The computer's home: %1 of %2 runners";
inline constexpr const char* YOUR_RACE = "Your race count: %1 squares to go, %2 jammers ahead";
inline constexpr const char* COMPUTER_RACE =
    "The computer's race count: %1 squares to go, %2 jammers ahead";

// Every text above, for the translation tools' list to be held against.
inline constexpr auto SPOKEN_TEXTS = std::to_array<const char*>({
    YOU_ROLLED,
    COMPUTER_ROLLED,
    YOU_MOVED_JAMMER,
    COMPUTER_MOVED_JAMMER_FROM_TO,
    YOU_MOVED_RUNNER,
    COMPUTER_MOVED_RUNNER,
    YOU_MOVED_RUNNER_TO,
    COMPUTER_MOVED_RUNNER_TO,
    YOU_HOPPED_TO,
    COMPUTER_HOPPED_TO,
    YOU_BORE_OFF,
    COMPUTER_BORE_OFF,
    YOU_HOPPED_HOME,
    COMPUTER_HOPPED_HOME,
    YOU_CANNOT_MOVE,
    COMPUTER_CANNOT_MOVE,
    MOVE_TAKEN_BACK,
    YOU_WIN,
    COMPUTER_WINS,
    HINT_JAMMER,
    HINT_RUNNER,
    HINT_BEAR_OFF,
    MASTER_JAMMER,
    MASTER_RUNNER,
    MASTER_BEAR_OFF,
    WAS_HINTS_ADVICE,
    CELL_NAME,
    CELL_EMPTY,
    CELL_CLOSED_TO_YOU,
    CELL_CLOSED_TO_COMPUTER,
    CELL_JAMMER,
    CELL_JAMMER_YOU_MOVED,
    CELL_JAMMER_COMPUTER_MOVED,
    CELL_YOUR_RUNNER,
    CELL_COMPUTER_RUNNER,
    CELL_PICKED,
    CELL_CAN_MOVE_TO,
    CELL_CAN_BEAR_OFF,
    CELL_BLOCKED,
    CELL_CAN_MOVE,
    CELL_PICKED_CAN_GO,
    CELL_HINT_FROM,
    CELL_HINT_TO,
    YOUR_DIE,
    COMPUTER_DIE,
    NO_DIE,
    NO_COMPUTER_DIE,
    YOUR_HOME,
    COMPUTER_HOME,
    YOUR_RACE,
    COMPUTER_RACE,
});

// The sentence of one record line; silent for the lines a player does not need said (the
// level, the opening roll, which its box tells).
Spoken spokenEntry(const RecordEntry& entry);

// The move Hint marks on the player's turn, silent while it marks none.
Spoken spokenHint(const GameState& state);

// A move on the board `before` it, in the words of the record's sentences: what `side` played
// (a pass for no move), and Master's move for the review.
Spoken spokenMove(const Board& before, Side side, const Move& move);
Spoken spokenMastersMove(const Board& before, const Move& move);

// What the cell holds, without its place: the content's words (CELL_*), then its marks in
// order (CELL_PICKED, one of what the die allows, one of Hint's), each filled in with the words
// so far; nullptr ends them.
struct CellContent {
    const char* words = CELL_EMPTY;
    std::array<const char*, 3> marks{};
    int32_t landing = 0; // CELL_CAN_MOVE_TO's square
};
CellContent cellContent(const GameState& state, int32_t lane, int32_t square);

// The dice the panel shows, as faces 1..6, 0 for none: the last roll of the record (both
// opening dice while the opening roll is the last), the player's die again after Undo.
struct ShownDice {
    int32_t human = 0;
    int32_t computer = 0;
};
ShownDice shownDice(const GameRecord& record, const GameState& state);

// The panel's values in a fixed order: the two dice, the two homes, the two race counts.
constexpr int32_t PANEL_VALUES = 6;
std::array<Spoken, PANEL_VALUES> panelValues(const GameRecord& record, const GameState& state);

// A template filled in with its numbers, in English; `words` stands in for a %3 that is text
// (a cell's content), and CELL_NAME's whole text is cellText.
std::string filledIn(const Spoken& spoken);
std::string cellText(const GameState& state, int32_t lane, int32_t square);

// Follows the record from event to event and tells each line that is new since the last look,
// as the browser does: a record that does not go on from the one seen before (a new game, one
// opened) only starts afresh, and says nothing.
class RecordFollower {
  public:
    // Calls `say(Spoken)` for each new line's sentence that is not silent, then for the move
    // Hint marks when it is newly marked.
    template <class Say> void follow(const GameRecord& record, const GameState& state, Say&& say) {
        const int32_t from = newFrom(record);
        for (int32_t i = from; i >= 0 && i < record.count; ++i) {
            const Spoken spoken = spokenEntry(record.entries[static_cast<size_t>(i)]);
            if (!spoken.silent()) {
                say(spoken);
            }
        }
        seen_.assign(record.entries.begin(), record.entries.begin() + record.count);
        const Spoken hint = spokenHint(state);
        if (!hint.silent() && !(hint.text == hint_.text && hint.args == hint_.args)) {
            say(hint);
        }
        hint_ = hint;
    }

  private:
    // The first line to say, or -1 when the record does not go on from the one seen.
    int32_t newFrom(const GameRecord& record) const;

    std::vector<RecordEntry> seen_;
    Spoken hint_; // the move Hint marked at the last look
};

} // namespace vexlo
