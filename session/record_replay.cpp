// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/record_replay.h"

#include <optional>
#include <vector>

#include "core/legal_moves.h"
#include "core/levels.h"
#include "core/menu.h"
#include "session/windowless_host.h"

namespace vexlo {

namespace {

int32_t levelIdFromName(std::string_view name) {
    return levelIdOf(name);
}

std::string_view levelNameFromId(int32_t id) {
    return levelNameOf(id);
}

// The recorded dice in the order the game rolls them; once they are used up, the clock's.
class RecordedDice final : public DiceSource {
  public:
    explicit RecordedDice(Clock& clock) : clock_(clock) {}
    std::vector<int32_t> dice;
    size_t next = 0;

    // Past the record, the clock's own rolls: a tied opening roll is rolled again at the next
    // second as in play, where one kind of roll for both dice would tie for ever.
    int32_t nextDie(bool squaredSeed) override {
        if (next < dice.size()) {
            return dice[next++];
        }
        return squaredSeed ? rollDieSquaredSeed(clock_) : rollDieTimeSeed(clock_);
    }

  private:
    Clock& clock_;
};

bool isLevel(int32_t id) {
    return levelInfo(id) != nullptr;
}

// The computer of a replay. At a level that looks ahead, whose choice follows from the position
// alone and leaves nothing that a later search reads, the recorded move is taken once it is
// legal where it stands, rather than searched for again: that search costs milliseconds a move,
// and a long game took seconds to open. Every other level searches as in play, for its choice
// and for the bookkeeping its next searches need; so does a look-ahead level past the record or
// where the recorded move is not legal (the search then shows where the record differs).
class ReplayComputer final : public ComputerPlayer {
  public:
    explicit ReplayComputer(ComputerPlayer& searching) : searching_(searching) {}

    // The record's entry the game is to make next, or null.
    const RecordEntry* expected = nullptr;

    Move chooseComputerMove(const Position& position, int32_t level, SearchState& search) override {
        if (isLookAheadLevel(level) && expected != nullptr && expected->side == Side::Computer &&
            (expected->kind == RecordKind::Move || expected->kind == RecordKind::Pass)) {
            std::optional<Move> recorded;
            bool any = false;
            forEachLegalMove(position.board, Side::Computer, position.die, [&](const Move& m) {
                any = true;
                const bool jammer = position.board[m.fromLane][m.fromSquare] == JAMMER;
                if (expected->kind == RecordKind::Move && jammer == expected->jammer &&
                    m.fromLane == expected->fromLane && m.fromSquare == expected->fromSquare &&
                    (!jammer ||
                     (m.toLane == expected->toLane && m.toSquare == expected->toSquare))) {
                    recorded = m;
                    return false;
                }
                return true;
            });
            if (recorded || (expected->kind == RecordKind::Pass && !any)) {
                search.weakMove = 0;
                search.bestMove = recorded.value_or(Move{});
                return search.bestMove;
            }
        }
        return searching_.chooseComputerMove(position, level, search);
    }
    Move adviseHumanMove(const Position& position, SearchState& search) override {
        return searching_.adviseHumanMove(position, search);
    }

