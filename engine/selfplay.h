#pragma once
// Whole games played windowless through the real turn controller: the computer plays itself, the
// human's side clicks the Hint adviser's move as a person would, and the position rules are
// checked after every click and every timer tick. Used by the engine's `selfplay` command, by the
// benchmarks and by the random tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/presentation.h"

namespace vexlo {

struct SelfPlayOptions {
    int32_t games = 1;
    int32_t level = ID_LEVEL_ADVANCED;
    // The simulated calendar clock at the start of the run, in seconds.
    int32_t startTime = 0;
    // Without a seed the run is fully determined by the start time. With one, the human's side
    // takes a random thinking time (0..5999 ms of clock) before each move, which changes the later
    // dice, and plays a random legal move instead of the advice on one move in eight.
    std::optional<uint64_t> seed;
    // Called with the position (engine notation with its keys) whenever a side is about to
    // choose: the human before its clicks, the computer just before its search. May be empty.
    std::function<void(const std::string& position, bool computerToMove)> onPosition;
};

struct SelfPlayResult {
    // Games finished (a violation stops the run inside the game it happened in).
    int32_t games = 0;
    int32_t humanWins = 0;
    int32_t computerWins = 0;
    // Moves made by either side; passes are counted apart.
    int64_t moves = 0;
    int64_t humanPasses = 0;
    int64_t computerPasses = 0;
    // Wall time of one computer move (the search and the move), in microseconds.
    int64_t medianComputerMoveMicros = 0;
    int64_t maxComputerMoveMicros = 0;
    // Empty when every rule held. Otherwise the broken rule, the position in engine notation
    // (board and keys) and the last events that led to it, oldest first.
    std::string violation;
    std::string violationPosition;
    std::vector<std::string> violationEvents;

    bool ok() const { return violation.empty(); }
};

SelfPlayResult runSelfPlay(const SelfPlayOptions& options);

} // namespace vexlo
