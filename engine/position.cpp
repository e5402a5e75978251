// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/position.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/levels.h"
#include "core/notation.h"

namespace vexlo {

namespace {

// Compares against the character codes themselves, so the answer does not depend on the locale and
// a char below zero is simply no digit.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits from `at`; returns how many there were.
size_t digitRun(std::string_view text, size_t& at) {
    // `at` is moved in place past the digits. With no digit there it stays where it was and the
    // result is 0, which the callers take as a fault wherever the grammar needs a digit.
    const size_t start = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at - start;
}

// from_chars takes no '+'; a single leading one is part of our grammar.
std::string_view withoutPlus(std::string_view text) {
    // Takes off one plus at most: "++5" becomes "+5", which the digit checks still refuse. A minus
    // stays, as from_chars reads it.
    return !text.empty() && text.front() == '+' ? text.substr(1) : text;
}

bool hasSign(std::string_view text) {
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

enum class Key { Die, Level, ScoreA, ScoreB, ScoreC, ScoreD, LastContact, LevelCycle, MoveCount };

// One row of the table that parsePosition searches: the key as written in a position's text,
// matched exactly and with its case, and the value readValue switches on.
struct KeyName {
    std::string_view name;
    Key key;
};

// The order of the rows carries no meaning for the text, whose keys may come in any order. A key
// added here also needs its case in readValue, and a place in positionText if it is to be written
// back out.
constexpr std::array<KeyName, 9> KEYS{{
    {"die", Key::Die},
    {"level", Key::Level},
    {"scoreA", Key::ScoreA},
    {"scoreB", Key::ScoreB},
    {"scoreC", Key::ScoreC},
    {"scoreD", Key::ScoreD},
    {"lastContact", Key::LastContact},
    {"levelCycle", Key::LevelCycle},
    {"computerMoveCount", Key::MoveCount},
}};

std::string intText(int32_t value) {
    return std::to_string(value);
}

// Reads one key's value into the position; "" or the fault.
std::string readValue(Key key, std::string_view name, std::string_view value,
                      EnginePosition& position) {
    // The field is assigned only once the value has passed, so a refused value leaves the
    // position's field as it was.
    const auto floatKey = [&](float& field) -> std::string {
        const std::optional<float> number = parseFloat32(value);
        if (!number) {
            return "the value " + quoted(value) + " of " + std::string(name) +
                   " is not a finite decimal number within the 32-bit float range";
        }
        field = *number;
        return "";
    };
    // Both bounds are allowed values. Text that is no 32-bit integer and a number outside
    // low..high get different messages.
    const auto intKey = [&](int32_t& field, int32_t low, int32_t high) -> std::string {
        const std::optional<int32_t> number = parseInt32(value);
        if (!number) {
            return "the value " + quoted(value) + " of " + std::string(name) +
                   " is not a 32-bit integer";
        }
        if (*number < low || *number > high) {
            return std::string(name) + " must lie in " + intText(low) + ".." + intText(high) +
                   ", not " + intText(*number);
        }
        field = *number;
        return "";
    };
    // The full range of the type, for a key whose every 32-bit value is accepted.
    constexpr int32_t INT_LOW = INT32_MIN;
    constexpr int32_t INT_HIGH = INT32_MAX;
    // The searches count the computer's moves on from the position's: far beyond the longest
    // game a record can hold, and far from the end of the counter's range.
    constexpr int32_t MOVE_COUNT_HIGH = 1'000'000;
    switch (key) {
    case Key::Die:
        return intKey(position.die, 0, 5);
    case Key::Level: {
        const std::optional<int32_t> level = levelFromName(value);
        if (!level) {
            return "the level " + quoted(value) + " is not one of " + levelNames(", ", ", ");
        }
        position.level = *level;
        return "";
    }
    case Key::ScoreA:
        return floatKey(position.scoreA);
    case Key::ScoreB:
        return floatKey(position.scoreB);
    case Key::ScoreC:
        return floatKey(position.scoreC);
    case Key::ScoreD:
        return floatKey(position.scoreD);
    case Key::LastContact:
        return intKey(position.lastContact, INT_LOW, INT_HIGH);
    case Key::LevelCycle:
        return intKey(position.levelCycle, 1, 6);
    case Key::MoveCount:
        return intKey(position.computerMoveCount, 0, MOVE_COUNT_HIGH);
    }
    // Every Key returns from the switch; this line only gives the function a result for a value
    // outside the enumeration.
    return "";
}

// Lanes run from 1 to 8 and squares from 1 to 10, so index 0 of either is never counted.
int32_t countOf(const Board& board, int32_t code) {
    int32_t count = 0;
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            count += board[lane][square] == code ? 1 : 0;
        }
    }
    return count;
}

} // namespace