  private:
    ComputerPlayer& searching_;
};

} // namespace

std::string gameRecordText(const GameRecord& record) {
    return recordText(record, levelNameFromId);
}

bool readGameRecord(std::string_view text, GameRecord& out, std::string& error) {
    return parseRecord(text, levelIdFromName, out, error);
}

struct ReplayedGame::Parts {
    SimulatedClock clock;
    WindowlessHost host{clock};
    Session session{host, clock, Drawing::None};
    RecordedDice dice{clock};
    std::unique_ptr<GameRecord> read = std::make_unique<GameRecord>();
};

ReplayedGame::ReplayedGame() : parts_(std::make_unique<Parts>()) {
    parts_->host.attach(parts_->session);
    // A replay shows no box: the messages are closed and "play again?" is answered No, so a
    // finished game stays finished.
    parts_->host.answer = [](BoxKind, const std::string&, const std::string&) { return false; };
    parts_->session.setDiceSource(&parts_->dice);
}

ReplayedGame::~ReplayedGame() = default;

const Game& ReplayedGame::game() const {
    return parts_->session.game();
}

int32_t ReplayedGame::level() const {
    return parts_->session.level();
}

bool ReplayedGame::replayText(std::string_view text, std::string& error) {
    if (!readGameRecord(text, *parts_->read, error)) {
        return false;
    }
    return replay(*parts_->read, error);
}

bool ReplayedGame::replay(const GameRecord& record, std::string& error,
                          const std::function<void(int32_t index, const Game&)>& onEntry) {
    Session& session = parts_->session;
    const Game& game = session.game();
    RecordedDice& dice = parts_->dice;
    dice.dice.clear();
    dice.next = 0;
    for (int32_t i = 0; i < record.count; ++i) {
        const RecordEntry& e = record.entries[static_cast<size_t>(i)];
        if (e.kind == RecordKind::Opening) {
            dice.dice.push_back(e.die);
            dice.dice.push_back(e.otherDie);
        } else if (e.kind == RecordKind::Roll) {
            dice.dice.push_back(e.die);
        }
    }
    const auto at = [&](const RecordEntry& e) { return "line " + std::to_string(e.line) + ": "; };
    if (record.count == 0 || record.entries[0].kind != RecordKind::Level ||
        !isLevel(record.entries[0].level)) {
        error = record.count == 0 ? "the record holds no game"
                                  : at(record.entries[0]) + "a game begins with its level";
        return false;
    }
    session.onCommand(record.entries[0].level);
    parts_->clock.set(static_cast<int32_t>(record.started));
    session.onCommand(ID_GAME_NEW);
    ReplayComputer computer(session.opponent());
    session.setComputerPlayer(&computer);
    struct Restore {
        Session& session;
        ~Restore() { session.setComputerPlayer(nullptr); }
    } restore{session};

    // Each entry the game has recorded must be the record's; the player's moves, Undo and the
    // level changes are made here, everything else the game does itself when its timers tick.
    int32_t matched = 0;
    const auto match = [&]() {
        for (; matched < game.record.count; ++matched) {
            if (matched >= record.count) {
                return true;
            }
            const RecordEntry& want = record.entries[static_cast<size_t>(matched)];
            const RecordEntry& got = game.record.entries[static_cast<size_t>(matched)];
            if (!sameEntry(want, got)) {
                error = at(want) + "the game has \"" + entryText(got, levelNameFromId) +
                        "\" here, not \"" + entryText(want, levelNameFromId) + "\"" +
                        (got.kind == RecordKind::Move && got.side == Side::Computer
                             ? " (a record edited by hand, or made at another level)"
                             : "");
                return false;
            }
            if (onEntry) {
                onEntry(matched, game);
            }
        }
        return true;
    };
    const auto tick = [&] {
        parts_->host.tick([&](int32_t id) { session.onTimer(id); });
        parts_->clock.advance(TIMER_PERIOD_MS);
    };
    int32_t idle = 0;
    while (matched < record.count) {
        if (!match()) {
            return false;
        }
        if (matched >= record.count) {
            break;
        }
        const RecordEntry& next = record.entries[static_cast<size_t>(matched)];
        computer.expected = &next;
        const int32_t before = game.record.count;
        if (next.kind == RecordKind::Move && next.side == Side::Human) {
            if (game.state.gameActive != 1 || game.state.turn != HUMAN_TURN) {
                error = at(next) + "it is not the player's turn";
                return false;
            }
            bool legal = false;
            forEachLegalMove(game.state.board, Side::Human, game.state.die, [&](const Move& m) {
                const bool jammer = game.state.board[m.fromLane][m.fromSquare] == JAMMER;
                legal = jammer == next.jammer && m.fromLane == next.fromLane &&
                        m.fromSquare == next.fromSquare &&
                        (!jammer || (m.toLane == next.toLane && m.toSquare == next.toSquare));
                return !legal;
            });
            if (!legal) {
                error = at(next) + "\"" + entryText(next, levelNameFromId) +
                        "\" is not a legal move with the die " + std::to_string(game.state.die + 1);
                return false;
            }
            const int32_t from = cellIndex(next.fromLane, next.fromSquare);
            if (next.jammer) {
                session.onLeftClick(from);
                session.onLeftClick(cellIndex(next.toLane, next.toSquare));
            } else {
                session.onRightClick(from);
            }
        } else if (next.kind == RecordKind::Undo) {
            if (!session.commandEnabled(ID_GAME_UNDO)) {
                error = at(next) + "Undo is not possible here";
                return false;
            }
            session.onCommand(ID_GAME_UNDO);
        } else if (next.kind == RecordKind::Level && game.state.gameActive == 1) {
            session.onCommand(next.level);
        } else if (parts_->host.timerRunning(COMPUTER_TIMER) ||
                   parts_->host.timerRunning(HAND_BACK_TIMER)) {
            tick();
        }
        // Whatever was asked of the game, it must have recorded something within a turn's ticks.
        idle = game.record.count == before ? idle + 1 : 0;
        if (idle > MOVE_TICK + HAND_BACK_TICK) {
            error = at(next) + "the game does not go on to \"" + entryText(next, levelNameFromId) +
                    "\" here";
            return false;
        }
    }
    if (!match()) {
        return false;
    }
    computer.expected = nullptr;
    // After the record, the computer's turn runs to its end, so the game is taken over at the
    // player's turn or at its end.
    for (int32_t i = 0;
         i < 4 * HAND_BACK_TICK && game.state.gameActive == 1 && game.state.turn == COMPUTER_TURN;
         ++i) {
        tick();
    }
    session.setDiceSource(nullptr);
    return true;
}

} // namespace vexlo
