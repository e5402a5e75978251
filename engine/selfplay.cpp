// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/selfplay.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "ai/master_move.h"
#include "ai/opponent.h"
#include "ai/worker_threads.h"
#include "core/clock.h"
#include "core/game.h"
#include "core/invariants.h"
#include "core/legal_moves.h"
#include "core/menu.h"
#include "core/split_mix.h"
#include "engine/pace.h"
#include "engine/position.h"
#include "engine/time_histogram.h"
#include "session/session.h"
#include "session/windowless_host.h"

namespace vexlo {

namespace {

// A computer turn acts at three ticks, the last at HAND_BACK_TICK; anything far beyond that
// means the turn hangs.
constexpr int32_t MAX_TICKS_PER_COMPUTER_TURN = 12;
constexpr size_t EVENT_RING_SIZE = 50;
constexpr uint64_t RANDOM_MOVE_ONE_IN = 8;

// The last events, oldest dropped first, so a violation report stays short.
class EventRing {
  public:
    void add(std::string event) {
        events_[next_ % EVENT_RING_SIZE] = std::move(event);
        ++next_;
    }
    std::vector<std::string> inOrder() const {
        std::vector<std::string> out;
        const size_t count = std::min(next_, EVENT_RING_SIZE);
        for (size_t i = next_ - count; i < next_; ++i) {
            out.push_back(events_[i % EVENT_RING_SIZE]);
        }
        return out;
    }

  private:
    std::array<std::string, EVENT_RING_SIZE> events_{};
    size_t next_ = 0;
};

std::string cellText(int32_t lane, int32_t square) {
    return std::to_string(lane) + "," + std::to_string(square);
}

std::string moveText(const Move& move) {
    return cellText(move.fromLane, move.fromSquare) + " -> " + cellText(move.toLane, move.toSquare);
}

int64_t microsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count());
}

// Each game starts its own clock this many seconds after the one before it, far beyond the
// length of any game, so a game's dice depend only on its number and the start time, and the
// games can be played in any order on any number of threads.
constexpr int64_t GAME_CLOCK_SPACING = 100000;

int32_t gameStartTime(int32_t startTime, int32_t game) {
    const int64_t seconds = int64_t{startTime} + int64_t{game} * GAME_CLOCK_SPACING;
    // The calendar clock wraps as a 32-bit count of seconds.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(seconds)));
}

uint64_t gameSeed(uint64_t seed, int32_t game) {
    return splitMix(seed + static_cast<uint64_t>(game) * SPLIT_MIX_STEP);
}

// What one game left, kept by game number so the totals do not depend on who played it.
struct GameTally {
    bool finished = false;
    bool unfinished = false; // stopped at the move limit
    bool humanWon = false;
    int64_t moves = 0;
    int64_t humanPasses = 0;
    int64_t computerPasses = 0;
};

// The games of one batch, first..end-1, handed out in increasing order to the workers.
struct GameQueue {
    int32_t games = 0;
    int32_t first = 0;
    int32_t end = 0;
    std::atomic<int32_t> next{0};
    // The lowest game number that broke a rule, or `games` while none has.
    std::atomic<int32_t> firstFailure{0};
    // One for each game of the batch.
    std::vector<GameTally> records;
};

class Driver {
  public:
    explicit Driver(const SelfPlayOptions& options)
        : options_(options), clock_(options.startTime), host_(clock_),
          session_(host_, clock_, Drawing::None), game_(session_.game()) {
        host_.attach(session_);
        session_.onCommand(options.level);
        host_.answer = [this](BoxKind kind, const std::string& text, const std::string& caption) {
            if (kind == BoxKind::Message) {
                // The player reads the box before closing it, at a person's pace.
                clock_.advance(personPaceMs(pace_));
                onMessage(text);
            } else if (abandoning_ && caption == QUIT_CAPTION) {
                return true;
            } else if (caption != GAME_OVER_CAPTION) {
                unexpected_ = "the game asked \"" + caption + "\": " + text;
            }
            return false;
        };
    }

