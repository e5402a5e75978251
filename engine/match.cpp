// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/match.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "ai/master_move.h"
#include "ai/master_rollout.h"
#include "ai/master_search.h"
#include "ai/opponent.h"
#include "ai/worker_threads.h"
#include "core/dice.h"
#include "core/game.h"
#include "core/legal_moves.h"
#include "core/levels.h"
#include "core/mirror.h"
#include "core/split_mix.h"
#include "core/step.h"
#include "engine/pace.h"
#include "engine/selfplay.h"
#include "ui/recording_presentation.h"

namespace vexlo {

namespace {

// ---------------------------------------------------------------------------------------------
// The players.

class Player {
  public:
    virtual ~Player() = default;
    virtual void newGame() = 0;
    // The move of the side to move with the position's die, or a Move of all zeros to pass.
    virtual Move choose(const Position& position) = 0;
    // The opponent has made `move` (all zeros: passed) in `before`.
    virtual void opponentMoved(const Position& before, const Move& move) {
        (void)before;
        (void)move;
    }
};

// A greedy searcher with the searches' group of the state of its own, which keeps what its
// searches carry from one move to the next (the schedule's place, the scores, the last contact)
// for one game, with the count of the moves it made. It sees every position from its own seat,
// `home`, turning the board over for the other.
class GreedyPlayer : public Player {
  public:
    GreedyPlayer(int32_t level, Side home) : level_(level), home_(home) {}
    void newGame() override {
        search_ = SearchState{};
        movesMade_ = 0;
    }
    Move choose(const Position& position) override {
        const bool turned = sideToMove(position) != home_;
        Position seen = turned ? mirrored(position) : position;
        seen.computerMoveCount = movesMade_;
        const Move move = search(seen);
        return turned ? mirroredMove(move) : move;
    }

  protected:
    virtual Move search(const Position& seen) = 0;
    Opponent opponent_;
    SearchState search_;
    int32_t level_;
    int32_t movesMade_ = 0;
    Side home_;
};

// A greedy level: the computer's choice with its level schedule. As in the game, the schedule
// advances at every choice and the move count at every move made.
class LevelPlayer final : public GreedyPlayer {
  public:
    explicit LevelPlayer(int32_t level) : GreedyPlayer(level, Side::Computer) {}

  private:
    Move search(const Position& seen) override {
        const Move move = opponent_.chooseComputerMove(seen, level_, search_);
        if (!move.isNone()) {
            ++movesMade_;
        }
        return move;
    }
};

// The Hint adviser. Its endgame judgement reads the human's pips and the contact count that the
// computer's last search recorded for the move it chose; here the computer's evaluator records
// them for the move the opponent made, as it would when that move was its choice. A pass leaves
// them as they were, as the computer's pass does.
class HintPlayer final : public GreedyPlayer {
  public:
    HintPlayer() : GreedyPlayer(ID_LEVEL_EXPERT, Side::Human) {}

    void opponentMoved(const Position& before, const Move& move) override {
        if (move.isNone()) {
            return;
        }
        const bool turned = sideToMove(before) == home_;
        const Position seen = turned ? mirrored(before) : before;
        const Move made = turned ? mirroredMove(move) : move;
        search_.bestScore = std::numeric_limits<float>::lowest();
        search_.weakMove = 0;
        opponent_.evaluateForComputer(seen, search_, made);
        search_.scoreC = search_.scoreA;
        search_.scoreD = search_.scoreB;
        search_.lastContact = search_.bestContact;
    }

