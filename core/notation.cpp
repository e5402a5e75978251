// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notation.h"

namespace vexlo {

namespace {

std::optional<int32_t> codeOf(char c) {
    switch (c) {
    case '.':
        return EMPTY;
    case '1':
        return HUMAN_MOVED_JAMMER;
    case '2':
        return COMPUTER_MOVED_JAMMER;
    case '3':
        return CLOSED_TO_COMPUTER;
    case '4':
        return CLOSED_TO_HUMAN;
    case 'J':
        return JAMMER;
    case 'R':
        return HUMAN_RUNNER;
    case 'B':
        return COMPUTER_RUNNER;
    default:
        return std::nullopt;
    }
}

} // namespace

char notationChar(int32_t code) {
    switch (code) {
    case EMPTY:
        return '.';
    case HUMAN_MOVED_JAMMER:
        return '1';
    case COMPUTER_MOVED_JAMMER:
        return '2';
    case CLOSED_TO_COMPUTER:
        return '3';
    case CLOSED_TO_HUMAN:
        return '4';
    case JAMMER:
        return 'J';
    case HUMAN_RUNNER:
        return 'R';
    case COMPUTER_RUNNER:
        return 'B';
    default:
        return '?';
    }
}

// Walks the text once, cutting it at each '/'. `error` is written only on failure. Empty text
// counts as one row of 0 characters, so the length check refuses it.
std::optional<Board> boardFromNotation(std::string_view text, std::string& error) {
    Board board;
    int32_t row = 0;
    size_t start = 0;
    while (true) {
        const size_t slash = text.find('/', start);
        const std::string_view line = text.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Must come before the row is stored: an eleventh row would get square 0, a border cell. A
        // '/' after ten full rows also ends here, because it opens an empty eleventh row.
        if (row >= PLAY_SQUARES) {
            error = "the board has more than 10 rows";
            return std::nullopt;
        }
        // The loop below indexes the row by lane without looking at its length, so a short row has
        // to be refused first.
        if (line.size() != size_t(PLAY_LANES)) {
            error = "row " + std::to_string(row + 1) + " of the board has " +
                    std::to_string(line.size()) + " characters, not 8";
            return std::nullopt;
        }
        // The text starts at the far end: row 0 is square 10 and row 9 is square 1.
        const int32_t square = PLAY_SQUARES - row;
        for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
            const std::optional<int32_t> code = codeOf(line[lane - 1]);
            if (!code) {
                // Unsigned, so that a byte from 0x80 up is reported as 128..255 and not as a
                // negative number.
                const unsigned char c = static_cast<unsigned char>(line[lane - 1]);
                error = "row ";
                error += std::to_string(row + 1);
                error += " of the board holds the character ";
                if (c >= 0x20 && c < 0x7f) {
                    error += '\'';
                    error += static_cast<char>(c);
                    error += '\'';
                } else {
                    error += "with code ";
                    error += std::to_string(c);
                }
                error += ", which is not one of . 1 2 3 4 J R B";
                return std::nullopt;
            }
            // Only playable cells are written; the border stays as a default Board has it, which
            // is what positionFault compares against.
            board[lane][square] = *code;
        }
        ++row;
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    // Only too few rows can get here, since an eleventh row has already returned.
    if (row != PLAY_SQUARES) {
        error = "the board has " + std::to_string(row) + " rows, not 10";
        return std::nullopt;
    }
    return board;
}

// The inverse of boardFromNotation: 80 cells and 9 slashes make 89 characters. A cell with an
// unknown code becomes '?', which boardFromNotation refuses.
std::string notationOf(const Board& board) {
    std::string text;
    for (int32_t square = PLAY_SQUARES; square >= 1; --square) {
        for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
            text += notationChar(board[lane][square]);
        }
        if (square > 1) {
            text += '/';
        }
    }
    return text;
}

// Returns at the first fault, so the order decides which is named: the border, then the cells and
// runners lane by lane, then the totals of the whole board.
std::string positionFault(const Board& board) {
    const Board fresh;
    for (int32_t lane = 0; lane < BOARD_LANES; ++lane) {
        for (int32_t square = 0; square < BOARD_SQUARES; ++square) {
            const bool border =
                lane == 0 || lane == BOARD_LANES - 1 || square == 0 || square == BOARD_SQUARES - 1;
            if (border && board[lane][square] != fresh[lane][square]) {
                return "border cell lane " + std::to_string(lane) + " square " +
                       std::to_string(square) + " was overwritten";
            }
        }
    }
    int32_t jammers = 0;
    int32_t ones = 0;
    int32_t twos = 0;
    for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
        // The runner counts start again in each lane, while the jammer codes and the 1s and 2s add
        // up over the board and are judged after the loop.
        int32_t human = 0;
        int32_t computer = 0;
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            const int32_t code = board[lane][square];
            jammers += isJammer(code) ? 1 : 0;
            ones += code == HUMAN_MOVED_JAMMER ? 1 : 0;
            twos += code == COMPUTER_MOVED_JAMMER ? 1 : 0;
            human += code == HUMAN_RUNNER ? 1 : 0;
            computer += code == COMPUTER_RUNNER ? 1 : 0;
            if (!isFree(code) && !isJammer(code) && !isRunner(code)) {
                return "lane " + std::to_string(lane) + " square " + std::to_string(square) +
                       " holds the unknown code " + std::to_string(code);
            }
        }
        // Tested before the count per side, so two runners in lane 1 are reported as standing in
        // the wrong lane.
        if ((lane == 1 || lane == 8) && human + computer > 0) {
            return "a runner stands in lane " + std::to_string(lane);
        }
        if (human > 1 || computer > 1) {
            return "lane " + std::to_string(lane) + " holds two runners of one side";
        }
    }
    if (jammers != 12) {
        return "the board holds " + std::to_string(jammers) + " jammer codes, not 12";
    }
    if (ones > 1) {
        return "more than one cell holds 1";
    }
    if (twos > 1) {
        return "more than one cell holds 2";
    }
    return "";
}

} // namespace vexlo
