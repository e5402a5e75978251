// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/commands.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <vector>

#include "ai/master_move.h"
#include "ai/opponent.h"
#include "ai/win_chance.h"
#include "ai/win_chance_training.h"
#include "core/game.h"
#include "core/levels.h"
#include "core/notation.h"
#include "core/perft.h"
#include "engine/bench.h"
#include "engine/calibration.h"
#include "engine/json_line.h"
#include "engine/match.h"
#include "engine/output_file.h"
#include "engine/position.h"
#include "engine/replay_command.h"
#include "engine/selfplay.h"
#include "engine/targets.h"
#include "ui/recording_presentation.h"

#ifndef VEXLO_VERSION
// Stands in when the build passes no version. It must be a string literal, because versionCommand
// joins it to its neighbours by placing literals side by side.
#define VEXLO_VERSION "unknown"
#endif

namespace vexlo {

// The one form of a refusal: nothing on standard output, one line on standard error with the
// program's name, and the refused status. Callers pass the message without a prefix or an end of
// line.
EngineOutput refused(std::string_view message) {
    EngineOutput output;
    output.status = EXIT_REFUSED;
    output.err = "vexlo-engine: " + std::string(message) + "\n";
    return output;
}

namespace {

// The help's opening and its closing part; each command's own part is its row of the table
// below. {levels} stands for the table's level names, so the help lists a level added there,
// {moveLimit} for self-play's limit on the length of a game and {players} for match's players.
constexpr std::string_view HELP_OPENING =
    R"(vexlo-engine: the Vexlo rules and computer opponent without a window.

Usage:
)";
constexpr std::string_view HELP_CLOSING = R"(
POSITION is a BOARD word followed by optional KEY=VALUE words, each its own argument.
BOARD: 10 rows joined by '/', square 10 first, each row lanes 1..8 left to right, one of
  .  empty           1  jammer the human just moved     2  jammer the computer just moved
  3  closed to the computer                             4  closed to the human
  J  jammer          R  human runner (red)              B  computer runner (blue)
The board must hold exactly 12 jammers (1, 2, J), runners only in lanes 2..7 and at most one
of each side per lane, and at most one 1 and one 2. computer and candidates computer refuse a
board holding 2 or 4; hint and candidates hint refuse 1 or 3.
Start: .BBBBBB./.JJJJJJ./......../......../......../......../......../......../.JJJJJJ./.RRRRRR.
Keys (defaults): die=0..5 (face 1..6, 0)
  level={levels} (advanced)
  scoreA= scoreB= scoreC= scoreD= decimal numbers read as 32-bit floats (60)
  lastContact= integer (0)  levelCycle=1..6 (1)  computerMoveCount=0..1000000 (0)
The home counts follow from the runners on the board.

Exit status: 0 done, 1 a self-play run broke a rule or a match player a rule of moving,
2 refused input, a --out or --records file that must not be replaced included (one line on
stderr), 3 the output (standard output, or a file) could not be written, 4 the system ran out
of memory (one line on stderr). Train writes its file only once standard output has arrived:
with status 3 for standard output the file is as it was. Threads the system cannot start are
left out, the others doing their work with the same results.
)";

// The largest count readThreads accepts, and the one its message names.
constexpr int32_t MAX_THREADS = 1024;

// --out that names no regular file is refused like any other bad value; a file that cannot be
// written there is the output's failure.
EngineOutput outputFault(const OutputCheck& check) {
    // Only a refusal names the option in front of the message; a write failure carries the message
    // as the check gave it and takes its own status.
    if (check.fault == OutputFault::Refused) {
        return refused("--out " + check.message);
    }
    EngineOutput output;
    output.status = EXIT_WRITE_FAILED;
    output.err = "vexlo-engine: " + check.message + "\n";
    return output;
}

// The status and the error text stay at their defaults, so a command that succeeds only has to
// hand over its text.
EngineOutput printed(std::string out) {
    EngineOutput output;
    output.out = std::move(out);
    return output;
}

// A game on the windowless presentation loaded with a position, for the game's own walks.
struct WindowlessGame {
    // Members are built in the order they are declared, and the game is built from the view and
    // the clock, so both must stay above it.
    RecordingPresentation view;
    SimulatedClock clock;
    Game game{view, clock};

    WindowlessGame(const EnginePosition& position, int32_t turn) {
        // Nothing here reads the events back, so the view is told not to record them.
        view.recording = false;
        view.level = position.level;
        loadPosition(position, game);
        // Set after the position is loaded, so that the turn the caller asks for is the one that
        // stands.
        game.state.turn = turn;
    }
};

// The side a search is run for. It decides which markers the board may hold, whose turn the
// position is given and which of the opponent's two searches runs.
enum class Chooser { Computer, Human };

// The position words, checked for the side that is to choose.
std::optional<EnginePosition> sidePosition(std::span<const std::string_view> words, Chooser side,
                                           std::string& error) {
    // The form of the words is checked first; the markers are looked at only on a board that
    // parsed. On either failure `error` holds the reason and no position comes back.
    std::optional<EnginePosition> position = parsePosition(words, error);
    if (!position) {
        return std::nullopt;
    }
    const bool computer = side == Chooser::Computer;
    // The two codes the hand-over has already lifted when this side's turn begins: its own moved
    // jammer and the cells closed to it. For the computer these are 2 and 4, for the human 1 and
    // 3.
    const int32_t first = computer ? COMPUTER_MOVED_JAMMER : HUMAN_MOVED_JAMMER;
    const int32_t second = computer ? CLOSED_TO_HUMAN : CLOSED_TO_COMPUTER;
    if (boardHolds(position->board, first) || boardHolds(position->board, second)) {
        error = computer ? "the board holds 2 or 4, which the computer never sees when it chooses"
                         : "the board holds 1 or 3, which the human never sees when it chooses";
        return std::nullopt;
    }
    return position;
}

// The position the words give, with the side that chooses to move.
Position choosingPosition(const EnginePosition& position, Chooser side) {
    // The turn comes from the side and not from the words, which have no key for it, so one set of
    // words can serve either side.
    Position seen = positionOf(position);
    seen.turn = side == Chooser::Computer ? COMPUTER_TURN : HUMAN_TURN;
    return seen;
}

// The computer's choice at the words' level or Hint's advice, the players called on the position
// alone; `observer` sees every evaluator call. Returns what the search leaves.
SearchState greedyChoice(const EnginePosition& position, Chooser side,
                         CandidateObserver* observer) {
    const Position seen = choosingPosition(position, side);
    // The search starts from the scores, level cycle and last contact given in the words, and it
    // writes its choice and the updated values into this same state.
    SearchState search = searchStateOf(position);
    // A new opponent for each call, so nothing is carried from one choice to the next except what
    // the words say. The observer is null when the caller wants only the choice.
    Opponent players;
    players.setObserver(observer);
    if (side == Chooser::Computer) {
        players.chooseComputerMove(seen, position.level, search);
    } else {
        // Hint's advice takes no level, so a level in the words is not passed on for the human's
        // side.
        players.adviseHumanMove(seen, search);
    }
    return search;
}

