// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaying a game record through the real game: the recorded dice are fed to it, the player's
// moves, Undo and level changes are made as a player makes them, and the computer chooses its
// own moves; after every step what the game recorded must be what the record says. A record
// whose computer moves are not what the computer chooses (edited by hand, or made at another
// level) is refused at the first line that differs, so a replayed game never drifts from its
// record.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/record.h"
#include "session/session.h"

namespace vexlo {

// A game replayed on a windowless session of its own, ready to be taken over.
class ReplayedGame {
  public:
    ReplayedGame();
    ~ReplayedGame();
    ReplayedGame(const ReplayedGame&) = delete;
    ReplayedGame& operator=(const ReplayedGame&) = delete;

    // Replays the record; false with `error` naming the line and the fault. After the record's
    // last entry the game goes on to the player's turn (or its end), with the clock's dice.
    // `onEntry`, when given, sees the game after each entry of the record has been matched, with
    // the entry's index (the game's own record holds it too, complete: a runner move's
    // destination included).
    bool replay(const GameRecord& record, std::string& error,
                const std::function<void(int32_t index, const Game&)>& onEntry = {});
    // Reads the text, then replays it.
    bool replayText(std::string_view text, std::string& error);

    const Game& game() const;
    int32_t level() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The record's text as the writer of a game record gives it, with level names from the table.
std::string gameRecordText(const GameRecord& record);
// Reads a record's text with level names from the table.
bool readGameRecord(std::string_view text, GameRecord& out, std::string& error);

} // namespace vexlo
