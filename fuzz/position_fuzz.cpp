// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the position reader and the engine's position commands. The input is a list of words
// separated by newlines: the first names the command (computer, hint, targets, candidates, or
// "position" for the reader alone), the rest are its arguments. Every input must end in a clean
// refusal or in well-formed output, and every position that reads must read back unchanged from
// the text the engine writes for it.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/notation.h"
#include "engine/commands.h"
#include "engine/position.h"
#include "ui/recording_presentation.h"

namespace {

// Splits the fuzz input into words that view the fuzzer's buffer, then picks the checks by the
// first word. "position" exercises the reader alone, while the four engine commands first send
// their position words through the reader and then run whole, with their output checked for shape.
// Any other first word ends the run quietly. A broken expectation prints its reason and aborts,
// which the fuzzer records as a crash.
void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "position_fuzz: %s\n", what);
        std::abort();
    }
}

// Keeps empty words, so "a\n\nb" gives "a", "" and "b", and empty text still gives one empty word.
// The entry point relies on that when it takes `front()` and `subspan(1)`.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start <= text.size()) {
        // With no newline left, `find` returns `npos` and `min` cuts it to the text's size;
        // `start` then passes the size and ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool samePosition(const vexlo::EnginePosition& a, const vexlo::EnginePosition& b) {
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            if (a.board[lane][square] != b.board[lane][square]) {
                return false;
            }
        }
    }
    // Scores are compared by bit pattern, so a NaN matches itself and 0 differs from -0, which
    // `==` on floats would get wrong here.
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    return a.die == b.die && a.level == b.level && bits(a.scoreA) == bits(b.scoreA) &&
           bits(a.scoreB) == bits(b.scoreB) && bits(a.scoreC) == bits(b.scoreC) &&
           bits(a.scoreD) == bits(b.scoreD) && a.lastContact == b.lastContact &&
           a.levelCycle == b.levelCycle && a.computerMoveCount == b.computerMoveCount;
}

void checkReader(std::span<const std::string_view> words) {
    std::string error;
    const std::optional<vexlo::EnginePosition> position = vexlo::parsePosition(words, error);
    if (!position) {
        require(!error.empty() && error.find('\n') == std::string::npos,
                "a refusal must name its fault in one line");
        return;
    }
    require(vexlo::positionFault(position->board).empty(), "an accepted board breaks a rule");
    vexlo::RecordingPresentation view;
    view.recording = false;
    vexlo::SimulatedClock clock;
    vexlo::Game game(view, clock);
    vexlo::loadPosition(*position, game);
    const std::string text = vexlo::positionText(game, position->level);
    // These words view `text`, which must stay alive until the second parse is done.
    std::vector<std::string_view> again;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        again.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    const std::optional<vexlo::EnginePosition> reread = vexlo::parsePosition(again, error);
    require(reread.has_value(), "the engine's own position text does not read back");
    require(samePosition(*position, *reread), "the position changed on the way back");
}

void checkOutput(const vexlo::EngineOutput& output) {
    if (output.status == vexlo::EXIT_REFUSED) {
        require(output.out.empty(), "a refusal printed output");
        require(output.err.rfind("vexlo-engine: ", 0) == 0, "a refusal lacks the program name");
        // The first newline being the last character proves there is just one. The prefix check
        // above has already ruled out empty text, so `size() - 1` cannot wrap.
        require(output.err.find('\n') == output.err.size() - 1,
                "a refusal must be exactly one line");
        return;
    }
    require(output.status == vexlo::EXIT_OK, "a position command ended neither 0 nor 2");
    require(output.err.empty(), "a finished command wrote to standard error");
    size_t start = 0;
    while (start < output.out.size()) {
        const size_t end = output.out.find('\n', start);
        require(end != std::string::npos, "output does not end with a newline");
        // On an empty line the first test fails on the newline itself, so `end - 1` is not used as
        // an index, even at offset 0.
        require(output.out[start] == '{' && output.out[end - 1] == '}',
                "an output line is not one object");
        start = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // Only one final newline goes: "hint\n" is the single word "hint", but "hint\n\n" keeps an
    // empty second word.
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    const std::vector<std::string_view> words = wordsOf(text);
    const std::string_view command = words.front();
    const std::span<const std::string_view> rest = std::span(words).subspan(1);
    if (command == "position") {
        checkReader(rest);
        return 0;
    }
    // Self-play and the benchmark run for long on purpose; the help takes no input.
    if (command != "computer" && command != "hint" && command != "targets" &&
        command != "candidates") {
        return 0;
    }
    // The reader gets only the position: "candidates" drops its first argument and "targets" its
    // last two. With fewer than two arguments "targets" passes them on unchanged.
    std::span<const std::string_view> position = rest;
    if (command == "candidates" && !position.empty()) {
        position = position.subspan(1);
    } else if (command == "targets" && position.size() >= 2) {
        position = position.first(position.size() - 2);
    }
    checkReader(position);
    // Runs with the full word list, even when the reader has just refused the position, so
    // refusals are checked too.
    checkOutput(vexlo::runEngine(words));
    return 0;
}