// computer and hint: the choice with its score, and for the computer what the next search reads.
EngineOutput choiceCommand(std::span<const std::string_view> words, Chooser side) {
    std::string error;
    // Checked for the side that chooses before any search starts; a refusal passes on the message
    // sidePosition wrote.
    const std::optional<EnginePosition> position = sidePosition(words, side, error);
    if (!position) {
        return refused(error);
    }
    const SearchState search = greedyChoice(*position, side, nullptr);
    JsonLine line;
    line.move("move", search.bestMove).field("score", search.bestScore);
    // The computer's line also gives the state its search leaves. The level cycle, the scores and
    // the last contact carry the same names as the POSITION keys, so a caller can hand them back
    // as words for the next choice.
    if (side == Chooser::Computer) {
        line.field("weakMove", search.weakMove)
            .field("levelCycle", search.levelCycle)
            .field("scoreA", search.scoreA)
            .field("scoreB", search.scoreB)
            .field("scoreC", search.scoreC)
            .field("scoreD", search.scoreD)
            .field("lastContact", search.lastContact);
    }
    return printed(line.line());
}

// The command table stores functions that take the words alone, so this and hintCommand fix the
// side for the choice they share.
EngineOutput computerCommand(std::span<const std::string_view> words) {
    return choiceCommand(words, Chooser::Computer);
}

EngineOutput hintCommand(std::span<const std::string_view> words) {
    return choiceCommand(words, Chooser::Human);
}

class CandidateLines final : public CandidateObserver {
  public:
    // Called during the search, once for each evaluator call, so the lines come in the order of
    // the calls and one move can appear more than once.
    void candidate(const Move& move, float score, bool accepted) override {
        text +=
            JsonLine().move("move", move).field("score", score).field("accepted", accepted).line();
    }
    std::string text;
};

// Every move of the computer's Master look-ahead with its expected win chance, best first.
EngineOutput masterCandidatesCommand(std::span<const std::string_view> words) {
    std::string error;
    // Master's list is made for the computer's side alone, so the board must be one on which the
    // computer can choose.
    const std::optional<EnginePosition> position = sidePosition(words, Chooser::Computer, error);
    if (!position) {
        return refused(error);
    }
    MasterCandidates candidates;
    // The die goes in as its own argument, next to a position that has the computer to move.
    masterCandidates(choosingPosition(*position, Chooser::Computer), position->die, MASTER_WEIGHTS,
                     candidates);
    std::string out;
    // Reads the first `count` entries and no more. With a count of 0 the command still succeeds
    // and prints nothing.
    for (int32_t i = 0; i < candidates.count; ++i) {
        const MasterCandidate& candidate = candidates.list[static_cast<size_t>(i)];
        out += JsonLine()
                   .move("move", candidate.move)
                   .field("winChance", shownWinChance(candidate.chance))
                   .line();
    }
    return printed(std::move(out));
}

EngineOutput candidatesCommand(std::span<const std::string_view> words) {
    // Taken first because master has its own search and its own line format. The side word is cut
    // off, so the rest starts at the BOARD word.
    if (!words.empty() && words[0] == "master") {
        return masterCandidatesCommand(words.subspan(1));
    }
    // Emptiness is tested before the first word is read, here and again when the message is
    // chosen, since words[0] does not exist in an empty span.
    if (words.empty() || (words[0] != "computer" && words[0] != "hint")) {
        return refused(words.empty()
                           ? "candidates needs a side: computer, hint or master"
                           : "candidates takes computer, hint or master, not " + quoted(words[0]));
    }
    const Chooser side = words[0] == "computer" ? Chooser::Computer : Chooser::Human;
    std::string error;
    const std::optional<EnginePosition> position = sidePosition(words.subspan(1), side, error);
    if (!position) {
        return refused(error);
    }
    CandidateLines lines;
    // The state that comes back is not needed; the output is what the observer gathered while the
    // search ran.
    greedyChoice(*position, side, &lines);
    return printed(std::move(lines.text));
}

EngineOutput targetsCommand(std::span<const std::string_view> words) {
    // A board, a lane and a square are the least that can work. The position's optional keys stand
    // between the board and the last two words.
    if (words.size() < 3) {
        return refused("targets needs a POSITION followed by LANE and SQUARE");
    }
    // Lane and square are counted from the end, because the number of keys varies: in BOARD die=3
    // 2 9 they are the third and fourth words, and the first two are the position.
    const std::string_view laneWord = words[words.size() - 2];
    const std::string_view squareWord = words[words.size() - 1];
    const std::optional<int32_t> lane = parseInt32(laneWord);
    const std::optional<int32_t> square = parseInt32(squareWord);
    // The range is checked before the board is indexed with the lane, and the square likewise
    // below; the short circuit keeps a word that is not a number from being dereferenced.
    if (!lane || *lane < 1 || *lane > 8) {
        return refused("LANE must be an integer 1..8, not " + quoted(laneWord));
    }
    if (!square || *square < 1 || *square > 10) {
        return refused("SQUARE must be an integer 1..10, not " + quoted(squareWord));
    }
    std::string error;
    const std::optional<EnginePosition> position =
        parsePosition(words.first(words.size() - 2), error);
    if (!position) {
        return refused(error);
    }
    const int32_t code = position->board[*lane][*square];
    // A jammer marked as just moved has another code and is refused too, so the walk starts from a
    // plain jammer only. The message shows the character the cell has in the notation.
    if (code != JAMMER) {
        return refused("lane " + std::to_string(*lane) + " square " + std::to_string(*square) +
                       " holds '" + std::string(1, notationChar(code)) +
                       "', not a jammer the human may move (J)");
    }
    // The walk runs on a real game, which needs the board loaded and the human to move; the die is
    // passed to it separately below.
    WindowlessGame windowless(*position, HUMAN_TURN);
    std::string out;
    for (const JammerTarget& target :
         jammerTargets(windowless.game, *lane, *square, position->die)) {
        // Builds a nested JSON array by hand. A length of 1 means only the opening bracket is
        // there, so the first cell goes in without a comma: two cells give [[3,4],[3,5]], and none
        // gives [].
        std::string first = "[";
        for (const WalkCell& cell : target.first) {
            first += (first.size() > 1 ? ",[" : "[") + std::to_string(cell.lane) + ',' +
                     std::to_string(cell.square) + ']';
        }
        first += ']';
        out += JsonLine()
                   .cell("to", target.lane, target.square)
                   .field("paths", target.paths)
                   .raw("first", first)
                   .line();
    }
    return printed(std::move(out));
}

// Options given as pairs of words: `--name value`. Refuses unknown and repeated options.
class OptionWords {
  public:
    // The known names are copied into a vector because the array behind an initializer list is
    // gone once the constructor's statement ends. The words are only viewed, so they must outlive
    // this object.
    OptionWords(std::string_view command, std::span<const std::string_view> words,
                std::initializer_list<std::string_view> known)
        : command_(command), words_(words), known_(known) {}