    // Plays games from the queue until it is empty or a game numbered lower than the next one
    // has broken a rule. The violation, if any, and the move times stay in result_.
    void run(GameQueue& queue) {
        for (int32_t g = queue.next++; g < queue.end && g < queue.firstFailure; g = queue.next++) {
            GameTally& record = queue.records[static_cast<size_t>(g - queue.first)];
            result_ = SelfPlayResult{};
            try {
                playGame(g);
            } catch (const std::exception& error) {
                fail(std::string("exception: ") + error.what());
            }
            if (!result_.ok()) {
                failed_ = result_;
                failedGame_ = g;
                int32_t lowest = queue.firstFailure;
                while (g < lowest && !queue.firstFailure.compare_exchange_weak(lowest, g)) {
                }
                record.moves = result_.moves;
                return;
            }
            if (options_.onRecord) {
                options_.onRecord(g, session_.recordText());
            }
            record.finished = true;
            record.unfinished = result_.unfinished == 1;
            record.humanWon = result_.humanWins == 1;
            record.moves = result_.moves;
            record.humanPasses = result_.humanPasses;
            record.computerPasses = result_.computerPasses;
        }
    }

    // The run that broke a rule, with its report (empty when every game kept the rules), and
    // the number of that game from 0 (-1 when none broke a rule).
    const SelfPlayResult& failure() const { return failed_; }
    int32_t failedGame() const { return failedGame_; }
    const TimeHistogram& times() const { return times_; }
    const TimeHistogram& playerTimes() const { return playerTimes_; }

  private:
    void playGame(int32_t index) {
        const int32_t number = index + 1;
        clock_.set(gameStartTime(options_.startTime, index));
        if (options_.seed) {
            random_.emplace(gameSeed(*options_.seed, index));
        }
        // Without a seed the game's own start on the clock fixes its pace, so a game is the same
        // whichever run it is part of: a run from its start time replays it alone.
        pace_.seed(options_.seed ? paceSeed(*options_.seed, index)
                                 : paceSeed(static_cast<uint32_t>(clock_.now()), 0));
        gameNumber_ = number;
        turns_ = 0;
        event("New Game at clock " + std::to_string(clock_.now()) + " s");
        // A game left unfinished at the move limit is still in progress, and New Game asks
        // whether to quit it: only then is the question answered Yes.
        abandoning_ = game_.state.gameActive == 1;
        session_.onCommand(ID_GAME_NEW);
        abandoning_ = false;
        if (!check("New Game")) {
            return;
        }
        while (game_.state.gameActive == 1) {
            if (turns_ >= options_.maxTurns) {
                // A standoff breaks no rule; the next game starts afresh.
                event("unfinished after " + std::to_string(turns_) + " moves");
                ++result_.games;
                ++result_.unfinished;
                return;
            }
            const bool ok = game_.state.turn == HUMAN_TURN      ? humanTurn()
                            : game_.state.turn == COMPUTER_TURN ? computerTurn()
                                                                : noTurn();
            if (!ok) {
                return;
            }
        }
        ++result_.games;
        if (game_.state.humanHome == RUNNERS_PER_SIDE) {
            ++result_.humanWins;
        } else if (game_.state.computerHome == RUNNERS_PER_SIDE) {
            ++result_.computerWins;
        } else {
            fail("the game ended with neither side home");
        }
    }

    bool noTurn() {
        fail("a game is in progress but no side has the turn");
        return false;
    }