  private:
    Move search(const Position& seen) override { return opponent_.adviseHumanMove(seen, search_); }
};

// A level that looks ahead: Master's choice for the side to move, whichever seat it is.
class LookAheadPlayer final : public Player {
  public:
    void newGame() override {}
    Move choose(const Position& position) override { return masterLevelMove(position).move; }
};

// Master as it was before it looked past the opponent's reply: one ply of expectimax over the
// opponent's die, with the network of those days. Kept to measure each later Master against.
class OnePlyMasterPlayer final : public Player {
  public:
    void newGame() override {}
    Move choose(const Position& position) override {
        return masterMove(position, position.die, MASTER_2_WEIGHTS).move;
    }
};

// Master as it was before its network learnt from its own games: the look one turn further, with
// the network learnt against the greedy players. Kept to measure each later Master against.
class SecondMasterPlayer final : public Player {
  public:
    void newGame() override {}
    Move choose(const Position& position) override {
        return masterDeepMove(position, position.die, MASTER_2_WEIGHTS).move;
    }
};

// Master's network choosing by truncated rollouts of its leading candidates instead of the
// level's look-ahead: measured beside the level, not (yet) stronger than it.
class RolloutMasterPlayer final : public Player {
  public:
    void newGame() override {}
    Move choose(const Position& position) override {
        return masterRolloutMove(position, position.die, MASTER_WEIGHTS).move;
    }
};

// The players that are no level of the table. A new one is added here with its maker.
struct OtherPlayer {
    std::string_view name;
    std::unique_ptr<Player> (*make)();
};
constexpr std::array<OtherPlayer, 4> OTHER_PLAYERS{{
    {"hint", [] { return std::unique_ptr<Player>(std::make_unique<HintPlayer>()); }},
    {"master-1", [] { return std::unique_ptr<Player>(std::make_unique<OnePlyMasterPlayer>()); }},
    {"master-2", [] { return std::unique_ptr<Player>(std::make_unique<SecondMasterPlayer>()); }},
    {"master-rollout",
     [] { return std::unique_ptr<Player>(std::make_unique<RolloutMasterPlayer>()); }},
}};

std::unique_ptr<Player> makePlayer(int32_t player) {
    if (player < static_cast<int32_t>(LEVELS.size())) {
        const LevelInfo& level = LEVELS[static_cast<size_t>(player)];
        if (level.looksAhead) {
            return std::make_unique<LookAheadPlayer>();
        }
        return std::make_unique<LevelPlayer>(level.id);
    }
    return OTHER_PLAYERS[static_cast<size_t>(player) - LEVELS.size()].make();
}

// ---------------------------------------------------------------------------------------------
// The dice.

uint64_t pairSeed(uint64_t seed, int32_t pair) {
    return splitMix(seed + static_cast<uint64_t>(pair) * SPLIT_MIX_STEP);
}

class FairDice {
  public:
    explicit FairDice(uint64_t seed) : state_(seed) {}
    int32_t roll() {
        state_ += SPLIT_MIX_STEP;
        return static_cast<int32_t>((splitMix(state_) >> 32) % DIE_FACES);
    }
    // Each seat rolls once, again on a tie; the higher die moves first, with a die of its own.
    Side opening(int32_t& firstDie) {
        for (;;) {
            const int32_t top = roll();
            const int32_t bottom = roll();
            if (top != bottom) {
                firstDie = roll();
                return top < bottom ? Side::Human : Side::Computer;
            }
        }
    }

  private:
    uint64_t state_;
};

// ---------------------------------------------------------------------------------------------
// One game.

struct GameOutcome {
    bool aBottom = false;
    bool aFirst = false;
    bool finished = false;
    bool aWon = false;
    int32_t moves = 0;
    int32_t passes = 0;
    // Empty, or what a player did that the rules do not allow.
    std::string fault;
};

// Whether the mover may make `move` (a pass only when it has no move).
bool isLegal(const Position& position, const Move& move) {
    Board scratch;
    bool found = false;
    const bool any = !forEachLegalMove(position.board, sideToMove(position), position.die, scratch,
                                       [&](const Move& legal) {
                                           found = legal == move;
                                           return !found && !move.isNone();
                                       });
    return move.isNone() ? !any : found;
}

// The dice of one game, whichever kind the match rolls.
class GameDice {
    static constexpr uint64_t CLOCK_STREAM = 0x636c6f636b636c6full;

  public:
    GameDice(MatchDice kind, uint64_t seed)
        // A clock start somewhere in the first 2^30 seconds, far from the end of the 32-bit
        // calendar for any game.
        : fair_(seed), clock_(static_cast<int32_t>(seed >> 34), splitMix(seed ^ CLOCK_STREAM)),
          kind_(kind) {}
    Side opening(int32_t& firstDie) {
        return kind_ == MatchDice::Fair ? fair_.opening(firstDie) : clock_.opening(firstDie);
    }
    // The die of the side that moves after `mover`.
    int32_t next(Side mover) {
        if (kind_ == MatchDice::Fair) {
            return fair_.roll();
        }
        return mover == Side::Human ? clock_.afterBottomTurn() : clock_.afterTopTurn();
    }