    // Calls take(option, value) for each pair in order; returns the first refusal or "".
    template <class Take> std::string each(Take&& take) {
        std::vector<std::string_view> seen;
        // Steps over name and value together, so a value is never taken for an option, even one
        // that begins with dashes.
        for (size_t i = 0; i < words_.size(); i += 2) {
            const std::string_view option = words_[i];
            // The name is checked before its value is looked for, so a misspelt last word is
            // reported as unknown and not as lacking a value.
            if (std::find(known_.begin(), known_.end(), option) == known_.end()) {
                return "unknown " + std::string(command_) + " option " + quoted(option);
            }
            // Guards the read of the value below when the number of words is odd.
            if (i + 1 >= words_.size()) {
                return std::string(option) + " needs a value";
            }
            // Repeats are caught before `take` runs, so a callback sees each option at most once
            // and needs no rule for which value wins.
            if (std::find(seen.begin(), seen.end(), option) != seen.end()) {
                return std::string(option) + " is given twice";
            }
            seen.push_back(option);
            // An empty string means the value was accepted. The first message ends the walk;
            // options taken earlier stay stored, which does no harm as the callers then refuse the
            // whole command.
            std::string error = take(option, words_[i + 1]);
            if (!error.empty()) {
                return error;
            }
        }
        return "";
    }

  private:
    std::string_view command_;
    std::span<const std::string_view> words_;
    std::vector<std::string_view> known_;
};

// --threads: 1..1024 threads.
std::string readThreads(std::string_view value, int32_t& threads) {
    const std::optional<int32_t> count = parseInt32(value);
    // A written 0 is refused. The commands that start from 0, meaning one thread per core, reach
    // it only when the option is left out. `threads` changes only on success.
    if (!count || *count < 1 || *count > MAX_THREADS) {
        return "--threads takes a whole number 1.." + std::to_string(MAX_THREADS) + ", not " +
               quoted(value);
    }
    threads = *count;
    return "";
}

// The number of games of --games, at least one.
std::string readGames(std::string_view value, int32_t& games) {
    const std::optional<int32_t> count = parseInt32(value);
    // The upper end needs no test of its own: a number too large for 32 bits does not parse and
    // gets the same message.
    if (!count || *count < 1) {
        return "--games takes a whole number 1..2147483647, not " + quoted(value);
    }
    games = *count;
    return "";
}

std::string readSeed(std::string_view value, uint64_t& seed) {
    // Seeds use the whole unsigned 64-bit range, 0 included, so a command that must have one
    // cannot tell from the value whether it was given.
    const std::optional<uint64_t> number = parseUint64(value);
    if (!number) {
        return "--seed takes a whole number 0..18446744073709551615, not " + quoted(value);
    }
    seed = *number;
    return "";
}

EngineOutput selfplayCommand(std::span<const std::string_view> words) {
    SelfPlayOptions options;
    // 0 asks for one thread per core, unless --threads sets a number.
    options.threads = 0;
    std::string recordsFolder;
    OptionWords parser(
        "selfplay", words,
        {"--games", "--level", "--start-time", "--seed", "--player", "--threads", "--records"});
    // The lambda has no written return type, so each branch must return the same one; that is why
    // plain texts are wrapped in std::string and success is an empty std::string.
    const std::string error = parser.each([&](std::string_view option, std::string_view value) {
        if (option == "--games") {
            return readGames(value, options.games);
        } else if (option == "--level") {
            const std::optional<int32_t> level = levelFromName(value);
            if (!level) {
                return "--level takes " + levelNames(", ", " or ") + ", not " + quoted(value);
            }
            options.level = *level;
        } else if (option == "--start-time") {
            const std::optional<int32_t> start = parseInt32(value);
            if (!start) {
                return "--start-time takes a 32-bit number of seconds, not " + quoted(value);
            }
            options.startTime = *start;
        } else if (option == "--seed") {
            uint64_t seed = 0;
            const std::string fault = readSeed(value, seed);
            // Stored only when the value reads. Leaving the option out keeps the default, and the
            // run then plays without a seeded pace or random moves.
            if (fault.empty()) {
                options.seed = seed;
            }
            return fault;
        } else if (option == "--player") {
            if (value != "hint" && value != "master") {
                return "--player takes hint or master, not " + quoted(value);
            }
            options.player = value == "master" ? SelfPlayer::Master : SelfPlayer::Hint;
        } else if (option == "--records") {
            // An empty name would make the record path begin at the root folder, and further down
            // an empty folder means that no records are wanted.
            if (value.empty()) {
                return std::string("--records needs a folder name");
            }
            recordsFolder = std::string(value);
        } else {
            // OptionWords has already refused names outside its list, so what is left here is
            // --threads. An option added to the list needs its own branch above this one.
            return readThreads(value, options.threads);
        }
        return std::string();
    });
    if (!error.empty()) {
        return refused(error);
    }
    // Each game's record as FOLDER/game-NNNNNN.vexlo, written whole; the folder is checked
    // before any game is played, and the first file that cannot be written ends the report.
    std::mutex recordsMutex;
    // Shared by the threads that write records: the first failure's message and its kind, kept
    // together so that the exit status fits the line printed.
    std::string recordsFault;
    OutputFault recordsFaultKind = OutputFault::None;
    const auto recordPath = [&](int32_t game) {
        // Files count from 1 and are padded to six digits: game 41 becomes game-000042. A number
        // of more than six digits is kept whole, with nothing inserted.
        std::string number = std::to_string(game + 1);
        number.insert(0, number.size() < 6 ? 6 - number.size() : 0, '0');
        return recordsFolder + "/game-" + number + ".vexlo";
    };
    if (!recordsFolder.empty()) {
        // The first game's file stands for the whole folder, since the records all go into it.
        const OutputCheck check = checkOutputFile(recordPath(0));
        if (!check.ok()) {
            EngineOutput output;
            output.status = check.fault == OutputFault::Refused ? EXIT_REFUSED : EXIT_WRITE_FAILED;
            output.err = "vexlo-engine: " + check.message + "\n";
            return output;
        }
        // The callback holds references to this function's locals, which works because runSelfPlay
        // is called, and returns, while they are alive. Without a folder it stays unset and no
        // record is written.
        options.onRecord = [&](int32_t game, const std::string& text) {
            // Written before the lock is taken, so threads can write their files at the same time;
            // the lock covers only the shared fault.
            const OutputCheck written = writeOutputFile(recordPath(game), text);
            if (!written.ok()) {
                const std::lock_guard<std::mutex> lock(recordsMutex);
                // A later failure leaves the first one in place, so one line goes to standard
                // error however many files fail.
                if (recordsFault.empty()) {
                    recordsFault = written.message;
                    recordsFaultKind = written.fault;
                }
            }
        };
    }
    const SelfPlayResult result = runSelfPlay(options);
    // A record that could not be written ends the command here, before a summary is built, so
    // standard output stays empty.
    if (!recordsFault.empty()) {
        EngineOutput output;
        output.status = recordsFaultKind == OutputFault::Refused ? EXIT_REFUSED : EXIT_WRITE_FAILED;
        output.err = "vexlo-engine: " + recordsFault + "\n";
        return output;
    }
    JsonLine line;
    line.field("games", result.games)
        .field("level", levelName(options.level))
        .field("player", options.player == SelfPlayer::Master ? "master" : "hint")
        .field("humanWins", result.humanWins)
        .field("computerWins", result.computerWins)
        .field("unfinished", result.unfinished)
        .field("moves", result.moves)
        .field("humanPasses", result.humanPasses)
        .field("computerPasses", result.computerPasses)
        .field("medianComputerMoveMicros", result.medianComputerMoveMicros)
        .field("maxComputerMoveMicros", result.maxComputerMoveMicros);
    // The times of the player's own moves are reported only for the Master look-ahead, so with
    // hint the line lacks these two fields and does not show them as zero.
    if (options.player == SelfPlayer::Master) {
        line.field("medianPlayerMoveMicros", result.medianPlayerMoveMicros)
            .field("maxPlayerMoveMicros", result.maxPlayerMoveMicros);
    }
    if (result.ok()) {
        return printed(line.line());
    }
    // Added to the same object, so a broken rule still gives one JSON line with the counts so far,
    // followed by the rule, the position and the last events.
    line.field("violation", result.violation)
        .field("position", result.violationPosition)
        .strings("events", result.violationEvents);
    EngineOutput output;
    output.status = EXIT_VIOLATION;
    output.out = line.line();
    output.err = "vexlo-engine: selfplay broke a rule: " + quoted(result.violation) + "\n";
    return output;
}

