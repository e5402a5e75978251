// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "core/presentation.h"

namespace vexlo {

// A game that has not ended after this many moves and passes of both sides is stopped and
// counted as unfinished: two sides can hold each other in a standoff, each keeping a jammer in
// front of the other's last runner, that no rule ends.
constexpr int32_t MAX_TURNS_PER_GAME = 2000;

// Who plays the human's side: the Hint adviser's move, or the Master level's look-ahead.
enum class SelfPlayer { Hint, Master };

struct SelfPlayOptions {
    int32_t games = 1;
    SelfPlayer player = SelfPlayer::Hint;
    // Games are played on this many threads at once (0: one per core). The games and the totals
    // do not depend on it: game g (from 0) starts its clock at startTime + g * 100000 s and, with
    // a seed, draws from its own generator.
    int32_t threads = 1;
    // The games are tallied in batches of this many, so a run of any length keeps the same
    // memory; the totals do not depend on it.
    int32_t batchGames = 1024;
    int32_t level = ID_LEVEL_ADVANCED;
    // Moves and passes after which a game is stopped unfinished; lower only to reach the limit
    // quickly in tests.
    int32_t maxTurns = MAX_TURNS_PER_GAME;
    // The simulated calendar clock at the start of the run, in seconds.
    int32_t startTime = 0;
    // The human's side takes a person's time (personPaceMs, 1..21 s of clock) over each move and
    // each box, so the clock-seeded dice fall as in the window. Without a seed the run is fully
    // determined by the start time, the pace included. With one, the pace is drawn from the seed
    // and the human's side plays a random legal move instead of the advice on one move in eight.
    std::optional<uint64_t> seed;
    // Called with the position (engine notation with its keys) whenever a side is about to
    // choose: the human before its clicks, the computer just before its search. May be empty.
    // With more than one thread it is called from each worker at once.
    std::function<void(const std::string& position, bool computerToMove)> onPosition;
    // Called with each game's number (from 0) and its record once it is over or stopped
    // unfinished. May be empty; with more than one thread it is called from each worker at once.
    std::function<void(int32_t game, const std::string& record)> onRecord;
};

struct SelfPlayResult {
    // Games played, won or stopped unfinished (a violation stops the run inside the game it
    // happened in, which is not counted).
    int32_t games = 0;
    int32_t humanWins = 0;
    int32_t computerWins = 0;
    // Games stopped at the move limit with neither side home; their moves and passes count.
    int32_t unfinished = 0;
    // Moves made by either side; passes are counted apart.
    int64_t moves = 0;
    int64_t humanPasses = 0;
    int64_t computerPasses = 0;
    // Wall time of one computer move (the search and the move), in microseconds.
    int64_t medianComputerMoveMicros = 0;
    int64_t maxComputerMoveMicros = 0;
    // The same for the Master level's choices on the human's side (0 with Hint's advice).
    int64_t medianPlayerMoveMicros = 0;
    int64_t maxPlayerMoveMicros = 0;
    // Empty when every rule held. Otherwise the broken rule, the position in engine notation
    // (board and keys) and the last events that led to it, oldest first.
    std::string violation;
    std::string violationPosition;
    std::vector<std::string> violationEvents;

    bool ok() const { return violation.empty(); }
};

SelfPlayResult runSelfPlay(const SelfPlayOptions& options);

// The number of threads a request means: itself, or one per core for 0.
int32_t selfPlayThreads(int32_t requested);

} // namespace vexlo
