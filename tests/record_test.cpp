// SPDX-License-Identifier: GPL-3.0-or-later
// The game record: a game played through a session, kept as text and opened in a fresh session,
// is the same game at every point where the player is to move, and the computer goes on to
// choose as it would have; a record that is damaged, hostile or edited is refused with one line
// naming the line and the fault, and the game on screen is left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ai/master_search.h"
#include "ai/master_value.h"
#include "ai/win_chance.h"
#include "core/legal_moves.h"
#include "core/levels.h"
#include "core/menu.h"
#include "core/notation.h"
#include "core/split_mix.h"
#include "core/step.h"
#include "session/game_analysis.h"
#include "session/record_replay.h"
#include "session/session.h"
#include "session/windowless_host.h"
#include "ui/layout.h"

namespace vexlo {
namespace {

// What must be the same for the game to go on the same: the position, Undo, and the computer's
// bookkeeping between its searches.
std::string essentials(const GameState& s) {
    // One string holds the whole comparison, so a failed check prints both games side by side. The
    // chosen level is not in it, only `levelCycle`; a test that cares about the level has to
    // compare `session.level()` as well. A field added to the state that steers later play belongs
    // here too.
    return notationOf(s.board) + " turn " + std::to_string(s.turn) + " die " +
           std::to_string(s.die) + " homes " + std::to_string(s.humanHome) + "/" +
           std::to_string(s.computerHome) + " jammer " + std::to_string(s.lastMoveWasJammer) +
           " moves " + std::to_string(s.humanMoveCount) + "/" +
           std::to_string(s.computerMoveCount) + " cycle " + std::to_string(s.levelCycle) +
           " undo " + notationOf(s.undo.board) + " " + std::to_string(s.undo.die) + " " +
           std::to_string(s.undo.humanHome) + " " + std::to_string(s.undo.computerHome) + " " +
           std::to_string(s.undo.used) + " scores " + std::to_string(s.scoreC) + " " +
           std::to_string(s.scoreD) + " " + std::to_string(s.lastContact) + " active " +
           std::to_string(s.gameActive);
}

// A windowless session on its own clock, played the way a player would.
struct Table {
    // The session is built with a reference to the host, so the host can learn of the session only
    // in the body, once both exist. Boxes are answered with false from here on, which keeps a run
    // from waiting for anyone.
    explicit Table(int32_t start) : clock(start) {
        host.attach(session);
        host.answer = [](BoxKind, const std::string&, const std::string&) { return false; };
    }
    // Members are built in the order they are declared: the host takes the clock, and the session
    // takes both. Moving one of these lines up or down would hand over an object that has not been
    // built yet.
    SimulatedClock clock;
    WindowlessHost host{clock};
    Session session{host, clock, Drawing::None};