// A match's split of A's games: {"games":G,"aWins":W,"bWins":L}.
std::string tallyJson(const MatchTally& tally) {
    std::string text = JsonLine()
                           .field("games", tally.games)
                           .field("aWins", tally.aWins)
                           .field("bWins", tally.bWins)
                           .line();
    // line() ends with a line break, which must come off before the text is nested in the match's
    // line as a raw value.
    text.pop_back();
    return text;
}

// A share as a JSON number, to four places.
float share(double value) {
    // Rounds in double and narrows last: 0.53128 becomes 5312.8, then 5313, then 0.5313.
    return static_cast<float>(std::round(value * 10000.0) / 10000.0);
}

EngineOutput matchCommand(std::span<const std::string_view> words) {
    MatchOptions options;
    options.threads = 0;
    // Optional, so that a player left out can be told from one whose id happens to be 0.
    std::optional<int32_t> a;
    std::optional<int32_t> b;
    bool haveGames = false;
    OptionWords parser("match", words, {"--a", "--b", "--games", "--dice", "--seed", "--threads"});
    const std::string error = parser.each([&](std::string_view option, std::string_view value) {
        if (option == "--a" || option == "--b") {
            const std::optional<int32_t> player = matchPlayerFromName(value);
            if (!player) {
                return std::string(option) + " takes " + matchPlayerNames(", ", " or ") + ", not " +
                       quoted(value);
            }
            (option == "--a" ? a : b) = player;
        } else if (option == "--games") {
            // Set before the number is read. A bad number still ends the command, because its
            // message comes back through the parser.
            haveGames = true;
            return readGames(value, options.games);
        } else if (option == "--dice") {
            if (value != "fair" && value != "clock") {
                return "--dice takes fair or clock, not " + quoted(value);
            }
            options.dice = value == "clock" ? MatchDice::Clock : MatchDice::Fair;
        } else if (option == "--seed") {
            return readSeed(value, options.seed);
        } else {
            return readThreads(value, options.threads);
        }
        return std::string();
    });
    if (!error.empty()) {
        return refused(error);
    }
    // Looked at only after the pairs have parsed, so a faulty value is reported ahead of a missing
    // option.
    if (!a || !b || !haveGames) {
        return refused("match needs --a PLAYER, --b PLAYER and --games N");
    }
    options.a = *a;
    options.b = *b;
    const MatchResult result = runMatch(options);
    // The share is taken over decided games: 6 wins, 4 losses and 2 unfinished games count as 6 of
    // 10. The unfinished ones are reported in a field of their own.
    const ShareInterval interval =
        wilsonInterval(result.all.aWins, result.all.aWins + result.all.bWins);
    JsonLine line;
    // The line repeats the players, the dice and the seed, so a result can be run again from its
    // own text. The seed goes in raw, as all its unsigned 64-bit digits.
    line.field("a", matchPlayerName(options.a))
        .field("b", matchPlayerName(options.b))
        .field("dice", options.dice == MatchDice::Clock ? "clock" : "fair")
        .raw("seed", std::to_string(options.seed))
        .field("games", result.all.games)
        .field("aWins", result.all.aWins)
        .field("bWins", result.all.bWins)
        .field("unfinished", result.all.unfinished())
        .field("aShare", share(interval.share))
        .field("aShareLow", share(interval.low))
        .field("aShareHigh", share(interval.high))
        .raw("aBottom", tallyJson(result.aBottom))
        .raw("aTop", tallyJson(result.aTop))
        .raw("aFirst", tallyJson(result.aFirst))
        .raw("bFirst", tallyJson(result.bFirst))
        .field("moves", result.moves)
        .field("passes", result.passes);
    if (result.fault.empty()) {
        return printed(line.line());
    }
    // A fault does not drop the figures: they are printed with the violation added, and the exit
    // status and standard error tell a script that the match did not go well.
    line.field("violation", result.fault);
    EngineOutput output;
    output.status = EXIT_VIOLATION;
    output.out = line.line();
    output.err = "vexlo-engine: match broke a rule: " + quoted(result.fault) + "\n";
    return output;
}

