// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/replay_command.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/levels.h"
#include "engine/json_line.h"
#include "engine/position.h"
#include "session/game_analysis.h"
#include "session/record_file.h"
#include "session/record_replay.h"

namespace vexlo {

namespace {

// Passed to entryText below as the function that turns a level id into its name.
std::string_view nameOfLevel(int32_t id) {
    return levelNameOf(id);
}

// The file's bytes, or false with `error` set: only a regular file of a record's size is read.
bool readRecordText(std::string_view path, std::string& text, std::string& error) {
    RecordFile file = readRecordFile(std::string(path));
    // This fault is handled apart from the others because its text comes from the error number
    // kept in file.error, which strerror turns into words. The other faults get their wording from
    // recordFileFaultText, which follows the path directly, without a colon.
    if (file.fault == RecordFileFault::Unreadable) {
        error = "cannot read " + quotedPath(path) + ": " + std::strerror(file.error);
        return false;
    }
    if (file.fault != RecordFileFault::None) {
        error = quotedPath(path) + " " + recordFileFaultText(file);
        return false;
    }
    text = std::move(file.bytes);
    return true;
}

// The record of the one FILE word of `command`, or false with `error` the line to refuse it with.
bool loadRecord(std::string_view command, std::span<const std::string_view> words,
                GameRecord& record, std::string& error) {
    // Past this check words[0] exists, so both commands may read it again once loadRecord has
    // returned true.
    if (words.size() != 1) {
        error = std::string(command) + " takes one FILE, a game record";
        return false;
    }
    std::string text;
    if (!readRecordText(words[0], text, error)) {
        return false;
    }
    // The parser's error doesn't carry the path, so it is put in front here, as both commands do
    // with the errors of their later steps.
    if (!readGameRecord(text, record, error)) {
        error = quotedPath(words[0]) + ", " + error;
        return false;
    }
    return true;
}

} // namespace

EngineOutput replayCommand(std::span<const std::string_view> words) {
    const auto record = std::make_unique<GameRecord>();
    std::string error;
    if (!loadRecord("replay", words, *record, error)) {
        return refused(error);
    }
    const std::string_view path = words[0];
    const auto replayed = std::make_unique<ReplayedGame>();
    std::string out;
    // The callback adds one line for each item it is called for, with the position as the game
    // stands at that moment. Its index counts from 0 into record->entries, which gives the item's
    // text and its line in the file.
    const bool ok = replayed->replay(*record, error, [&](int32_t index, const Game& game) {
        const RecordEntry& entry = record->entries[static_cast<size_t>(index)];
        out += JsonLine()
                   .field("line", entry.line)
                   .field("item", entryText(entry, nameOfLevel))
                   .field("position", positionText(game, replayed->level()))
                   .line();
    });
    // The lines gathered in out before the fault are dropped here, so a refused record gives the
    // error and no partial list of positions.
    if (!ok) {
        return refused(quotedPath(path) + ", " + error);
    }
    const GameState& state = replayed->game().state;
    // The order matters: a game still in progress is "none" before either side is asked about.
    // Once the game is over, whatever is not a human win counts as the computer's.
    const std::string_view result = state.gameActive == 1        ? "none"
                                    : hasWon(state, Side::Human) ? "human"
                                                                 : "computer";
    // The closing line has no "line" or "item" key; a reader can tell it from the item lines by
    // "items" and "result".
    out += JsonLine()
               .field("items", record->count)
               .field("moves", record->moves())
               .field("result", result)
               .field("position", positionText(replayed->game(), replayed->level()))
               .line();
    EngineOutput output;
    output.out = std::move(out);
    return output;
}

EngineOutput analyseCommand(std::span<const std::string_view> words) {
    const auto record = std::make_unique<GameRecord>();
    std::string error;
    if (!loadRecord("analyse", words, *record, error)) {
        return refused(error);
    }
    const std::string_view path = words[0];
    GameAnalysis analysis;
    if (!analyseRecord(*record, analysis, error)) {
        return refused(quotedPath(path) + ", " + error);
    }
    const auto side = [](Side s) { return s == Side::Human ? "human" : "computer"; };
    std::string out;
    for (const MoveAnalysis& move : analysis.moves) {
        // The die is held from 0 and printed from 1, so a stored 3 appears as 4.
        out += JsonLine()
                   .field("line", move.line)
                   .field("side", side(move.side))
                   .field("die", move.die + 1)
                   .move("move", move.played)
                   .field("before", move.before)
                   .field("after", move.playedChance)
                   .move("best", move.best)
                   .field("bestChance", move.bestChance)
                   .field("loss", move.loss)
                   .field("class", moveClassName(move.moveClass))
                   .field("luck", move.luck)
                   .line();
    }
    // Both summaries are written, human first, even for a side without moves. The class counts
    // start at index 1; classes[0] is not printed.
    for (const Side s : {Side::Human, Side::Computer}) {
        const SideSummary& summary = analysis.sides[static_cast<size_t>(sideIndex(s))];
        out += JsonLine()
                   .field("summary", side(s))
                   .field("moves", summary.moves)
                   .field("averageLoss", summary.averageLoss)
                   .field("inaccuracies", summary.classes[1])
                   .field("mistakes", summary.classes[2])
                   .field("blunders", summary.classes[3])
                   .field("luck", summary.luck)
                   .line();
    }
    EngineOutput output;
    output.out = std::move(out);
    return output;
}

} // namespace vexlo