    const Game& game() { return session.game(); }
    void click(bool left, int32_t lane, int32_t square) {
        const Point p = cellCentre(lane, square);
        left ? session.onLeftButtonUp(p.x, p.y) : session.onRightButtonUp(p.x, p.y);
    }
    // The player's `n`th legal move (counting round), by clicks.
    void playerMoves(size_t n) {
        std::vector<Move> moves;
        forEachLegalMove(game().state.board, Side::Human, game().state.die, [&](const Move& m) {
            moves.push_back(m);
            return true;
        });
        ASSERT_FALSE(moves.empty());
        const Move m = moves[n % moves.size()];
        if (game().state.board[m.fromLane][m.fromSquare] == JAMMER) {
            click(true, m.fromLane, m.fromSquare);
            click(true, m.toLane, m.toSquare);
        } else {
            click(false, m.fromLane, m.fromSquare);
        }
    }
    void computerPlays() {
        for (int32_t i = 0;
             i < 20 && game().state.gameActive == 1 && game().state.turn == COMPUTER_TURN; ++i) {
            host.tick([&](int32_t id) { session.onTimer(id); });
            clock.advance(TIMER_PERIOD_MS);
        }
    }
};

// The record up to its first `count` entries, as text.
std::string prefixText(const GameRecord& full, int32_t count) {
    // `started` is copied by hand because it is not among the entries, yet it has a line of its
    // own in the text. `count` must not exceed the number of entries in `full`. The text is
    // written anew from the shorter record, so it closes properly and opens like a complete one.
    auto cut = std::make_unique<GameRecord>();
    cut->started = full.started;
    for (int32_t i = 0; i < count; ++i) {
        cut->add(full.entries[static_cast<size_t>(i)]);
    }
    return gameRecordText(*cut);
}

TEST(GameRecord, ASavedGameOpensAsTheSameGameAtEveryTurnAndTheComputerChoosesAlike) {
    // The dice come from the simulated clock, so this start second fixes the whole game. The
    // conditions asserted after the loop depend on it: another second may give a shorter game.
    Table played(4000321);
    played.session.onCommand(ID_LEVEL_INTERMEDIATE);
    played.session.onCommand(ID_GAME_NEW);
    std::vector<std::pair<int32_t, std::string>> turns; // record length, state, at each turn
    for (int32_t turn = 0; turn < 30 && played.game().state.gameActive == 1; ++turn) {
        played.computerPlays();
        if (played.game().state.gameActive != 1) {
            break;
        }
        ASSERT_TRUE(played.session.canSave());
        // The state is noted before the player moves, together with the record's length at that
        // moment. Cutting the record to that length must therefore lead back to exactly this
        // state.
        turns.emplace_back(played.game().record.count, essentials(played.game().state));
        played.playerMoves(static_cast<size_t>(turn) * 7);
        // On turn 4 the computer first answers, so Undo has to take back that answer along with
        // the player's move. A different move is then made, and the record holds the first line of
        // play, the `undo` item and the new line after it.
        if (turn == 4) {
            played.computerPlays();
            played.session.onCommand(ID_GAME_UNDO); // back to the turn just kept
            played.playerMoves(1);
        }
        // The level changes in the middle of the game, so records cut at later turns make sense
        // only if the replay switches levels at the same point.
        if (turn == 6) {
            played.session.onCommand(ID_LEVEL_EXPERT);
        }
    }
    played.computerPlays();
    const std::string text = played.session.recordText();
    // These checks prove that the game played really contains an undo and a level change. Without
    // them the comparisons below could pass while covering neither.
    ASSERT_NE(text.find("\nundo\n"), std::string::npos);
    ASSERT_NE(text.find("\nlevel expert\n"), std::string::npos);
    // At least nine turns means turns 0 to 8 were noted, so some of the cut records reach past
    // both the undo of turn 4 and the level change of turn 6.
    ASSERT_GT(turns.size(), 8u);

    for (const auto& [count, state] : turns) {
        // Each cut record gets a new table whose clock starts at second 1, far from the
        // original's. Dice taken from the clock instead of the record would soon lead to another
        // state.
        Table opened(1);
        std::string error;
        ASSERT_TRUE(opened.session.openRecord(prefixText(played.game().record, count), error))
            << error;
        EXPECT_EQ(essentials(opened.game().state), state) << "after " << count << " entries";
    }

    // The whole game, and the computer's next choice from there.
    Table opened(1);
    std::string error;
    ASSERT_TRUE(opened.session.openRecord(text, error)) << error;
    // The level needs its own check, because `essentials` does not contain it.
    EXPECT_EQ(opened.session.level(), played.session.level());
    EXPECT_EQ(essentials(opened.game().state), essentials(played.game().state));
    EXPECT_EQ(opened.session.recordText(), text) << "kept again, the same record";
    if (played.game().state.gameActive == 1) {
        // From here the dice are the clock's again: both on the same second, they are the same.
        const int32_t now = played.clock.now();
        for (Table* t : {&played, &opened}) {
            t->clock.set(now);
            t->playerMoves(3);
            t->computerPlays();
        }
        EXPECT_EQ(essentials(opened.game().state), essentials(played.game().state));
    }
}

// A record of a few turns made by the game itself, to damage.
std::string goodRecord() {
    // The start second and the choices 0, 1 and 2 are fixed, so the text is the same at each call
    // and the damage done to it below lands in the same places.
    Table played(4000321);
    played.session.onCommand(ID_GAME_NEW);
    for (int32_t turn = 0; turn < 3; ++turn) {
        played.computerPlays();
        played.playerMoves(static_cast<size_t>(turn));
    }
    played.computerPlays();
    return played.session.recordText();
}

// Only the first occurrence is changed. If `from` is missing the check fails here and names it, so
// a case cannot quietly go on with an undamaged record.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The n-th line of the text (from 1), without its end.
std::string lineOf(const std::string& text, int32_t n) {
    // Lines count from 1, like the numbers in the error messages, so n - 1 line ends are skipped.
    // In "ab\ncd\n" with n = 2, `at` becomes 3, the next line end is at 5, and the two characters
    // "cd" come back.
    size_t at = 0;
    for (int32_t i = 1; i < n; ++i) {
        at = text.find('\n', at) + 1;
    }
    return text.substr(at, text.find('\n', at) - at);
}

// At Master the replay takes each recorded computer move once it is legal where it stands,
// without searching for it again: the game opens as it was played, and a move the rules do not
// allow there is refused at its line all the same.
TEST(GameRecord, AMastersGameOpensAsPlayedAndAnIllegalComputerMoveIsRefused) {
    Table played(4000321);
    played.session.onCommand(ID_LEVEL_MASTER);
    played.session.onCommand(ID_GAME_NEW);
    for (int32_t turn = 0; turn < 6 && played.game().state.gameActive == 1; ++turn) {
        played.computerPlays();
        played.playerMoves(static_cast<size_t>(turn) * 3);
    }
    played.computerPlays();
    const std::string text = played.session.recordText();
    ASSERT_NE(text.find("\nmove computer "), std::string::npos);
    Table opened(1);
    std::string error;
    ASSERT_TRUE(opened.session.openRecord(text, error)) << error;
    EXPECT_EQ(essentials(opened.game().state), essentials(played.game().state));
    EXPECT_EQ(opened.session.recordText(), text);

    const size_t at = text.find("\nmove computer ") + 1;
    const std::string line = text.substr(at, text.find('\n', at) - at);
    const std::string edited = replaced(text, line, "move computer runner 7,10");
    Table refused(1);
    EXPECT_FALSE(refused.session.openRecord(edited, error));
    EXPECT_NE(error.find("here, not \"move computer runner 7,10\""), std::string::npos) << error;
}

TEST(GameRecord, ADamagedOrEditedRecordIsRefusedByLineAndTheGameOnScreenStays) {
    const std::string good = goodRecord();
    // The line of the computer's first move, to edit.
    int32_t computerMoveLine = 0;
    // The search stops at the first match because `computerMoveLine` is then no longer 0. Being
    // the first such line matters: `replaced` also changes the first occurrence, so the edit falls
    // on the line number expected in the error.
    for (int32_t n = 1; computerMoveLine == 0 && n < 80; ++n) {
        computerMoveLine = lineOf(good, n).starts_with("move computer") ? n : 0;
    }
    ASSERT_GT(computerMoveLine, 0);
    const std::string computerMove = lineOf(good, computerMoveLine);
    int32_t firstRollLine = 0;
    for (int32_t n = 1; firstRollLine == 0 && n < 80; ++n) {
        firstRollLine = lineOf(good, n).starts_with("roll human") ? n : 0;
    }
    const std::string firstRoll = lineOf(good, firstRollLine);
    const std::string cut = good.substr(0, good.size() - 4); // without "end\n"

    // Cutting 4 characters removes the whole last line, while cutting 2 leaves "en" without a line
    // end, hence the two different messages. An edit in place is reported at the line itself, an
    // added line at the one after it.
    struct Case {
        const char* name;
        // The text may hold a zero byte, which is why that case passes an explicit length; a plain
        // literal would stop at the zero. In the UTF-8 case, the byte C3 opens a two-byte
        // character but "(" cannot continue one.
        std::string text;
        // This is only looked for within the message, so a case may name the line, the fault or
        // both, and the rest of the wording can change.
        std::string error;
    } cases[] = {
        {"empty", "", "line 1: the record is empty"},
        {"not a record", "hello\n", "line 1: not a Vexlo game record"},
        {"unknown version", replaced(good, "vexlo-record 1", "vexlo-record 7"),
         "line 1: version \"7\" of the game record is not known"},
        {"truncated at a line", cut, "the record is cut off (no \"end\" line)"},
        {"truncated in a line", good.substr(0, good.size() - 2),
         "the record is cut off (its last line has no end)"},
        {"die out of range", replaced(good, firstRoll, "roll human 7"),
         "line " + std::to_string(firstRollLine) + ": expected: roll SIDE DIE, the die 1..6"},
        {"overlong line", cut + std::string(200, 'x') + "\nend\n",
         "the line is longer than 120 characters"},
        {"invalid UTF-8", replaced(good, "started", "st\xc3(rted"), "line 2: not UTF-8 text"},
        {"binary", replaced(good, "started", std::string("sta\0ted", 8)),
         "line 2: not text: a control character"},
        {"unknown item", replaced(good, firstRoll, "shuffle"), "unknown item \"shuffle\""},
        {"a cell off the board",
         replaced(good, firstRoll, firstRoll + "\nmove human jammer 2,2 9,9"),
         "line " + std::to_string(firstRollLine + 1) +
             ": the cell \"9,9\" is not LANE,SQUARE on the board"},
        {"edited computer move",
         replaced(good, computerMove,
                  computerMove.find("runner") != std::string::npos ? "move computer runner 7,10"
                                                                   : "move computer runner 2,10"),
         "line " + std::to_string(computerMoveLine) + ": the game has \""},
        {"not a legal move", replaced(good, firstRoll, firstRoll + "\nmove human runner 1,1"),
         "is not a legal move with the die"},
    };

    Table live(777);
    live.session.onCommand(ID_GAME_NEW);
    live.computerPlays();
    // One snapshot serves all the cases, which share the same live table. A refused record that
    // changed anything would fail its own case, and the later ones too.
    const std::string before = essentials(live.game().state);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(live.session.openRecord(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        EXPECT_EQ(essentials(live.game().state), before);
    }
    std::string error;
    // The undamaged record opens on the very table that refused the others, so the refusals came
    // from the edits and left the session able to open a record.
    EXPECT_TRUE(live.session.openRecord(good, error)) << error;
}

TEST(GameRecord, ARecordWithoutItsOpeningRollGoesOnWithTheClocksDice) {
    // Past the recorded dice the game rolls the clock's, and a tied opening is rolled again at
    // the next second: a record that holds only its level opens as a new game, not a hang.
    for (const char* level : {"expert", "advanced"}) {
        Table opened(1);
        std::string error;
        const std::string text = std::string("vexlo-record 1\nstarted 2026-12-25T20:25:00Z\n"
                                             "level ") +
                                 level + "\nend\n";
        ASSERT_TRUE(opened.session.openRecord(text, error)) << error;
        // No tick is sent here, so if the computer won the opening, its move must have been played
        // before `openRecord` returned.
        EXPECT_EQ(opened.game().state.turn, HUMAN_TURN);
        EXPECT_EQ(opened.game().state.gameActive, 1);
    }
}

// The record's text read alone: the parser's own refusals, at the edges of its limits.
TEST(GameRecord, TheReaderHoldsItsLimitsToTheEntryTheCharacterAndTheByte) {
    const std::string head = "vexlo-record 1\nstarted 2026-12-25T20:25:00Z\n";
    const auto levels = [&](int32_t n) {
        std::string text = head;
        for (int32_t i = 0; i < n; ++i) {
            text += "level advanced\n";
        }
        return text + "end\n";
    };
    // A comment line of `length` characters after the header.
    const auto lineOfLength = [&](size_t length) {
        return head + "#" + std::string(length - 1, 'x') + "\nend\n";
    };
    // A record of exactly `bytes` bytes, filled with comment lines and blank ones.
    const auto ofSize = [&](size_t bytes) {
        std::string text = head;
        const std::string tail = "level advanced\nend\n";
        while (text.size() + tail.size() < bytes) {
            const size_t line = std::min(bytes - tail.size() - text.size() - 1, MAX_RECORD_LINE);
            text += (line == 0 ? "" : "#" + std::string(line - 1, 'x')) + "\n";
        }
        return text + tail;
    };
    ASSERT_EQ(ofSize(MAX_RECORD_BYTES).size(), MAX_RECORD_BYTES);
    ASSERT_EQ(lineOfLength(MAX_RECORD_LINE + 1).size(), lineOfLength(MAX_RECORD_LINE).size() + 1);

    const std::string entries = std::to_string(MAX_RECORD_ENTRIES);
    struct Case {
        const char* name;
        std::string text;
        std::string error; // empty: read
    } cases[] = {
        {"as many entries as a game holds", levels(MAX_RECORD_ENTRIES), ""},
        {"one entry more", levels(MAX_RECORD_ENTRIES + 1),
         "line " + std::to_string(MAX_RECORD_ENTRIES + 3) + ": the record holds more than " +
             entries + " items"},
        {"the longest line", lineOfLength(MAX_RECORD_LINE), ""},
        {"one character longer", lineOfLength(MAX_RECORD_LINE + 1),
         "line 3: the line is longer than 120 characters"},
        {"the largest file", ofSize(MAX_RECORD_BYTES), ""},
        {"one byte larger", ofSize(MAX_RECORD_BYTES + 1),
         "the record is longer than 1048576 bytes"},
        {"a tied opening", head + "level advanced\nopening 4 4\nend\n",
         "line 4: a tied opening roll decides nothing"},
        {"a second opening", head + "opening 4 2\nopening 5 2\nend\n",
         "line 4: a second opening roll"},
        // What editors of other systems write is read as the same record.
        {"a byte-order mark", "\xEF\xBB\xBF" + levels(1), ""},
        {"carriage returns and line feeds",
         "vexlo-record 1\r\nstarted 2026-12-25T20:25:00Z\r\nend\r\n", ""},
        {"carriage returns alone",
         "vexlo-record 1\rstarted 2026-12-25T20:25:00Z\rlevel expert\rend\r", ""},
        {"UTF-16 text", std::string("\xFF\xFEv\0e\0", 6),
         "line 1: the record is UTF-16 text; a record is UTF-8"},
        {"a mark inside", head + "\xEF\xBB\xBFlevel advanced\nend\n",
         "line 3: unknown item \"???level\""},
        {"a last line without its end", head + "end",
         "line 3: the record is cut off (its last line has no end)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = std::make_unique<GameRecord>();
        std::string error;
        EXPECT_EQ(readGameRecord(c.text, *record, error), c.error.empty());
        EXPECT_EQ(error, c.error);
    }
    auto record = std::make_unique<GameRecord>();
    std::string error;
    ASSERT_TRUE(readGameRecord(levels(MAX_RECORD_ENTRIES), *record, error)) << error;
    EXPECT_EQ(record->count, MAX_RECORD_ENTRIES);
    EXPECT_FALSE(record->overflowed);
}

// A game longer than its record can hold (here, by changing the level over and over) is
// flagged, and neither Save nor Review serves what is left of it.
TEST(GameRecord, AGameThatOverflowsItsRecordIsNeitherSavedNorReviewed) {
    Table table(777);
    table.session.onCommand(ID_GAME_NEW);
    table.computerPlays();
    table.playerMoves(0);
    table.computerPlays();
    ASSERT_EQ(table.game().state.turn, HUMAN_TURN);
    for (int32_t i = 0; table.game().record.count < MAX_RECORD_ENTRIES; ++i) {
        table.session.onCommand(LEVELS[static_cast<size_t>(i) % LEVELS.size()].id);
    }
    // Full, not over: the whole game is kept and reads back.
    EXPECT_FALSE(table.game().record.overflowed);
    EXPECT_TRUE(table.session.commandEnabled(ID_GAME_SAVE));
    EXPECT_TRUE(table.session.commandEnabled(ID_GAME_REVIEW));
    auto read = std::make_unique<GameRecord>();
    std::string error;
    EXPECT_TRUE(readGameRecord(table.session.recordText(), *read, error)) << error;
    EXPECT_EQ(read->count, MAX_RECORD_ENTRIES);

    table.session.onCommand(table.session.commandChecked(ID_LEVEL_EXPERT) ? ID_LEVEL_BEGINNER
                                                                          : ID_LEVEL_EXPERT);
    EXPECT_TRUE(table.game().record.overflowed);
    EXPECT_EQ(table.game().record.count, MAX_RECORD_ENTRIES);
    EXPECT_FALSE(table.session.canSave());
    EXPECT_FALSE(table.session.commandEnabled(ID_GAME_SAVE));
    EXPECT_FALSE(table.session.commandEnabled(ID_GAME_REVIEW));
    table.session.onCommand(ID_GAME_REVIEW);
    EXPECT_FALSE(table.session.reviewOpen());

    // A new game has a record of its own again.
    table.host.answer = [](BoxKind, const std::string&, const std::string&) { return true; };
    table.session.onCommand(ID_GAME_NEW);
    table.computerPlays();
    EXPECT_FALSE(table.game().record.overflowed);
    EXPECT_TRUE(table.session.canSave());
}

// Everything the computer's searches keep between two of its moves, and the choice and score of
// the last search, which Hint's search writes too.
std::string searchFields(const GameState& s) {
    return "cycle " + std::to_string(s.levelCycle) + " weak " + std::to_string(s.weakMove) +
           " scores " + std::to_string(s.scoreA) + " " + std::to_string(s.scoreB) + " " +
           std::to_string(s.scoreC) + " " + std::to_string(s.scoreD) + " contact " +
           std::to_string(s.bestContact) + " " + std::to_string(s.lastContact);
}

// Hint searches with the computer's own bookkeeping at hand, and a record keeps no Hint: the game
// must go on the same however often, and whenever, the player asks it, or a saved game would open
// as another. One game per level and start, played with the same dice and the same moves of the
// player, Hint asked never, once every turn, three times every turn (and after Undo) or on the
// turns a seeded sequence picks; every variant must make the game the one without Hint, and its
// record must open as that game again.
TEST(GameRecord, HintAskedAtAnyMomentLeavesTheComputersMovesAndTheReplayAsPlayed) {
    struct Asking {
        const char* name;
        int32_t (*hints)(int32_t turn);
    };
    const Asking askings[] = {
        {"never", [](int32_t) { return 0; }}, // the game each of the others must be
        {"every turn", [](int32_t) { return 1; }},
        {"three times every turn", [](int32_t) { return 3; }},
        {"on seeded turns",
         [](int32_t turn) {
             return static_cast<int32_t>(splitMix(uint64_t(turn) * 977u + 5u) % 3u == 0u);
         }},
    };
    struct Played {
        std::string record;
        std::vector<std::string> turns; // the state and the computer's bookkeeping, each turn
        std::string end;
    };
    const auto play = [](int32_t level, int32_t start, const Asking& asking, int32_t turns) {
        Played out;
        Table table(start);
        table.session.onCommand(level);
        table.session.onCommand(ID_GAME_NEW);
        for (int32_t turn = 0; turn < turns && table.game().state.gameActive == 1; ++turn) {
            table.computerPlays();
            if (table.game().state.gameActive != 1) {
                break;
            }
            for (int32_t i = asking.hints(turn); i > 0; --i) {
                EXPECT_TRUE(table.session.commandEnabled(ID_GAME_HINT));
                table.session.onCommand(ID_GAME_HINT);
            }
            out.turns.push_back(essentials(table.game().state) + " " +
                                searchFields(table.game().state));
            table.playerMoves(static_cast<size_t>(turn) * 7 + 3);
            if (turn == 5 && table.game().state.gameActive == 1) {
                table.computerPlays();
                table.session.onCommand(ID_GAME_UNDO);
                for (int32_t i = asking.hints(turn); i > 0; --i) {
                    table.session.onCommand(ID_GAME_HINT);
                }
                table.playerMoves(1);
            }
        }
        table.computerPlays();
        out.record = table.session.recordText();
        out.end = essentials(table.game().state) + " " + searchFields(table.game().state);
        return out;
    };
    struct Game {
        int32_t level;
        int32_t start;
        int32_t turns;
    };
    std::vector<Game> games;
    for (const LevelInfo& level : LEVELS) {
        // Whole games at the levels that search in a moment; Master, whose choice is the
        // position's alone, for its opening.
        for (const int32_t start : {4000321, 1798230300, 77}) {
            if (!level.looksAhead || start == 77) {
                games.push_back({level.id, start, level.looksAhead ? 10 : 400});
            }
        }
    }
    int32_t finished = 0;
    for (const Game& game : games) {
        SCOPED_TRACE(std::string(levelNameOf(game.level)) + " from " + std::to_string(game.start));
        const Played without = play(game.level, game.start, askings[0], game.turns);
        ASSERT_GT(without.turns.size(), 4u);
        finished += without.record.find("\nresult ") != std::string::npos ? 1 : 0;
        for (const Asking& asking : std::span(askings).subspan(1)) {
            SCOPED_TRACE(asking.name);
            const Played with = play(game.level, game.start, asking, game.turns);
            EXPECT_EQ(with.record, without.record);
            ASSERT_EQ(with.turns.size(), without.turns.size());
            for (size_t turn = 0; turn < with.turns.size(); ++turn) {
                EXPECT_EQ(with.turns[turn], without.turns[turn]) << "at turn " << turn;
            }
            Table opened(1);
            std::string error;
            ASSERT_TRUE(opened.session.openRecord(with.record, error)) << error;
            EXPECT_EQ(essentials(opened.game().state) + " " + searchFields(opened.game().state),
                      with.end);
            EXPECT_EQ(opened.session.recordText(), with.record);
        }
    }
    EXPECT_GE(finished, 8) << "whole games, to their result";
}

TEST(GameRecord, DatesReadBackAndImpossibleOnesAreRefused) {
    // The values include zero, the start of the count, and a leap day in a year divisible by 400,
    // which a simple rule for centuries gets wrong.
    for (const int64_t seconds : {int64_t{0}, int64_t{951782400}, int64_t{1798230300}}) {
        EXPECT_EQ(parseUtc(utcText(seconds)), seconds) << utcText(seconds);
    }
    // The round trip above would still pass if both functions shared a mistake; this pins the
    // written form itself.
    EXPECT_EQ(utcText(1798230300), "2026-12-25T20:25:00Z");
    // Each text has one fault: a day its month lacks, a space instead of the T, month 13, hour 24,
    // and a sign where a digit belongs, which a lenient number parser would accept.
    for (const char* bad : {"2026-04-31T00:00:00Z", "2026-12-25 20:25:00Z", "2026-13-01T00:00:00Z",
                            "2026-12-25T24:00:00Z", "+026-12-25T20:25:00Z"}) {
        EXPECT_FALSE(parseUtc(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace vexlo

namespace vexlo {
namespace {

TEST(GameAnalysis, EveryMoveIsJudgedAgainstMastersBestForItsDie) {
    Table played(4000321);
    played.session.onCommand(ID_GAME_NEW);
    for (int32_t turn = 0; turn < 6 && played.game().state.gameActive == 1; ++turn) {
        played.computerPlays();
        played.playerMoves(static_cast<size_t>(turn) * 5);
    }
    played.computerPlays();
    GameAnalysis analysis;
    std::string error;
    ASSERT_TRUE(analyseRecord(played.game().record, analysis, error)) << error;
    ASSERT_EQ(static_cast<int32_t>(analysis.moves.size()), played.game().record.moves());
    int32_t human = 0;
    for (const MoveAnalysis& move : analysis.moves) {
        SCOPED_TRACE(move.entry);
        const RecordEntry& entry = played.game().record.entries[static_cast<size_t>(move.entry)];
        EXPECT_EQ(move.side, entry.side);
        EXPECT_GE(move.loss, 0.0f);
        EXPECT_EQ(move.moveClass, classOfLoss(move.loss));
        if (move.played == move.best) {
            EXPECT_EQ(move.loss, 0.0f);
        }
        human += move.side == Side::Human ? 1 : 0;
    }
    EXPECT_EQ(analysis.sides[0].moves, human);
    const SideSummary& player = analysis.sides[0];
    EXPECT_EQ(player.classes[0] + player.classes[1] + player.classes[2] + player.classes[3],
              player.moves);
}

TEST(GameAnalysis, EveryChanceIsTheShownOneOfOneEstimator) {
    for (const Side first : {Side::Human, Side::Computer}) {
        for (int32_t die = 0; die < DIE_FACES; ++die) {
            SCOPED_TRACE(die);
            Position from = startingPosition(first);
            from.die = die;
            // The generator's last move, seldom Master's choice, so the move made and the best
            // are judged apart.
            Move last{};
            Board scratch;
            forEachLegalMove(from.board, first, die, scratch, [&](const Move& move) {
                last = move;
                return true;
            });
            const MoveAnalysis move = judgeMove(from, last);
            const ChanceBeforeDie before = chanceBeforeDie(from, MASTER_WEIGHTS);
            EXPECT_EQ(move.side, first);
            EXPECT_EQ(move.best, masterLevelMove(from).move) << "the level's own choice";
            EXPECT_EQ(move.before, shownWinChance(before.chance));
            EXPECT_EQ(move.bestChance,
                      shownWinChance(chanceAfterMove(from, move.best, MASTER_WEIGHTS)));
            EXPECT_EQ(move.playedChance,
                      shownWinChance(chanceAfterMove(from, last, MASTER_WEIGHTS)));
            EXPECT_EQ(move.loss, std::max(0.0f, move.bestChance - move.playedChance));
            float average = 0.0f;
            for (const float chance : before.withFace) {
                average += shownWinChance(chance) / DIE_FACES;
            }
            EXPECT_NEAR(move.luck,
                        shownWinChance(before.withFace[static_cast<size_t>(die)]) - average, 1e-6f);
        }
    }
}

TEST(GameAnalysis, TheClassesFollowTheLostChance) {
    // A class begins exactly at its limit: 0.049 is still Good and 0.05 already an Inaccuracy. The
    // values sit on the limits or just below, where a changed comparison would show.
    const struct {
        float loss;
        MoveClass moveClass;
    } cases[] = {{0.0f, MoveClass::Good},        {0.049f, MoveClass::Good},
                 {0.05f, MoveClass::Inaccuracy}, {0.0999f, MoveClass::Inaccuracy},
                 {0.1f, MoveClass::Mistake},     {0.2f, MoveClass::Blunder},
                 {0.9f, MoveClass::Blunder}};
    for (const auto& c : cases) {
        EXPECT_EQ(classOfLoss(c.loss), c.moveClass) << c.loss;
    }
}

} // namespace
} // namespace vexlo