  private:
    FairDice fair_;
    ClockDice clock_;
    MatchDice kind_;
};

GameOutcome playGame(const MatchOptions& options, int32_t g, Player& a, Player& b,
                     MatchWatcher* watcher) {
    GameOutcome record;
    record.aBottom = g % 2 == 0;
    Player& bottom = record.aBottom ? a : b;
    Player& top = record.aBottom ? b : a;
    bottom.newGame();
    top.newGame();
    GameDice dice(options.dice, pairSeed(options.seed, g / 2));
    int32_t die = 0;
    const Side first = dice.opening(die);
    record.aFirst = (first == Side::Human) == record.aBottom;
    Position position = startingPosition(first);
    position.die = die;
    for (int32_t ply = 0; ply < MATCH_MOVE_LIMIT; ++ply) {
        const Side mover = sideToMove(position);
        Player& moving = mover == Side::Human ? bottom : top;
        Player& waiting = mover == Side::Human ? top : bottom;
        const Move move = moving.choose(position);
        if (!isLegal(position, move)) {
            const int32_t player = (&moving == &a) ? options.a : options.b;
            record.fault = "game " + std::to_string(g) + ": " +
                           std::string(matchPlayerName(player)) +
                           (move.isNone() ? " passed with a move to make"
                                          : " chose a move the rules do not allow");
            break;
        }
        if (watcher != nullptr) {
            watcher->chose(g, position, move);
        }
        if (move.isNone()) {
            ++record.passes;
        } else {
            ++record.moves;
        }
        const Position before = position;
        playMove(position, move, dice.next(mover));
        waiting.opponentMoved(before, move);
        if (hasWon(position, mover)) {
            record.finished = true;
            record.aWon = (mover == Side::Human) == record.aBottom;
            break;
        }
    }
    if (watcher != nullptr) {
        const bool bottomWon = record.aWon == record.aBottom;
        watcher->ended(g, record.finished, bottomWon ? Side::Human : Side::Computer);
    }
    return record;
}

void tally(MatchTally& tally, const GameOutcome& record) {
    ++tally.games;
    if (record.finished) {
        ++(record.aWon ? tally.aWins : tally.bWins);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------

int32_t matchPlayerCount() {
    return static_cast<int32_t>(LEVELS.size() + OTHER_PLAYERS.size());
}

std::string_view matchPlayerName(int32_t player) {
    if (player < static_cast<int32_t>(LEVELS.size())) {
        return LEVELS[static_cast<size_t>(player)].name;
    }
    return OTHER_PLAYERS[static_cast<size_t>(player) - LEVELS.size()].name;
}

std::optional<int32_t> matchPlayerFromName(std::string_view name) {
    for (int32_t player = 0; player < matchPlayerCount(); ++player) {
        if (matchPlayerName(player) == name) {
            return player;
        }
    }
    return std::nullopt;
}

std::string matchPlayerNames(std::string_view separator, std::string_view last) {
    std::string text;
    const int32_t count = matchPlayerCount();
    for (int32_t player = 0; player < count; ++player) {
        if (player > 0) {
            text += player + 1 == count ? last : separator;
        }
        text += matchPlayerName(player);
    }
    return text;
}

ClockDice::ClockDice(int32_t startSeconds, uint64_t paceSeed)
    : clock_(startSeconds), pace_(paceSeed) {}

Side ClockDice::opening(int32_t& firstDie) {
    for (;;) {
        const int32_t top = rollDieTimeSeed(clock_);
        const int32_t bottom = rollDieSquaredSeed(clock_);
        if (top != bottom) {
            // The player reads the box that says who won, then that side's turn begins: the
            // player's die rolled at once, the computer's at its first timer tick, which a
            // windowless host delivers at once.
            clock_.advance(personPaceMs(pace_));
            firstDie = rollDieTimeSeed(clock_);
            return top < bottom ? Side::Human : Side::Computer;
        }
        clock_.waitForNextSecond();
    }
}

int32_t ClockDice::afterBottomTurn() {
    // The player's move, or the box of its pass (shown at the hand-back tick, so the turn takes
    // the same time from there).
    clock_.advance(personPaceMs(pace_));
    return rollDieTimeSeed(clock_);
}

int32_t ClockDice::afterTopTurn() {
    // The computer's die was rolled at the first of the turn's ticks; the player's comes at the
    // hand-back tick, and the turn ends a period later.
    clock_.advance(int64_t{HAND_BACK_TICK - 1} * TIMER_PERIOD_MS);
    const int32_t die = rollDieSquaredSeed(clock_);
    clock_.advance(TIMER_PERIOD_MS);
    return die;
}

ShareInterval wilsonInterval(int64_t wins, int64_t games) {
    ShareInterval interval;
    if (games <= 0) {
        return interval;
    }
    constexpr double Z = 1.959963984540054;
    const double n = static_cast<double>(games);
    const double p = static_cast<double>(wins) / n;
    const double z2n = Z * Z / n;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = Z / (1.0 + z2n) * std::sqrt(p * (1.0 - p) / n + z2n / (4.0 * n));
    interval.share = p;
    // The interval holds the share (at 0 or 1 it ends there); rounding must not move it off.
    interval.low = std::clamp(centre - half, 0.0, p);
    interval.high = std::clamp(centre + half, p, 1.0);
    return interval;
}

MatchResult runMatch(const MatchOptions& options, MatchWatcher* watcher) {
    const int32_t games = std::max(0, options.games);
    std::vector<GameOutcome> records(static_cast<size_t>(games));
    const int32_t threads = std::max(1, std::min(selfPlayThreads(options.threads), games));
    std::atomic<int32_t> next{0};
    const auto work = [&](int32_t) {
        const std::unique_ptr<Player> a = makePlayer(options.a);
        const std::unique_ptr<Player> b = makePlayer(options.b);
        for (int32_t g = next++; g < games; g = next++) {
            records[static_cast<size_t>(g)] = playGame(options, g, *a, *b, watcher);
        }
    };
    runWorkers(threads, work);
    MatchResult result;
    for (const GameOutcome& record : records) {
        if (!record.fault.empty() && result.fault.empty()) {
            result.fault = record.fault;
        }
        tally(result.all, record);
        tally(record.aBottom ? result.aBottom : result.aTop, record);
        tally(record.aFirst ? result.aFirst : result.bFirst, record);
        result.moves += record.moves;
        result.passes += record.passes;
    }
    return result;
}

} // namespace vexlo