EngineOutput calibrationCommand(std::span<const std::string_view> words) {
    CalibrationOptions options;
    bool haveGames = false;
    OptionWords parser("calibration", words, {"--games", "--seed", "--bins", "--threads"});
    const std::string error = parser.each([&](std::string_view option, std::string_view value) {
        if (option == "--games") {
            haveGames = true;
            return readGames(value, options.games);
        } else if (option == "--seed") {
            return readSeed(value, options.seed);
        } else if (option == "--bins") {
            const std::optional<int32_t> bins = parseInt32(value);
            // The same limit serves the test and the message. At least one bin is needed, since
            // the bounds below are divided by this number.
            if (!bins || *bins < 1 || *bins > MAX_CALIBRATION_BINS) {
                return "--bins takes a whole number 1.." + std::to_string(MAX_CALIBRATION_BINS) +
                       ", not " + quoted(value);
            }
            options.bins = *bins;
        } else {
            return readThreads(value, options.threads);
        }
        return std::string();
    });
    if (!error.empty()) {
        return refused(error);
    }
    // Thousands of games take minutes: the count is never left to a default.
    if (!haveGames) {
        return refused("calibration needs --games N");
    }
    const CalibrationResult result = runCalibration(options);
    // Indexed by the values of ShownChance, so the names must stay in the enum's order: Before is
    // 0 and Chosen is 1.
    constexpr std::array<const char*, SHOWN_CHANCES> CHANCES{"before", "chosen"};
    std::string out;
    // The network's tables come first, then the shown ones, each with before ahead of chosen and
    // its bins from low to high. With ten bins that makes 40 lines ahead of the summary.
    for (const bool shown : {false, true}) {
        for (size_t kind = 0; kind < SHOWN_CHANCES; ++kind) {
            const CalibrationTable& table = (shown ? result.shown : result.network)[kind];
            for (int32_t t = 0; t < options.bins; ++t) {
                // A bin that caught no chance is printed as well, with a count of 0 and zeros for
                // its means, so the number of lines depends on the bins alone. The bounds follow
                // from the index: bin 3 of 10 runs from 0.3 to 0.4.
                const CalibrationBin& tenth = table.bins[static_cast<size_t>(t)];
                out += JsonLine()
                           .field("chance", CHANCES[kind])
                           .field("scale", shown ? "shown" : "network")
                           .field("from", share(double(t) / options.bins))
                           .field("to", share(double(t + 1) / options.bins))
                           .field("count", tenth.count)
                           .field("predicted", share(tenth.predicted()))
                           .field("observed", share(tenth.observed()))
                           .field("gap", share(tenth.gap()))
                           .line();
            }
        }
    }
    // Picks the table by the enum's value and rounds its largest gap as the lines above are
    // rounded.
    const auto gap = [&](const std::array<CalibrationTable, SHOWN_CHANCES>& tables,
                         ShownChance kind) {
        return share(tables[static_cast<size_t>(kind)].largestGap());
    };
    JsonLine summary;
    summary.field("games", result.games)
        .raw("seed", std::to_string(options.seed))
        .field("unfinished", result.unfinished)
        .field("beforeNetworkGap", gap(result.network, ShownChance::Before))
        .field("chosenNetworkGap", gap(result.network, ShownChance::Chosen))
        .field("beforeShownGap", gap(result.shown, ShownChance::Before))
        .field("chosenShownGap", gap(result.shown, ShownChance::Chosen));
    // The bin lines are printed with a violation too; the summary then names the fault and stays
    // the last line.
    if (!result.fault.empty()) {
        summary.field("violation", result.fault);
        EngineOutput output;
        output.status = EXIT_VIOLATION;
        output.out = out + summary.line();
        output.err = "vexlo-engine: calibration broke a rule: " + quoted(result.fault) + "\n";
        return output;
    }
    return printed(out + summary.line());
}