    bool humanTurn() {
        const GameState& state = game_.state;
        if (options_.onPosition) {
            options_.onPosition(positionText(game_, options_.level), false);
        }
        clock_.advance(personPaceMs(pace_));
        Move move;
        std::string source;
        if (options_.player == SelfPlayer::Master) {
            const auto start = std::chrono::steady_clock::now();
            move = masterMoveFor(game_.state, Side::Human, state.die).move;
            playerTimes_.add(microsSince(start));
            source = "master";
        } else {
            session_.onCommand(ID_GAME_HINT);
            move = state.bestMove;
            source = "hint";
        }
        const bool randomMove = random_ && (*random_)() % RANDOM_MOVE_ONE_IN == 0;
        if (move.isNone() || randomMove) {
            const std::vector<Move> moves = legalHumanMoves();
            if (moves.empty()) {
                fail("the human has the turn but no legal move, and the game did not pass it");
                return false;
            }
            move = randomMove ? moves[(*random_)() % moves.size()] : moves.front();
            source = randomMove ? "random" : "first legal, the " + source + " found none";
        }
        const int32_t die = state.die;
        event("human die " + std::to_string(die + 1) + " plays " + moveText(move) + " (" + source +
              ")");
        if (game_.state.board[move.fromLane][move.fromSquare] == JAMMER) {
            if (!click(true, move.fromLane, move.fromSquare) ||
                !click(true, move.toLane, move.toSquare)) {
                return false;
            }
        } else if (!click(false, move.fromLane, move.fromSquare)) {
            return false;
        }
        if (state.gameActive == 1 && state.turn == HUMAN_TURN) {
            fail("the game refused the human's move " + moveText(move) + " with die " +
                 std::to_string(die + 1) +
                 (lastMessage_.empty() ? std::string() : ": \"" + lastMessage_ + "\""));
            return false;
        }
        ++turns_;
        ++result_.moves;
        return true;
    }

    bool click(bool left, int32_t lane, int32_t square) {
        lastMessage_.clear();
        if (left) {
            session_.onLeftClick(cellIndex(lane, square));
        } else {
            session_.onRightClick(cellIndex(lane, square));
        }
        return check(std::string(left ? "left" : "right") + " click " + cellText(lane, square));
    }

    bool computerTurn() {
        const GameState& state = game_.state;
        bool ok = true;
        const auto onTimer = [&](int32_t id) {
            if (!ok) {
                return;
            }
            const bool searchTick = id == COMPUTER_TIMER && state.timer1Ticks + 1 == MOVE_TICK;
            const int32_t movesBefore = state.computerMoveCount;
            if (searchTick && options_.onPosition) {
                options_.onPosition(positionText(game_, options_.level), true);
            }
            const auto start = std::chrono::steady_clock::now();
            session_.onTimer(id);
            if (searchTick) {
                times_.add(microsSince(start));
                ++turns_;
                if (state.computerMoveCount == movesBefore) {
                    ++result_.computerPasses;
                    event("computer die " + std::to_string(state.die + 1) + " passes");
                } else {
                    ++result_.moves;
                    event("computer die " + std::to_string(state.die + 1) + " plays " +
                          moveText(state.bestMove));
                }
            }
            ok =
                check("timer " + std::to_string(id) + " tick " +
                      std::to_string(id == COMPUTER_TIMER ? state.timer1Ticks : state.timer2Ticks));
        };
        for (int32_t ticks = 0; ok && state.gameActive == 1 && state.turn == COMPUTER_TURN;
             ++ticks) {
            if (ticks >= MAX_TICKS_PER_COMPUTER_TURN) {
                fail("the computer's turn has not ended after " + std::to_string(ticks) +
                     " timer periods");
                return false;
            }
            host_.tick(onTimer);
            clock_.advance(TIMER_PERIOD_MS);
        }
        return ok;
    }

    // Every move the mouse handlers accept with the current die, in generation order, each once.
    std::vector<Move> legalHumanMoves() {
        std::vector<Move> moves;
        forEachLegalMove(game_.state.board, Side::Human, game_.state.die,
                         [&moves](const Move& move) {
                             if (std::find(moves.begin(), moves.end(), move) == moves.end()) {
                                 moves.push_back(move);
                             }
                             return true;
                         });
        return moves;
    }

    void onMessage(const std::string& text) {
        lastMessage_ = text;
        // The game itself says what the box is for: it awaits the pass being shown.
        if (game_.awaiting(Awaiting::PassShown) > 0) {
            ++result_.humanPasses;
            ++turns_;
            event("human die " + std::to_string(game_.state.die + 1) + " passes");
        }
    }

    void event(std::string text) {
        events_.add("game " + std::to_string(gameNumber_) + " move " + std::to_string(turns_ + 1) +
                    ": " + std::move(text));
    }

