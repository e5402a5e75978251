// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A position on the command line: one BOARD word in the board notation followed by KEY=VALUE
// words, read into the board and the state fields the searches read. Every refusal names the
// fault in one line, so the engine can report it and exit.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/game.h"
#include "core/presentation.h"

namespace vexlo {

struct EnginePosition {
    Board board;
    int32_t die = 0;
    int32_t level = ID_LEVEL_ADVANCED;
    float scoreA = 60.0f;
    float scoreB = 60.0f;
    float scoreC = 60.0f;
    float scoreD = 60.0f;
    int32_t lastContact = 0;
    int32_t levelCycle = 1;
    int32_t computerMoveCount = 0;
};

// The position, or nullopt with `error` set to one line naming the first fault.
std::optional<EnginePosition> parsePosition(std::span<const std::string_view> words,
                                            std::string& error);

// Numbers as the keys read them: an optional sign, then digits; a float may add a fraction and
// an exponent and must be finite and within the 32-bit float range. Nothing may follow.
std::optional<float> parseFloat32(std::string_view text);
std::optional<int32_t> parseInt32(std::string_view text);
// Digits only (an optional '+'), within 64 bits.
std::optional<uint64_t> parseUint64(std::string_view text);

// The level's key value ("advanced") from its command id, and back.
std::string_view levelName(int32_t level);
std::optional<int32_t> levelFromName(std::string_view name);
// The table's level names in its order, `between` each two and `last` before the last one:
// levelNames(", ", " or ") is "beginner, ..., expert or master".
std::string levelNames(std::string_view between, std::string_view last);

// The shortest decimal that reads back as the same 32-bit float: 3.75, -100, 0.5.
std::string floatText(float value);

// Whether the board holds a cell with `code`.
bool boardHolds(const Board& board, int32_t code);

// The position the words give: the board, the die, the computer's move count and the home
// counts that follow from the board, everything else as at the start of a game. The turn is
// left to the caller.
Position positionOf(const EnginePosition& position);
// The searches' group of the state as the words give it: the values the last computer search
// left (its contact count in both contact fields), no best move yet.
SearchState searchStateOf(const EnginePosition& position);

// Writes the position into a game: positionOf and searchStateOf, start values for everything
// else; a game is in progress and the board is shown. The turn is left to the caller.
void loadPosition(const EnginePosition& position, Game& game);

// The game's position as engine words (board and every key), which parsePosition reads back.
std::string positionText(const Game& game, int32_t level);

// The words of a position text such as positionText writes, split at spaces.
std::vector<std::string_view> positionWords(std::string_view text);

// User text for an error line: printable ASCII only, shortened when long, in double quotes.
std::string quoted(std::string_view text);

// A file's path for an error line, escaped as `quoted` does but never shortened: a message
// must name the very file.
std::string quotedPath(std::string_view path);

} // namespace vexlo