EngineOutput trainCommand(std::span<const std::string_view> words) {
    TrainingOptions options;
    // Worked out here and not left at 0, because the summary line reports the number of threads.
    options.threads = selfPlayThreads(0);
    std::string out;
    bool haveGames = false;
    bool haveSeed = false;
    OptionWords parser("train", words,
                       {"--games", "--seed", "--threads", "--out", "--decay", "--against", "--rate",
                        "--online", "--bound", "--from"});
    // The rate as it was typed. The command recorded in the weights file repeats this word, which
    // spares it a float turned back into text.
    std::string rateWord;
    const std::string error = parser.each([&](std::string_view option, std::string_view value) {
        if (option == "--games") {
            int32_t games = 0;
            const std::string fault = readGames(value, games);
            options.games = games;
            haveGames = true;
            return fault;
        } else if (option == "--seed") {
            // Noted separately because any number is a valid seed, so its value cannot show that
            // the option was left out.
            haveSeed = true;
            return readSeed(value, options.seed);
        } else if (option == "--threads") {
            return readThreads(value, options.threads);
        } else if (option == "--decay") {
            const std::optional<int32_t> games = parseInt32(value);
            if (!games || *games < 1) {
                return "--decay takes a whole number of games 1..2147483647, not " + quoted(value);
            }
            options.decayGames = *games;
        } else if (option == "--against") {
            if (value != "self" && value != "greedy") {
                return "--against takes self or greedy, not " + quoted(value);
            }
            options.selfPlay = value == "self";
        } else if (option == "--rate") {
            const std::optional<float> rate = parseFloat32(value);
            // Written as negated comparisons so that NaN is refused as well: each comparison with
            // NaN is false, and the negation makes it true.
            if (!rate || !(*rate > 0.0f) || !(*rate <= 1.0f)) {
                return "--rate takes a learning rate above 0 and at most 1, not " + quoted(value);
            }
            options.rate = *rate;
            rateWord = std::string(value);
        } else if (option == "--online") {
            const std::optional<int32_t> learners = parseInt32(value);
            if (!learners || *learners < 1 || *learners > MAX_TRAINING_LEARNERS) {
                return "--online takes a number of learners 1.." +
                       std::to_string(MAX_TRAINING_LEARNERS) + ", not " + quoted(value);
            }
            // One option sets two things, the way of learning and the number of learners; without
            // it learning goes by batches.
            options.online = true;
            options.learners = *learners;
        } else if (option == "--bound") {
            if (value != "race" && value != "half") {
                return "--bound takes race or half, not " + quoted(value);
            }
            options.boundIsHalf = value == "half";
        } else if (option == "--from") {
            if (value != "prior" && value != "master-2") {
                return "--from takes prior or master-2, not " + quoted(value);
            }
            options.fromMaster2 = value == "master-2";
        } else {
            if (value.empty()) {
                return std::string("--out needs a file name");
            }
            // Kept as an owned string, since it serves the check before training, the summary line
            // and the output's file name after it.
            out = std::string(value);
        }
        return std::string();
    });
    if (!error.empty()) {
        return refused(error);
    }
    // All three must be given. The seed has no silent default here, because it becomes part of the
    // command written into the file.
    if (!haveGames || !haveSeed || out.empty()) {
        return refused("train needs --games N, --seed S and --out FILE");
    }
    // Before any game: a folder that is missing must not cost the whole training.
    if (const OutputCheck check = checkOutputFile(out); !check.ok()) {
        return outputFault(check);
    }
    // The weights depend on the options other than the threads and the file alone, so the file
    // names only those.
    const std::string command =
        "vexlo-engine train --games " + std::to_string(options.games) + " --seed " +
        std::to_string(options.seed) +
        (options.decayGames > 0 ? " --decay " + std::to_string(options.decayGames) : "") +
        (options.selfPlay ? " --against self" : "") +
        (options.rate > 0.0f ? " --rate " + rateWord : "") +
        (options.online ? " --online " + std::to_string(options.learners) : "") +
        (options.boundIsHalf ? " --bound half" : "") +
        (options.fromMaster2 ? " --from master-2" : "") + " --out ai/master_weights.cpp";
    const auto start = std::chrono::steady_clock::now();
    // The number of games at the last progress line, which the callback compares with the new
    // count.
    int64_t reported = 0;
    options.onBatch = [&](const TrainingResult& sofar) {
        const int64_t done = sofar.games;
        // Long work shows its progress: about every 2% of the games, on standard error.
        const int64_t step = std::max<int64_t>(TRAINING_BATCH_GAMES, options.games / 50);
        // Compares whole steps, so a line appears when the count crosses a multiple of the step,
        // even if it jumps over it: with a step of 200, going from 192 to 224 turns 0 into 1. The
        // lower bound on the step also keeps it from being 0 for fewer than 50 games. The last
        // batch is reported in any case.
        if (reported / step != done / step || done == options.games) {
            reported = done;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Goes straight to standard error while the work runs; standard output carries the
            // summary alone, which is returned at the end.
            std::fprintf(stderr,
                         "vexlo-engine: trained %lld of %lld games in %.0f s (%.1f moves a game, "
                         "%lld unfinished)\n",
                         static_cast<long long>(done), static_cast<long long>(options.games),
                         seconds, double(sofar.moves) / double(done),
                         static_cast<long long>(sofar.unfinished));
        }
    };
    const TrainingResult result = trainWinNet(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The file is written once the summary has arrived (see main), so a lost summary leaves it
    // as it was.
    EngineOutput output = printed(JsonLine()
                                      .field("games", static_cast<int64_t>(result.games))
                                      .field("moves", result.moves)
                                      .field("bottomWins", result.humanWins)
                                      .field("unfinished", result.unfinished)
                                      .field("threads", options.threads)
                                      .field("seconds", static_cast<int64_t>(seconds + 0.5))
                                      .field("out", out)
                                      .line());
    // The name and the text are only handed back here; the caller does the writing. The text comes
    // from the trained network and the command assembled above.
    output.file = out;
    output.fileText = weightsSource(result.net, command);
    return output;
}

EngineOutput benchCommand(std::span<const std::string_view> words) {
    if (!words.empty()) {
        return refused("bench takes no arguments, not " + quoted(words[0]));
    }
    const BenchResult result = runBench();
    // Guards against a run too short to measure, which reports 0. Otherwise 3,000,000 evaluations
    // in 1,500,000 microseconds give 2,000,000 a second.
    const double perSecond = result.searchMicros > 0
                                 ? double(result.evaluations) * 1e6 / double(result.searchMicros)
                                 : 0.0;
    return printed(JsonLine()
                       .field("positions", result.positions)
                       .field("searches", result.searches)
                       .field("evaluations", static_cast<int64_t>(result.evaluations))
                       .field("searchMicros", result.searchMicros)
                       .field("evaluationsPerSecond", static_cast<int64_t>(perSecond))
                       .field("signature", signatureText(result.signature))
                       .line());
}

// The lines of play from the position to each depth, as core/perft.h counts them. The markers
// on the board say whose move it is (1 or 3: the player has just moved), the player's without
// any.
EngineOutput perftCommand(std::span<const std::string_view> words) {
    // A board and a depth are the least that can work. The depth is the last word, so the position
    // may have any number of keys before it.
    if (words.size() < 2) {
        return refused("perft needs a POSITION followed by DEPTH");
    }
    const std::string_view depthWord = words.back();
    const std::optional<int32_t> depth = parseInt32(depthWord);
    // The upper limit is also the size of the array of counts below, so a depth that passes here
    // fits it.
    if (!depth || *depth < 1 || *depth > MAX_PERFT_DEPTH) {
        return refused("DEPTH must be an integer 1.." + std::to_string(MAX_PERFT_DEPTH) + ", not " +
                       quoted(depthWord));
    }
    std::string error;
    const std::optional<EnginePosition> position =
        parsePosition(words.first(words.size() - 1), error);
    if (!position) {
        return refused(error);
    }
    // Either marker is enough. A jammer move leaves its moved jammer and its closed origin, and
    // each of the two points to the same side as the last to move.
    const bool humanMoved = boardHolds(position->board, HUMAN_MOVED_JAMMER) ||
                            boardHolds(position->board, CLOSED_TO_COMPUTER);
    const bool computerMoved = boardHolds(position->board, COMPUTER_MOVED_JAMMER) ||
                               boardHolds(position->board, CLOSED_TO_HUMAN);
    if (humanMoved && computerMoved) {
        return refused("the board holds the markers of both sides' moves (1 or 3 with 2 or 4), "
                       "so it is neither side's turn");
    }
    // Markers of the computer's move and a board without markers both leave the human to move, so
    // only the human's own markers need a test.
    const Side first = humanMoved ? Side::Computer : Side::Human;
    std::array<uint64_t, MAX_PERFT_DEPTH> counts{};
    // A view of the first `depth` counts. Its length is how perft learns how deep to go, and the
    // results are written through it.
    const std::span<uint64_t> wanted(counts.data(), static_cast<size_t>(*depth));
    perft(positionFromBoard(position->board, first), wanted);
    std::string list = "[";
    for (const uint64_t count : wanted) {
        // The comma goes in front of each count but the first, which is recognised by the list
        // holding only its bracket.
        list += (list.size() > 1 ? "," : "") + std::to_string(count);
    }
    list += "]";
    return printed(JsonLine()
                       .field("toMove", first == Side::Human ? "human" : "computer")
                       .field("depth", *depth)
                       .raw("positions", list)
                       .line());
}

EngineOutput helpCommand(std::span<const std::string_view> words) {
    // Stray words are refused and not ignored, as the other commands do.
    if (!words.empty()) {
        return refused("--help takes no arguments");
    }
    return printed(std::string(engineHelp()));
}

EngineOutput versionCommand(std::span<const std::string_view> words) {
    if (!words.empty()) {
        return refused("--version takes no arguments");
    }
    // The three literals are joined when compiling, so the version must be defined as a quoted
    // string.
    return printed("vexlo-engine " VEXLO_VERSION "\n");
}

// The commands by the word that names them, each with its part of the help: its usage lines
// (each starting "  vexlo-engine NAME") and what it does, in the order the help lists them.
struct CommandEntry {
    // The exact word that selects the command. It is matched whole, so abbreviations are not
    // accepted.
    std::string_view name;
    // Receives the words after the command's name, and checks them itself.
    EngineOutput (*run)(std::span<const std::string_view> words);
    // Copied into the full help as it stands, so it must bring its own indents and its final line
    // break. It may hold one of the marks in braces that engineHelp fills in.
    std::string_view help;
};
// A row is all a new command needs: runEngine finds it, engineCommands lists it and the help
// includes it. The order of the rows is the order shown in the help, and the size of the array
// follows from the rows.
constexpr auto COMMANDS = std::to_array<CommandEntry>({
    {"computer", computerCommand,
     R"(  vexlo-engine computer POSITION
      The computer's choice (level schedule, jammer and runner searches) without making it:
      {"move":[fl,fs,tl,ts],"score":S,"weakMove":W,"levelCycle":C,"scoreA":..,"scoreB":..,
       "scoreC":..,"scoreD":..,"lastContact":L}. No move found: move [0,0,0,0], score -100.
)"},
    {"hint", hintCommand,
     R"(  vexlo-engine hint POSITION
      The Hint adviser's move for the human: {"move":[fl,fs,tl,ts],"score":S}.
)"},
    {"targets", targetsCommand,
     R"(  vexlo-engine targets POSITION LANE SQUARE
      Every empty cell the human's jammer on (LANE, SQUARE) reaches with the die, lanes 1..8,
      squares 1..10 within a lane: {"to":[l,s],"paths":N,"first":[[l,s],...]} with N the
      number of walks that arrive and first the cells entered by the first of them.
)"},
    {"candidates", candidatesCommand,
     R"(  vexlo-engine candidates computer POSITION
  vexlo-engine candidates hint POSITION
      Every evaluator call of that side's searches in order:
      {"move":[fl,fs,tl,ts],"score":S,"accepted":true|false}.
  vexlo-engine candidates master POSITION
      Every distinct move of the computer at Master with its expected chance of winning over
      the human's six replies, best first: {"move":[fl,fs,tl,ts],"winChance":P}. P is the
      chance as shown to a player, calibrated on Master's games (see calibration).
)"},
    {"selfplay", selfplayCommand,
     R"(  vexlo-engine selfplay [--games N] [--level L] [--player hint|master] [--start-time T]
                        [--seed S] [--threads K] [--records FOLDER]
      Whole games through the real turn controller; the human's side plays the Hint advice
      (--player hint, the default) or the Master look-ahead's move by mouse clicks, the clock
      moves 750 ms per timer tick and the human's side takes a person's 1..21 s of clock over
      each move and each box, which spaces the computer's clock-seeded dice as in the window.
      N games (default 1) at level L (default advanced); game g (from 0) starts its clock at
      T + 100000 g seconds (T default 0), so the games do not depend on each other and are
      shared out over K threads (default: one per core) with the same results for any K.
      Without --seed the run, the pace included, is fixed by T; with --seed S (0..2^64-1) the
      pace is drawn from S and the human's side plays a random legal move instead of its
      choice on one move in eight. The rules of a position are checked after every click and
      tick; a broken rule stops the run with exit status 1 and reports the position in engine
      notation and the last events. A game not ended after {moveLimit} moves and passes (a
      standoff) breaks no rule: it counts as unfinished and the run goes on. With --records,
      each game's record is written to FOLDER/game-NNNNNN.vexlo (game numbers from 1), whole
      or not at all, as train writes its FILE; FOLDER is checked before any game is played.
      Prints one summary line: {"games":N,"level":L,
      "player":P,"humanWins":..,"computerWins":..,"unfinished":..,"moves":..,"humanPasses":..,
      "computerPasses":..,"medianComputerMoveMicros":..,"maxComputerMoveMicros":..} (and
      medianPlayerMoveMicros, maxPlayerMoveMicros with --player master).
)"},
    {"match", matchCommand,
     R"(  vexlo-engine match --a PLAYER --b PLAYER --games N [--dice fair|clock] [--seed S]
                     [--threads K]
      N games of player A against player B on the rules' own step, PLAYER one of
      {players}. Game g (from 0) seats A at the bottom (the human's seat) when g is
      even and at the top (the computer's) when g is odd; games 2k and 2k+1 have the same
      dice. An opening roll decides who moves first. --dice fair (the default) rolls a
      generator seeded from S (default 1) and the game pair; --dice clock rolls the game's
      own clock dice, the clock moving as in the window with the bottom seat taking a
      person's 1..21 s over each move and box. A level at the bottom plays as at the top on
      the board turned upside down, with the same level schedule. A game not over after 1000
      moves is unfinished. The same S gives the same results on any number of threads K
      (default: one per core). Prints one line:
      {"a":A,"b":B,"dice":D,"seed":S,"games":N,"aWins":W,"bWins":L,"unfinished":U,
       "aShare":P,"aShareLow":LO,"aShareHigh":HI,"aBottom":{..},"aTop":{..},
       "aFirst":{..},"bFirst":{..},"moves":M,"passes":X}; P is W/(W+L) with its 95 %
      Wilson interval, and each split is {"games":G,"aWins":W,"bWins":L}.
)"},
    {"calibration", calibrationCommand,
     R"(  vexlo-engine calibration --games N [--seed S] [--bins B] [--threads K]
      How far the chances Master shows can be trusted: N games (some 4000 to judge) of master
      against master as match plays them (seats alternated, fair dice from S, default 1). Each
      chance shown to the side to move, "before" (its chance before its die, as the review
      shows it) and "chosen" (the chance the move Master chooses leaves it), is grouped in tenths by the
      network's value ("network") and by the value shown ("shown", after the calibration) and
      set beside whether that side won; --bins B (1..100) groups in B equal parts instead, as
      the fit of the calibration needs. Unfinished games are left out. The same S gives the
      same results on any number of threads K (default: one per core). One line per tenth:
      {"chance":"before"|"chosen","scale":"network"|"shown","from":F,"to":T,"count":N,
       "predicted":P,"observed":O,"gap":G}: P the mean chance, O the share won, G = O - P;
      then {"games":N,"seed":S,"unfinished":U,"beforeNetworkGap":..,"chosenNetworkGap":..,
      "beforeShownGap":..,"chosenShownGap":..}, the largest |G| of each table.
)"},
    {"train", trainCommand,
     R"(  vexlo-engine train --games N --seed S --out FILE [--threads K] [--decay H]
                     [--against self|greedy] [--rate R] [--online L] [--bound race|half]
                     [--from prior|master-2]
      Learns the Master level's win-chance network by temporal differences from N games of
      its own against the Expert computer and the Hint adviser (--against greedy, the
      default) or against itself (--against self, at a third of the learning rate), and
      writes the weights as a C++ source file. With --decay H the learning rate falls as 1 / (1 + g / H) over game g
      (by batches of 32 games); without it the rate stays the same. --rate R (0 < R <= 1)
      sets the rate. --online L learns after every move instead of from batches of 32 games
      against a frozen network: L learners (1..64) each play their share of every 1000 games
      on a copy of the network, and their mean goes on (one learner: one thread). --bound half
      counts a game not over after 400 moves as half a win for each side instead of a win for
      the side ahead in the race (race, the default). --from master-2 starts from the network
      of master-2 (its extra hidden units weighted zero) instead of the greedy evaluator's
      judgement (prior, the default). FILE is written under a
      new name beside it and renamed over it once complete, so a failed write leaves an
      earlier FILE as it was; an existing FILE must be a regular file (a symbolic link,
      device, FIFO, socket or folder is refused with status 2), and its folder is checked
      before any game is played. The new FILE keeps the earlier one's mode; a FILE with other
      hard links, one you may not write, or one of another user is refused (status 2), not
      replaced. An interrupted run (SIGINT, SIGTERM, SIGHUP) leaves no temporary file. The
      same options give the same file on any number of threads K (default: one per core). Progress goes to standard error; one summary line to
      standard output.
)"},
    {"replay", replayCommand,
     R"(  vexlo-engine replay FILE
      Checks a game record (see the handbook) by replaying it through the real game with its
      dice: the player's moves and Undo as recorded, the computer choosing its own moves, which
      must be the recorded ones (at master, whose choice follows from the position alone, a
      recorded move that is legal there is taken without searching again). One line per item:
      {"line":N,"item":"move human runner 3,1","position":"BOARD KEY=VALUE..."}, the position
      once the game has made the item; then {"items":N,"moves":M,"result":"human"|"computer"|
      "none","position":".."}. Only a regular file of at most 1 MiB is read (a FIFO, device,
      folder or loop of links is refused at once, saying what it is). A record that cannot be
      read, is malformed, or differs from the game is refused naming its line.
)"},
    {"analyse", analyseCommand,
     R"(  vexlo-engine analyse FILE
      Every move and pass of a game record judged by the Master level, one line each:
      {"line":N,"side":S,"die":D,"move":[..],"before":P,"after":P,"best":[..],
      "bestChance":P,"loss":L,"class":C,"luck":U}: the mover's chance of winning before its
      die, after its move, Master's move for the die (the level's own choice) and its chance,
      the chance lost (class good, inaccuracy from 0.05, mistake from 0.1, blunder from 0.2)
      and the die's luck (the best chance with this die less the average of the six faces'
      best chances). One estimator gives them all: the chance after a move is the next line's
      chance before, from the other side. Then one summary line per
      side: {"summary":S,"moves":N,"averageLoss":L,"inaccuracies":..,"mistakes":..,
      "blunders":..,"luck":U}. The chances are those shown to a player, calibrated on Master's
      games (see calibration), and the loss and luck their differences.
)"},
    {"bench", benchCommand,
     R"(  vexlo-engine bench
      Searches a fixed set of positions from self-play at every level for both sides and every
      die; prints evaluator calls, evaluations per second and a signature (64-bit FNV-1a over
      every chosen move and score) that changes only when the engine's choices change.
)"},
    {"perft", perftCommand,
     R"(  vexlo-engine perft POSITION DEPTH
      Counts the lines of play from the position, as a chess engine's perft does: at every ply
      each face of the die is rolled and the side to move makes each of its distinct legal
      moves (or passes when it has none) and hands over; a won game ends its line. The player
      moves first, or the computer when the board holds 1 or 3 (the player has just moved);
      the position's die is not used. DEPTH 1..{perftDepth}; each ply multiplies the count some
      hundredfold. {"toMove":"human"|"computer","depth":D,"positions":[N1,..,ND]}: Nd the
      number of lines of d plies.
)"},
    {"--help", helpCommand,
     R"(  vexlo-engine --help
      This text.
)"},
    {"--version", versionCommand,
     R"(  vexlo-engine --version
      The version.
)"},
});

// Each command's part of the help names it first, so the help and the table cannot disagree.
constexpr bool helpNamesItsCommand(const CommandEntry& entry) {
    // Only the first line is examined. Further usage lines, such as the second and third forms of
    // candidates, are not checked.
    const std::string_view usage = entry.help.substr(0, entry.help.find('\n'));
    constexpr std::string_view PROGRAM = "  vexlo-engine ";
    // After the name must come the end of the line or a space, so a row named perf would not pass
    // with a text that says perft. The index is in range there because the tests before it have
    // shown the line to be longer. The final line break keeps the next row's text from running on.
    return usage.starts_with(PROGRAM) && usage.substr(PROGRAM.size()).starts_with(entry.name) &&
           (usage.size() == PROGRAM.size() + entry.name.size() ||
            usage[PROGRAM.size() + entry.name.size()] == ' ') &&
           entry.help.ends_with('\n');
}
// Runs when compiling, so a row whose help does not fit its name stops the build.
static_assert(std::all_of(COMMANDS.begin(), COMMANDS.end(), helpNamesItsCommand));

} // namespace