    bool check(const std::string& after) {
        std::string fault = gameInvariantFault(game_, host_.timerRunning(1), host_.timerRunning(2));
        if (fault.empty() && !unexpected_.empty()) {
            fault = unexpected_;
        }
        if (fault.empty()) {
            return true;
        }
        fail(fault + " (after " + after + ")");
        return false;
    }

    void fail(std::string fault) {
        if (!result_.ok()) {
            return;
        }
        result_.violation = "game " + std::to_string(gameNumber_) + ": " + std::move(fault);
        result_.violationPosition = positionText(game_, options_.level);
        result_.violationEvents = events_.inOrder();
    }

    const SelfPlayOptions& options_;
    SimulatedClock clock_;
    WindowlessHost host_;
    Session session_;
    const Game& game_;
    std::optional<std::mt19937_64> random_;
    std::mt19937_64 pace_;
    SelfPlayResult result_;
    SelfPlayResult failed_;
    int32_t failedGame_ = -1;
    EventRing events_;
    TimeHistogram times_;
    TimeHistogram playerTimes_;
    std::string lastMessage_;
    std::string unexpected_;
    bool abandoning_ = false;
    int32_t gameNumber_ = 0;
    int32_t turns_ = 0;
};

} // namespace

int32_t selfPlayThreads(int32_t requested) {
    if (requested > 0) {
        return requested;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int32_t>(cores);
}

SelfPlayResult runSelfPlay(const SelfPlayOptions& options) {
    const auto queue = std::make_unique<GameQueue>();
    queue->games = std::max(0, options.games);
    queue->firstFailure = queue->games;
    // A batch long enough that its last games keep the workers idle only briefly.
    const int32_t batch = std::max(1, options.batchGames);
    queue->records.resize(static_cast<size_t>(std::min(batch, queue->games)));
    const int32_t threads =
        std::max(1, std::min({selfPlayThreads(options.threads), queue->games, batch}));
    std::vector<std::unique_ptr<Driver>> drivers;
    for (int32_t t = 0; t < threads; ++t) {
        drivers.push_back(std::make_unique<Driver>(options));
    }

    SelfPlayResult result;
    for (int32_t first = 0; first < queue->games && queue->firstFailure == queue->games;
         first += batch) {
        queue->first = first;
        queue->end = first + std::min(batch, queue->games - first);
        queue->next = first;
        std::fill(queue->records.begin(), queue->records.end(), GameTally{});
        runWorkers(std::min(threads, queue->end - first),
                   [&](int32_t worker) { drivers[static_cast<size_t>(worker)]->run(*queue); });
        // The games before the first that broke a rule count, in game order.
        const int32_t counted = std::min(queue->end, queue->firstFailure.load());
        for (int32_t g = first; g < counted; ++g) {
            const GameTally& record = queue->records[static_cast<size_t>(g - first)];
            ++result.games;
            ++(record.unfinished ? result.unfinished
               : record.humanWon ? result.humanWins
                                 : result.computerWins);
            result.moves += record.moves;
            result.humanPasses += record.humanPasses;
            result.computerPasses += record.computerPasses;
        }
    }
    const int32_t played = queue->firstFailure;
    TimeHistogram times;
    TimeHistogram playerTimes;
    for (const std::unique_ptr<Driver>& driver : drivers) {
        times.merge(driver->times());
        playerTimes.merge(driver->playerTimes());
        const SelfPlayResult& failure = driver->failure();
        if (!failure.ok() && driver->failedGame() == played) {
            result.violation = failure.violation;
            result.violationPosition = failure.violationPosition;
            result.violationEvents = failure.violationEvents;
            result.moves += failure.moves;
            result.humanPasses += failure.humanPasses;
            result.computerPasses += failure.computerPasses;
        }
    }
    result.medianComputerMoveMicros = times.median();
    result.maxComputerMoveMicros = times.max();
    result.medianPlayerMoveMicros = playerTimes.median();
    result.maxPlayerMoveMicros = playerTimes.max();
    return result;
}

} // namespace vexlo
