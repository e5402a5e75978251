// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calibration.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ai/master_value.h"
#include "ai/win_chance.h"
#include "engine/match.h"

namespace vexlo {

namespace {

// Each game's chances as its moves came, then its winner; each game is written by the one
// thread that plays it.
class ChanceWatcher final : public MatchWatcher {
  public:
    // The mover is kept with its chances because whether they came true is known only once the
    // game has ended.
    struct Chances {
        Side mover = Side::Human;
        std::array<float, SHOWN_CHANCES> chance{};
    };
    struct GameChances {
        std::vector<Chances> moves;
        bool finished = false;
        Side winner = Side::Human;
    };

    // Makes a slot for each game before the match starts, so threads playing different games write
    // to different elements and the outer vector never grows under them.
    explicit ChanceWatcher(int32_t games) : games_(static_cast<size_t>(games)) {}

    // Called with the position before the move is made, so the side to move there is the one whose
    // chances these are.
    void chose(int32_t game, const Position& position, const Move& move) override {
        Chances chances;
        chances.mover = sideToMove(position);
        // The review's two chances, by its one estimator.
        chances.chance[static_cast<size_t>(ShownChance::Before)] =
            chanceBeforeDie(position, MASTER_WEIGHTS).chance;
        chances.chance[static_cast<size_t>(ShownChance::Chosen)] =
            chanceAfterMove(position, move, MASTER_WEIGHTS);
        games_[static_cast<size_t>(game)].moves.push_back(chances);
    }
    void ended(int32_t game, bool finished, Side winner) override {
        GameChances& chances = games_[static_cast<size_t>(game)];
        chances.finished = finished;
        chances.winner = winner;
    }
    const std::vector<GameChances>& games() const { return games_; }

  private:
    std::vector<GameChances> games_;
};

} // namespace

int32_t binOfChance(float chance, int32_t bins) {
    // Rounds down to the bin: 0.37 among 10 bins gives 3.7, so bin 3. The clamp puts a chance of
    // 1, which gives 10, in bin 9, and one below 0 in bin 0.
    const auto bin = static_cast<int32_t>(std::floor(double(chance) * double(bins)));
    return std::clamp(bin, 0, bins - 1);
}

void CalibrationTable::add(float chance, bool won) {
    CalibrationBin& tenth =
        bins[static_cast<size_t>(binOfChance(chance, static_cast<int32_t>(bins.size())))];
    ++tenth.count;
    tenth.chanceSum += double(chance);
    tenth.wins += won ? 1 : 0;
}

double CalibrationTable::largestGap() const {
    double largest = 0.0;
    for (const CalibrationBin& tenth : bins) {
        // An empty bin has no chance to judge, so it is passed over; a table with nothing in it
        // gives 0.
        if (tenth.count > 0) {
            largest = std::max(largest, std::abs(tenth.gap()));
        }
    }
    return largest;
}

CalibrationResult runCalibration(const CalibrationOptions& options) {
    MatchOptions match;
    match.a = matchPlayerFromName("master").value_or(0);
    match.b = match.a;
    // The watcher turns this number into a vector size, where a negative one would become huge.
    match.games = std::max(0, options.games);
    match.dice = MatchDice::Fair;
    match.seed = options.seed;
    match.threads = options.threads;
    ChanceWatcher watcher(match.games);
    const MatchResult played = runMatch(match, &watcher);
    CalibrationResult result;
    for (size_t kind = 0; kind < SHOWN_CHANCES; ++kind) {
        // A table starts with ten bins by default, so each is replaced by one of the size asked
        // for before any chance is added.
        result.network[kind] = CalibrationTable(options.bins);
        result.shown[kind] = CalibrationTable(options.bins);
    }
    result.games = played.all.games;
    result.fault = played.fault;
    // In the games' order, so that the sums are the same on any number of threads.
    for (const ChanceWatcher::GameChances& game : watcher.games()) {
        // A game without an end has no winner, and its slot still names a side by default;
        // counting it would credit that side with a win.
        if (!game.finished) {
            ++result.unfinished;
            continue;
        }
        for (const ChanceWatcher::Chances& move : game.moves) {
            // Judged for each move's own mover, so one finished game adds won chances for one side
            // and lost ones for the other.
            const bool won = move.mover == game.winner;
            for (size_t kind = 0; kind < SHOWN_CHANCES; ++kind) {
                const float chance = move.chance[kind];
                result.network[kind].add(chance, won);
                // The shown chance picks its own bin, so one move can fall in different bins of
                // the two tables.
                result.shown[kind].add(shownWinChance(chance), won);
            }
        }
    }
    return result;
}

} // namespace vexlo