std::string_view engineHelp() {
    // Built on the first call and kept in a static, so the view returned stays valid for the rest
    // of the program; C++ makes this initialisation happen once even with several threads.
    static const std::string help = [] {
        constexpr std::string_view MARK = "{levels}";
        constexpr std::string_view PLAYERS = "{players}";
        std::string text(HELP_OPENING);
        for (const CommandEntry& entry : COMMANDS) {
            text += entry.help;
        }
        text += HELP_CLOSING;
        // Replaces the first occurrence only, so each mark may stand once in the whole text. It
        // must also be there: if find comes back without a place, replace throws. Removing a mark
        // from the help therefore means removing its line here.
        text.replace(text.find(MARK), MARK.size(), levelNames("|", "|"));
        constexpr std::string_view LIMIT_MARK = "{moveLimit}";
        // Taken from the constant itself, so the help follows a change of the limit; the perft
        // depth below is handled in the same way.
        text.replace(text.find(LIMIT_MARK), LIMIT_MARK.size(), std::to_string(MAX_TURNS_PER_GAME));
        text.replace(text.find(PLAYERS), PLAYERS.size(), matchPlayerNames(", ", " or "));
        constexpr std::string_view DEPTH_MARK = "{perftDepth}";
        text.replace(text.find(DEPTH_MARK), DEPTH_MARK.size(), std::to_string(MAX_PERFT_DEPTH));
        return text;
    }();
    return help;
}