std::optional<float> parseFloat32(std::string_view text) {
    // The grammar first: [sign] digits [. digits] [e|E [sign] digits]. from_chars alone would
    // also take "inf", "nan", hexadecimal and a bare ".5".
    size_t at = hasSign(text) ? 1 : 0;
    // A digit must stand before the point, so ".5" ends here, and "5." ends at the same check
    // after the point.
    if (digitRun(text, at) == 0) {
        return std::nullopt;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digitRun(text, at) == 0) {
            return std::nullopt;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (digitRun(text, at) == 0) {
            return std::nullopt;
        }
    }
    // The whole text must be used up: "1.5x" passes the steps above but stops at index 3 of 4.
    if (at != text.size()) {
        return std::nullopt;
    }
    const std::string_view number = withoutPlus(text);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The grammar limits the form, not the size: "1e39" is well formed but beyond a float's
    // largest value, about 3.4e38, and is refused here.
    if (ec != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int32_t> parseInt32(std::string_view text) {
    size_t at = hasSign(text) ? 1 : 0;
    // For "-12" the run starts at 1 and ends at 3, the text's size. A lone sign has a run of 0,
    // and "1 2" stops short of the end.
    if (digitRun(text, at) == 0 || at != text.size()) {
        return std::nullopt;
    }
    const std::string_view number = withoutPlus(text);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Catches well-formed numbers that do not fit, such as "2147483648", one past the largest
    // value.
    if (ec != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<uint64_t> parseUint64(std::string_view text) {
    // Only a plus is stripped before the digits are checked, so any minus is refused, even in
    // "-0".
    const std::string_view number = withoutPlus(text);
    size_t at = 0;
    if (digitRun(number, at) == 0 || at != number.size()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

// An id that levelInfo does not know gets the advanced level's name, which relies on that level
// being in the table.
std::string_view levelName(int32_t level) {
    const LevelInfo* info = levelInfo(level);
    return info != nullptr ? info->name : levelInfo(ID_LEVEL_ADVANCED)->name;
}

std::optional<int32_t> levelFromName(std::string_view name) {
    for (const LevelInfo& level : LEVELS) {
        if (level.name == name) {
            return level.id;
        }
    }
    return std::nullopt;
}

std::string levelNames(std::string_view between, std::string_view last) {
    std::string names;
    for (size_t i = 0; i < LEVELS.size(); ++i) {
        // The separator goes before each name but the first. The names a, b and c with ", " and "
        // or " give "a, b or c"; a single name gets none, because i == 0 is tested first.
        names += i == 0 ? "" : i + 1 == LEVELS.size() ? last : between;
        names += LEVELS[i].name;
    }
    return names;
}

std::string floatText(float value) {
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // a score survives being written and parsed again. The buffer has ample room for that form.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

bool boardHolds(const Board& board, int32_t code) {
    return countOf(board, code) > 0;
}

namespace {

// `text` in double quotes, its first `limit` bytes shown as printable ASCII or \xHH escapes.
std::string quotedUpTo(std::string_view text, size_t limit) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size() && i < limit; ++i) {
        // Made unsigned so that a byte from 0x80 up does not turn negative, which would break the
        // shift that picks its hex digit.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped too, so the closing quote and each \x in the
        // output are unambiguous. A newline, 0x0a, becomes \x0a: 0x0a >> 4 is 0 and 0x0a & 15 is
        // 10, the letter a.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            constexpr char HEX[] = "0123456789abcdef";
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    // The limit counts bytes of the input, so 40 escaped bytes take 160 characters and still get
    // no dots.
    if (text.size() > limit) {
        out += "...";
    }
    out += '"';
    return out;
}

} // namespace

std::string quoted(std::string_view text) {
    return quotedUpTo(text, 40);
}

std::string quotedPath(std::string_view path) {
    return quotedUpTo(path, path.size());
}

// The first word is the board, the others are KEY=VALUE pairs in any order. A key left out keeps
// the value EnginePosition starts with. `error` is written only on failure, and the first fault
// found ends the reading.
std::optional<EnginePosition> parsePosition(std::span<const std::string_view> words,
                                            std::string& error) {
    if (words.empty()) {
        error = "the position is missing: give a BOARD word (10 rows of 8 cells joined by /)";
        return std::nullopt;
    }
    EnginePosition position;
    std::string boardError;
    const std::optional<Board> board = boardFromNotation(words[0], boardError);
    if (!board) {
        error = "bad board: " + boardError;
        return std::nullopt;
    }
    if (std::string fault = positionFault(*board); !fault.empty()) {
        error = "bad board: " + fault;
        return std::nullopt;
    }
    position.board = *board;

    std::array<bool, KEYS.size()> seen{};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Splits at the first '=': "die=" has an empty value, which the number parser refuses, and
        // "=3" has an empty name, which matches no key.
        const size_t equals = word.find('=');
        if (equals == std::string_view::npos) {
            error = "the word " + quoted(word) + " is not a KEY=VALUE pair";
            return std::nullopt;
        }
        const std::string_view name = word.substr(0, equals);
        const std::string_view value = word.substr(equals + 1);
        // KEYS.size() stands for "not found", as no row has that index.
        size_t index = KEYS.size();
        for (size_t k = 0; k < KEYS.size(); ++k) {
            if (KEYS[k].name == name) {
                index = k;
            }
        }
        if (index == KEYS.size()) {
            error = "unknown key " + quoted(name);
            return std::nullopt;
        }
        if (seen[index]) {
            error = "the key " + std::string(name) + " is given twice";
            return std::nullopt;
        }
        seen[index] = true;
        if (std::string fault = readValue(KEYS[index].key, name, value, position); !fault.empty()) {
            error = fault;
            return std::nullopt;
        }
    }
    return position;
}

Position positionOf(const EnginePosition& position) {
    Position seen;
    copyBoard(position.board, seen.board);
    seen.die = position.die;
    seen.computerMoveCount = position.computerMoveCount;
    // The runners at home are not given in the text but derived: those of a side not on the board
    // count as home. A board with more than RUNNERS_PER_SIDE of one code would make the figure
    // negative.
    seen.humanHome = RUNNERS_PER_SIDE - countOf(position.board, HUMAN_RUNNER);
    seen.computerHome = RUNNERS_PER_SIDE - countOf(position.board, COMPUTER_RUNNER);
    return seen;
}

SearchState searchStateOf(const EnginePosition& position) {
    SearchState search;
    search.scoreA = position.scoreA;
    search.scoreB = position.scoreB;
    search.scoreC = position.scoreC;
    search.scoreD = position.scoreD;
    search.lastContact = position.lastContact;
    // What the previous search left in both.
    search.bestContact = position.lastContact;
    search.levelCycle = position.levelCycle;
    return search;
}

// The position's level is not put into the game; a caller that needs it takes it from the
// EnginePosition.
void loadPosition(const EnginePosition& position, Game& game) {
    // The state's start values, as after a reset, then what the position says.
    GameState& state = game.state;
    // The reset must come first, since it would wipe what the next two lines set. Each of those
    // assigns one base part of GameState and leaves the other fields at their start values.
    state = GameState{};
    static_cast<Position&>(state) = positionOf(position);
    static_cast<SearchState&>(state) = searchStateOf(position);
    state.gameActive = 1;
    state.boardShown = 1;
}

// Writes the words parsePosition reads, with the key names of KEYS and one space between words, so
// positionWords can split the line again. The level comes from the caller.
std::string positionText(const Game& game, int32_t level) {
    const GameState& state = game.state;
    return notationOf(game.state.board) + " die=" + intText(state.die) +
           " level=" + std::string(levelName(level)) + " scoreA=" + floatText(state.scoreA) +
           " scoreB=" + floatText(state.scoreB) + " scoreC=" + floatText(state.scoreC) +
           " scoreD=" + floatText(state.scoreD) + " lastContact=" + intText(state.lastContact) +
           " levelCycle=" + intText(state.levelCycle) +
           " computerMoveCount=" + intText(state.computerMoveCount);
}

// The words are views into `text` and copy nothing, so the characters behind it must outlive them.
// Only the space separates; a tab stays part of its word.
std::vector<std::string_view> positionWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < text.size()) {
        // The last word has no space after it: find then returns npos, and min turns that into the
        // end of the text.
        const size_t end = std::min(text.find(' ', start), text.size());
        // Leading, trailing and doubled spaces give no empty words. In "a  b" the second search
        // starts and ends at 2, adds nothing, and goes on from 3.
        if (end > start) {
            words.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

} // namespace vexlo
