// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A match between two players on the rules' own step (core/step.h), for strength figures that
// compare players fairly: the players change seats game by game, an opening roll of the match's
// dice decides who moves first, and the dice are either fair or the game's own clock dice.
//
// Game g (from 0) seats A at the bottom (the human's seat) when g is even and at the top (the
// computer's seat) when g is odd. Games 2k and 2k+1 are played with the same dice, so each pair
// gives both players the same rolls from each seat.
//
// The players choose as they do in the window. A greedy level chooses through the computer's
// own searches and its level schedule; seated at the bottom it sees the board turned upside down
// (square s as 11 - s, the two sides' codes exchanged), so it plays the bottom seat exactly as it
// would play the top one, with the same schedule: the first move of its game is never weak, its
// six-move cycle advances at every choice, passes included, and its move count at every move it
// makes. Hint advises the bottom seat as in the window (and the top one turned upside down); the
// values its endgame judgement takes from the computer's last search are those the computer's
// evaluator gives the opponent's last move. Master looks ahead for either seat as it stands.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/position.h"

namespace vexlo {

// The match's players by engine name: the levels of the table of levels in its order, then the
// players that are no level (the Hint adviser). An index into that list names a player.
int32_t matchPlayerCount();
std::string_view matchPlayerName(int32_t player);
std::optional<int32_t> matchPlayerFromName(std::string_view name);
// The names joined, the last two by `last`: "beginner, ..., hint or master-1".
std::string matchPlayerNames(std::string_view separator, std::string_view last);

enum class MatchDice {
    // A generator seeded from the match's seed and the game pair: every face one time in six,
    // independent of the last.
    Fair,
    // The game's own dice, seeded from a simulated calendar clock that moves as in the window:
    // the bottom seat takes a person's pace (engine/pace.h) over each move and each box, the
    // top seat's turn its five timer periods.
    Clock,
};

// Games longer than this many moves (both sides' moves and passes) are stopped unfinished: two
// players can reach a standoff in which neither opens a lane for the other.
constexpr int32_t MATCH_MOVE_LIMIT = 1000;

struct MatchOptions {
    int32_t a = 0;
    int32_t b = 0;
    int32_t games = 2;
    MatchDice dice = MatchDice::Fair;
    uint64_t seed = 1;
    // Games are played on this many threads (0: one per core); the results do not depend on it.
    int32_t threads = 0;
};

// Games of one kind and how they ended.
struct MatchTally {
    int32_t games = 0;
    int32_t aWins = 0;
    int32_t bWins = 0;
    int32_t unfinished() const { return games - aWins - bWins; }
};

struct MatchResult {
    MatchTally all;
    // By A's seat, and by who made the game's first move.
    MatchTally aBottom;
    MatchTally aTop;
    MatchTally aFirst;
    MatchTally bFirst;
    // Moves made, passes apart.
    int64_t moves = 0;
    int64_t passes = 0;
    // Empty while every choice kept the rules; otherwise the first game's fault (it stops that
    // game, which counts as unfinished).
    std::string fault;
};

// Sees every game of a match as it is played: each choice of either seat, then how the game
// ended. Games are played on several threads at once, each game on one, so a watcher keeps what
// it learns by game and combines it in the games' order once the match is over; then what it
// finds does not depend on the number of threads either.
class MatchWatcher {
  public:
    virtual ~MatchWatcher() = default;
    // The mover in `position` (its die in position.die) chose `move` (all zeros: a pass).
    virtual void chose(int32_t game, const Position& position, const Move& move) = 0;
    // The game is over: won by `winner` when `finished`, otherwise stopped unfinished or by a
    // fault.
    virtual void ended(int32_t game, bool finished, Side winner) = 0;
};

MatchResult runMatch(const MatchOptions& options, MatchWatcher* watcher = nullptr);

// The 95 % Wilson score interval of a share of `wins` in `games` (0..1 when games is 0).
struct ShareInterval {
    double share = 0.0;
    double low = 0.0;
    double high = 1.0;
};
ShareInterval wilsonInterval(int64_t wins, int64_t games);

// The game's clock dice as the window rolls them, for a player at the bottom taking a person's
// pace: the calendar clock starts at `startSeconds` and the pace is drawn from `pace`.
class ClockDice {
  public:
    ClockDice(int32_t startSeconds, uint64_t paceSeed);
    // The opening roll (the computer's die from one clock reading, the player's from two; a tie
    // waits for the next second and rolls again), the box that shows it, and the first die of
    // the side that won it.
    Side opening(int32_t& firstDie);
    // The bottom seat's turn, its move or the box of its pass, and the top seat's die rolled as
    // its turn begins.
    int32_t afterBottomTurn();
    // The top seat's turn of five timer periods: the bottom seat's die is rolled at the last.
    int32_t afterTopTurn();

  private:
    SimulatedClock clock_;
    std::mt19937_64 pace_;
};

} // namespace vexlo