// The names are views of string literals in the table, so they stay valid after the vector is
// gone. The two options --help and --version are among them.
std::vector<std::string_view> engineCommands() {
    std::vector<std::string_view> names;
    for (const CommandEntry& entry : COMMANDS) {
        names.push_back(entry.name);
    }
    return names;
}

EngineOutput runEngine(std::span<const std::string_view> args) {
    // The first argument must be the command and not the program's own name; the caller leaves
    // that out. Without any word there is nothing to look up.
    if (args.empty()) {
        return refused("no command given; see vexlo-engine --help");
    }
    const std::string_view command = args[0];
    const std::span<const std::string_view> rest = args.subspan(1);
    for (const CommandEntry& entry : COMMANDS) {
        // The row's function gets the remaining words, and what it returns is passed on unchanged,
        // so status and texts are settled by the command.
        if (command == entry.name) {
            return entry.run(rest);
        }
    }
    // Decides the wording only. --help and --version are rows of the table and have been matched
    // by now, so a leading dash here means an option that does not exist. An empty word has no
    // first character, hence the test before front().
    if (!command.empty() && command.front() == '-') {
        return refused("unknown option " + quoted(command) + "; see vexlo-engine --help");
    }
    return refused("unknown command " + quoted(command) + "; see vexlo-engine --help");
}

} // namespace vexlo
