// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one game: what happened, in order, from New Game on (the level and each change
// of it, the opening roll, every roll of a die, every move and pass, each Undo, the result), and
// its text form, one item a line, which a person can read and write. Replaying the entries
// through the real game with the recorded dice rebuilds every position and lets the computer go
// on choosing as it would have, its bookkeeping included. The game keeps its record in a fixed
// array, so keeping it allocates nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"

namespace vexlo {

enum class RecordKind : uint8_t {
    Level,   // the computer's level from here on
    Opening, // the opening roll that decided: the computer's die, then the player's
    Roll,    // a side's die for its turn
    Move,    // a side's move: a jammer from and to, or a runner (its lane and square)
    Pass,    // a side had no move for its die
    Undo,    // the player took back their last move and the computer's reply
    Result,  // the side that won
};

// How a runner's move went, as the game made it; a record read back from its text keeps only the
// runner's start, so its way is unknown there.
enum class RunnerWay : uint8_t { Unknown, Straight, Hopped };

struct RecordEntry {
    RecordKind kind = RecordKind::Level;
    Side side = Side::Human;
    int8_t die = 0;      // 0..5 (Roll); the computer's die (Opening)
    int8_t otherDie = 0; // the player's die (Opening)
    bool jammer = false; // a jammer move, else a runner's (Move)
    // The move's cells (Move): a runner's destination follows from the rules; only the game's own
    // entries hold it, its text does not.
    int8_t fromLane = 0;
    int8_t fromSquare = 0;
    int8_t toLane = 0;
    int8_t toSquare = 0;
    // A runner's move (Move) as played: whether it hopped the other side's runner, and with it
    // whether toSquare is its landing (the side's bear-off square for a bear-off).
    RunnerWay way = RunnerWay::Unknown;
    int32_t level = 0; // the level's command id (Level)
    int32_t line = 0;  // the line of the text it was read from, 0 for one the game wrote

    constexpr Move move() const { return Move{fromLane, fromSquare, toLane, toSquare}; }
};

// Room for the longest game self-play lets run (2000 turns of a roll and a move each), with
// room to spare for Undo and level changes.
constexpr int32_t MAX_RECORD_ENTRIES = 8192;

struct GameRecord {
    int64_t started = 0; // calendar seconds of New Game, UTC
    std::array<RecordEntry, MAX_RECORD_ENTRIES> entries{};
    int32_t count = 0;
    bool overflowed = false; // a game longer than the record can hold: it cannot be kept

    void clear(int64_t startedAt) {
        started = startedAt;
        count = 0;
        overflowed = false;
    }
    void add(const RecordEntry& entry) {
        if (count == MAX_RECORD_ENTRIES) {
            overflowed = true;
            return;
        }
        entries[static_cast<size_t>(count++)] = entry;
    }
    // Moves and passes of either side.
    int32_t moves() const;
};

// Whether two entries say the same thing: the line they came from does not count, nor a runner
// move's destination, which the rules decide.
bool sameEntry(const RecordEntry& a, const RecordEntry& b);

// The entry as its line of text (without the end of line).
std::string entryText(const RecordEntry& entry, std::string_view (*levelName)(int32_t));

// The first line of every record, with the format's version.
inline constexpr std::string_view RECORD_MAGIC = "vexlo-record 1";
// Lines longer than this are refused, so a hostile file cannot make the reader hold much.
constexpr size_t MAX_RECORD_LINE = 120;
// The largest record file read, in bytes.
constexpr size_t MAX_RECORD_BYTES = 1u << 20;
// Skipped where a record begins with it.
inline constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// The record as text. `levelName` gives the name a level id is written with.
std::string recordText(const GameRecord& record, std::string_view (*levelName)(int32_t));

// Reads the record the text holds into `out` and returns true, or returns false with `error`
// set to one line naming the line and the fault ("line 4: expected: roll SIDE DIE, the die
// 1..6"). `levelId` turns a written name into a level id, or 0 for no level. Only the form is
// checked here; whether each move is legal where it stands is found by replaying it.
bool parseRecord(std::string_view text, int32_t (*levelId)(std::string_view), GameRecord& out,
                 std::string& error);

// Calendar seconds as "2026-12-25T21:05:00Z", and back (nullopt for anything else).
std::string utcText(int64_t seconds);
std::optional<int64_t> parseUtc(std::string_view text);

} // namespace vexlo
