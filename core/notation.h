// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board in text: 10 rows joined by '/', square 10 first, each row lanes 1..8 left to right,
// one character per cell (. 1 2 3 4 J R B). Used by the command-line engine, self-play reports
// and tests.

#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"

namespace vexlo {

char notationChar(int32_t code);

// The board, or nullopt with `error` naming the first fault. Checks the shape and the characters
// only; position rules are checked by positionFault.
std::optional<Board> boardFromNotation(std::string_view text, std::string& error);

std::string notationOf(const Board& board);

// The first broken rule of a position (12 jammer codes, runners only in lanes 2..7 and at most
// one of each side per lane, at most one cell coded 1 and one coded 2, border intact), or "".
std::string positionFault(const Board& board);

} // namespace vexlo
