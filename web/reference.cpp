// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the browser test: replays a page's journal (standard input, one event a
// line, the first "start CLOCK") on a web frame built natively, over the same game, opponent and
// painters as the desktop program, and writes the surface it ends with to standard output as
// RGBA bytes, row by row. A line it cannot read fails the run, so a journal is never half
// replayed in silence.
//
// With --review it writes the review's picture instead (REVIEW_WIDTH x REVIEW_HEIGHT; nothing and
// a failure when no review was opened). With --moves it writes instead, as one JSON line, whose
// turn it is, the die, and where to click for the first legal runner move and the first legal
// jammer move of the player, so the test plays real moves without knowing the opponent's choices in
// advance.

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "core/legal_moves.h"
#include "ui/layout.h"
#include "web/journal.h"
#include "web/reference_page.h"
#include "web/rgba.h"

namespace {

using namespace vexlo;

void writeCentre(std::ostream& out, int32_t lane, int32_t square) {
    const Point p = cellCentre(lane, square);
    out << p.x << ',' << p.y;
}

void writeMoves(const Game& game) {
    std::ostringstream runner;
    std::ostringstream jammer;
    forEachLegalMove(game.state.board, Side::Human, game.state.die, [&](const Move& move) {
        const bool isRunnerMove = isRunner(game.state.board[move.fromLane][move.fromSquare]);
        std::ostringstream& slot = isRunnerMove ? runner : jammer;
        if (slot.tellp() == 0) {
            slot << '[';
            writeCentre(slot, move.fromLane, move.fromSquare);
            if (!isRunnerMove) {
                slot << ',';
                writeCentre(slot, move.toLane, move.toSquare);
            }
            slot << ']';
        }
        return runner.tellp() == 0 || jammer.tellp() == 0;
    });
    const auto orNull = [](std::ostringstream& s) {
        return s.tellp() == 0 ? std::string("null") : s.str();
    };
    std::cout << "{\"turn\":" << game.state.turn << ",\"die\":" << game.state.die
              << ",\"runner\":" << orNull(runner) << ",\"jammer\":" << orNull(jammer) << "}\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace vexlo::web;
    const bool moves = argc == 2 && std::string(argv[1]) == "--moves";
    const bool review = argc == 2 && std::string(argv[1]) == "--review";
    if (argc > 1 && !moves && !review) {
        std::cerr << "usage: vexlo-web-reference [--moves | --review] < JOURNAL\n";
        return 2;
    }
    std::string line;
    int32_t clockSeconds = 0;
    {
        std::string word;
        if (!std::getline(std::cin, line) || !(std::istringstream(line) >> word >> clockSeconds) ||
            word != "start") {
            std::cerr << "vexlo-web-reference: the journal must begin with \"start CLOCK\"\n";
            return 2;
        }
    }
    ReferencePage page;
    JournalledFrame journalled(page, clockSeconds);
    WebFrame& frame = journalled.frame();
    frame.start();
    int lineNumber = 1;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        if (!replayLine(frame, line)) {
            std::cerr << "vexlo-web-reference: line " << lineNumber << " is no event: " << line
                      << "\n";
            return 2;
        }
    }
    if (moves) {
        writeMoves(frame.game());
        return 0;
    }
    if (review && frame.reviewPicture().empty()) {
        std::cerr << "vexlo-web-reference: the journal opens no review\n";
        return 1;
    }
    const std::vector<uint8_t> rgba = toRgba(review ? frame.reviewPicture() : frame.surface());
    if (std::fwrite(rgba.data(), 1, rgba.size(), stdout) != rgba.size()) {
        std::cerr << "vexlo-web-reference: could not write the picture\n";
        return 1;
    }
    return 0;
}
