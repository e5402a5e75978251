// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record.h"

#include <charconv>
#include <optional>
#include <vector>

namespace vexlo {

// Turns a game record into text and back, and converts its start time between UTC text and seconds
// since 1970. recordText writes a magic line, the start date, one line per entry and "end".
// parseRecord takes the text line by line: lineFault checks the raw bytes, readMagic the first
// line, and readItem hands the words of the others to a reader for their item. The readers share a
// ReadSoFar, which enforces the order of the lines, and report a fault as a string, so an empty
// string means success. The first fault ends the parse with its line number.
int32_t GameRecord::moves() const {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const RecordKind kind = entries[static_cast<size_t>(i)].kind;
        // A pass counts as a move, and an undo takes nothing away again.
        n += kind == RecordKind::Move || kind == RecordKind::Pass ? 1 : 0;
    }
    return n;
}

namespace {

const char* sideWord(Side side) {
    return side == Side::Human ? "human" : "computer";
}

std::string cellText(int32_t lane, int32_t square) {
    return std::to_string(lane) + "," + std::to_string(square);
}

// Days from 1970-01-01 to a civil date and back, in the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is taken to begin in March, so that a leap day falls at its very end and shifts no
    // later month. January and February therefore belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years too, so that yoe stays in 0..399; plain division would round
    // towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March. The fraction reproduces the month lengths of 31 and 30
    // days: 1 April gives (153 * 1 + 2) / 5 = 31 and 1 May gives (153 * 2 + 2) / 5 = 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1970-01-01, so
    // that 1970-01-01 comes out as 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. Without that the last day of an era would
    // overflow into a year 400: for doe = 146096 the sum is 146096 - 100 + 4 - 1 = 145999, which
    // gives 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of daysFromCivil, with March as 0: day 30 gives 152 / 153 = 0,
    // still March, and day 31 gives 157 / 153 = 1, April.
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    // January and February were counted to the year before, so they get their own year back here.
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

std::string twoDigits(int64_t value) {
    std::string text = std::to_string(value);
    if (value >= 0 && value < 10) {
        text.insert(text.begin(), '0');
    }
    return text;
}

// The words of a line, split at single spaces; empty words are a fault of the line.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    // With `<=` a space at the end still yields a last, empty word, so "undo " has two words and
    // is refused by its reader. An empty line gives one empty word, so the result is never empty
    // and w[0] can be read.
    while (start <= line.size()) {
        const size_t space = line.find(' ', start);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        words.push_back(line.substr(start, end - start));
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    return words;
}

// Four characters at most, so the value cannot overflow. The whole text must be digits: "12x"
// stops before its end and "-3" is refused by its sign, while leading zeros pass, "007" being 7.
std::optional<int32_t> smallNumber(std::string_view text) {
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size() || text[0] == '-' ||
        text[0] == '+') {
        return std::nullopt;
    }
    return value;
}

// A die written as its face 1..6, as 0..5.
std::optional<int32_t> dieOf(std::string_view text) {
    const auto face = smallNumber(text);
    if (!face || *face < 1 || *face > DIE_FACES) {
        return std::nullopt;
    }
    return *face - 1;
}

std::optional<Side> sideOf(std::string_view text) {
    if (text == "human") {
        return Side::Human;
    }
    if (text == "computer") {
        return Side::Computer;
    }
    return std::nullopt;
}

struct Cell {
    int32_t lane;
    int32_t square;
};

std::optional<Cell> cellOf(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const auto lane = smallNumber(text.substr(0, comma));
    const auto square = smallNumber(text.substr(comma + 1));
    // A second comma stays in the square's text and makes smallNumber fail, so "3,4,5" is no cell.
    // The narrowing to int8_t in readMove relies on the isPlayable check here.
    if (!lane || !square || !isPlayable(*lane, *square)) {
        return std::nullopt;
    }
    return Cell{*lane, *square};
}

// Printable ASCII of a word for a message, shortened.
std::string shown(std::string_view text) {
    std::string out;
    // The cut counts bytes and may fall inside a UTF-8 sequence. That does no harm to the message,
    // since each byte outside printable ASCII becomes a '?' of its own.
    for (const char c : text.substr(0, 24)) {
        out += c >= 0x20 && c < 0x7f ? c : '?';
    }
    return "\"" + out + (text.size() > 24 ? "...\"" : "\"");
}

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not valid UTF-8.
size_t utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read without a check, so `at` must be below text.size(); the loop in lineFault keeps to
    // that.
    const unsigned char lead = byte(at);
    size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xe0) == 0xc0) {
        length = 2;
        code = lead & 0x1fu;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        code = lead & 0x0fu;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // Must come before the loop, which reads the continuation bytes without looking at the end of
    // the text.
    if (at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(at + i) & 0x3fu);
    }
    // No overlong forms, no surrogates, nothing past the last code point.
    static constexpr uint32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by the sequence length. The bytes C0 80, for example, decode to 0 with
    // length 2, which is below 0x80 and so an overlong form.
    if (code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
        return 0;
    }
    return length;
}

} // namespace

std::string utcText(int64_t seconds) {
    // Rounds down, so that the rest is 0..86399 for times before 1970 as well: second -1 gives day
    // -1 and rest 86399, which is 1969-12-31T23:59:59Z.
    const int64_t days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
    const int64_t rest = seconds - days * 86400;
    int64_t y = 0;
    int64_t m = 0;
    int64_t d = 0;
    civilFromDays(days, y, m, d);
    return std::to_string(y) + "-" + twoDigits(m) + "-" + twoDigits(d) + "T" +
           twoDigits(rest / 3600) + ":" + twoDigits(rest / 60 % 60) + ":" + twoDigits(rest % 60) +
           "Z";
}

std::optional<int64_t> parseUtc(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto part = [&](size_t at, size_t length) -> std::optional<int32_t> {
        int32_t value = 0;
        const auto [end, fault] =
            std::from_chars(text.data() + at, text.data() + at + length, value);
        // The conversion must use up the whole field, and the first character is tested because
        // from_chars would accept a minus sign, reading "-1" as a number.
        if (fault != std::errc{} || end != text.data() + at + length || text[at] < '0' ||
            text[at] > '9') {
            return std::nullopt;
        }
        return value;
    };
    const auto y = part(0, 4);
    const auto mo = part(5, 2);
    const auto d = part(8, 2);
    const auto h = part(11, 2);
    const auto mi = part(14, 2);
    const auto s = part(17, 2);
    if (!y || !mo || !d || !h || !mi || !s || *mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h > 23 ||
        *mi > 59 || *s > 59) {
        return std::nullopt;
    }
    // The day was only checked against 31, so a date such as 2023-02-30 gets this far. It counts
    // on into the next month, and utcText writes it as 2023-03-02, which differs from the input.
    const int64_t seconds = daysFromCivil(*y, *mo, *d) * 86400 + *h * 3600 + *mi * 60 + *s;
    // A day the month does not have (31 April) comes back as another date.
    if (utcText(seconds) != text) {
        return std::nullopt;
    }
    return seconds;
}

// Compares only the fields that the kind gives a meaning to. The source line is left out, so the
// same game read from differently laid out texts compares equal, and a runner's destination is
// ignored because its line names only the origin.
bool sameEntry(const RecordEntry& a, const RecordEntry& b) {
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
    case RecordKind::Level:
        return a.level == b.level;
    case RecordKind::Opening:
        return a.die == b.die && a.otherDie == b.otherDie;
    case RecordKind::Roll:
        return a.side == b.side && a.die == b.die;
    case RecordKind::Move:
        return a.side == b.side && a.jammer == b.jammer && a.fromLane == b.fromLane &&
               a.fromSquare == b.fromSquare &&
               (!a.jammer || (a.toLane == b.toLane && a.toSquare == b.toSquare));
    case RecordKind::Pass:
    case RecordKind::Result:
        return a.side == b.side;
    case RecordKind::Undo:
        return true;
    }
    return false;
}

// The counterpart of readItem: what is written here must stay readable there. Dice are stored as
// 0..5 and written as faces 1..6, and `levelName` has to give a single word that the reader's
// `levelId` knows, since lines are split at spaces.
std::string entryText(const RecordEntry& e, std::string_view (*levelName)(int32_t)) {
    switch (e.kind) {
    case RecordKind::Level:
        return "level " + std::string(levelName(e.level));
    case RecordKind::Opening:
        return "opening " + std::to_string(e.die + 1) + " " + std::to_string(e.otherDie + 1);
    case RecordKind::Roll:
        return std::string("roll ") + sideWord(e.side) + " " + std::to_string(e.die + 1);
    case RecordKind::Move:
        if (e.jammer) {
            return std::string("move ") + sideWord(e.side) + " jammer " +
                   cellText(e.fromLane, e.fromSquare) + " " + cellText(e.toLane, e.toSquare);
        }
        return std::string("move ") + sideWord(e.side) + " runner " +
               cellText(e.fromLane, e.fromSquare);
    case RecordKind::Pass:
        return std::string("pass ") + sideWord(e.side);
    case RecordKind::Undo:
        return "undo";
    case RecordKind::Result:
        return std::string("result ") + sideWord(e.side);
    }
    return "";
}

// Each line, "end" included, gets its newline, because parseRecord takes a last line without one
// for a record cut off. The entries are written as they stand, with no check of their order.
std::string recordText(const GameRecord& record, std::string_view (*levelName)(int32_t)) {
    std::string text;
    text += RECORD_MAGIC;
    text += "\nstarted " + utcText(record.started) + "\n";
    for (int32_t i = 0; i < record.count; ++i) {
        text += entryText(record.entries[static_cast<size_t>(i)], levelName) + "\n";
    }
    text += "end\n";
    return text;
}

namespace {

// What the lines read so far have said, which decides what the next one may say.
struct ReadSoFar {
    // Until this is set, readItem refuses every item but "started" and "end".
    bool started = false;
    // Roll, move and pass lines need the opening first; level, undo and result lines do not.
    bool opened = false;
    bool ended = false;
    // Set by a result line, after which no further entry is taken.
    bool decided = false;
};

using Words = std::vector<std::string_view>;

// Each reader below returns the fault of its line, or an empty string when the line is sound.

// A line's own form: its length, and that it is text.
std::string lineFault(std::string_view line) {
    if (line.size() > MAX_RECORD_LINE) {
        return "the line is longer than " + std::to_string(MAX_RECORD_LINE) + " characters";
    }
    // Steps by whole sequences, so that `i` is on a lead byte each time. The control character
    // test sees tabs too, which are refused even in a comment line.
    for (size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const size_t length = utf8Length(line, i);
        if (length == 0) {
            return "not UTF-8 text";
        }
        if (c < 0x20 || c == 0x7f) {
            return "not text: a control character";
        }
        i += length;
    }
    return "";
}

std::string readMagic(std::string_view line) {
    if (line == RECORD_MAGIC) {
        return "";
    }
    // The prefix is 13 characters long, so the rest of the line is the version. The exact match
    // above comes first, and anything that differs from it after the prefix, a trailing space
    // included, is reported as another version.
    if (line.starts_with("vexlo-record ")) {
        return "version " + shown(line.substr(13)) +
               " of the game record is not known (this program reads version 1)";
    }
    return "not a Vexlo game record";
}

std::string readStarted(const Words& w, ReadSoFar& so, GameRecord& record) {
    if (so.started) {
        return "a second \"started\"";
    }
    if (w.size() != 2) {
        return "expected: started DATE";
    }
    const auto seconds = parseUtc(w[1]);
    if (!seconds) {
        return "the date " + shown(w[1]) + " is not YYYY-MM-DDTHH:MM:SSZ";
    }
    record.started = *seconds;
    so.started = true;
    return "";
}

std::string readLevel(const Words& w, int32_t (*levelId)(std::string_view), RecordEntry& entry) {
    if (w.size() != 2) {
        return "expected: level NAME";
    }
    // 0 stands for an unknown name, so no level may have 0 as its id.
    const int32_t id = levelId(w[1]);
    if (id == 0) {
        return "no level is called " + shown(w[1]);
    }
    entry.kind = RecordKind::Level;
    entry.level = id;
    return "";
}

std::string readOpening(const Words& w, ReadSoFar& so, RecordEntry& entry) {
    // The word count is tested before w[1] and w[2] are touched, and a wrong count ends in the
    // same message as a bad die. The computer's die comes first in the line and goes to `die`, the
    // human's to `otherDie`.
    const auto computer = w.size() == 3 ? dieOf(w[1]) : std::nullopt;
    const auto human = w.size() == 3 ? dieOf(w[2]) : std::nullopt;
    if (!computer || !human) {
        return "expected: opening COMPUTER-DIE HUMAN-DIE, each 1..6";
    }
    // The game rolls a tie again, so a tied roll is never the one that decided.
    if (*computer == *human) {
        return "a tied opening roll decides nothing";
    }
    if (so.opened) {
        return "a second opening roll";
    }
    entry.kind = RecordKind::Opening;
    entry.die = static_cast<int8_t>(*computer);
    entry.otherDie = static_cast<int8_t>(*human);
    so.opened = true;
    return "";
}

std::string cellFault(std::string_view word) {
    return "the cell " + shown(word) + " is not LANE,SQUARE on the board";
}

// "move SIDE runner L,S" or "move SIDE jammer L,S L,S", the side already read.
std::string readMove(const Words& w, RecordEntry& entry) {
    // The counts include "move" and the side. Only the form of the line and its cells are checked
    // here, not whether the move is legal in the game.
    if (w.size() == 4 && w[2] == "runner") {
        const auto from = cellOf(w[3]);
        if (!from) {
            return cellFault(w[3]);
        }
        entry.fromLane = static_cast<int8_t>(from->lane);
        entry.fromSquare = static_cast<int8_t>(from->square);
        // A runner stays in its lane; `toSquare` keeps its default, as the line does not state it.
        entry.toLane = static_cast<int8_t>(from->lane);
    } else if (w.size() == 5 && w[2] == "jammer") {
        const auto from = cellOf(w[3]);
        const auto to = cellOf(w[4]);
        if (!from || !to) {
            // Names the first of the two cells that is wrong.
            return cellFault(from ? w[4] : w[3]);
        }
        entry.jammer = true;
        entry.fromLane = static_cast<int8_t>(from->lane);
        entry.fromSquare = static_cast<int8_t>(from->square);
        entry.toLane = static_cast<int8_t>(to->lane);
        entry.toSquare = static_cast<int8_t>(to->square);
    } else {
        return "expected: move SIDE runner L,S or move SIDE jammer L,S L,S";
    }
    entry.kind = RecordKind::Move;
    return "";
}

// The items that name a side: roll, move, pass and result.
std::string readSideItem(const Words& w, ReadSoFar& so, RecordEntry& entry) {
    const std::string_view item = w[0];
    const auto side = w.size() >= 2 ? sideOf(w[1]) : std::nullopt;
    if (!side) {
        return "expected \"human\" or \"computer\" after " + shown(item);
    }
    // A result may stand without an opening roll, so a game can be recorded as decided before it
    // has begun.
    if (!so.opened && item != "result") {
        return "expected the opening roll before " + shown(item);
    }
    entry.side = *side;
    if (item == "roll") {
        const auto die = w.size() == 3 ? dieOf(w[2]) : std::nullopt;
        if (!die) {
            return "expected: roll SIDE DIE, the die 1..6";
        }
        entry.kind = RecordKind::Roll;
        entry.die = static_cast<int8_t>(*die);
        return "";
    }
    if (item == "move") {
        return readMove(w, entry);
    }
    if (w.size() != 2) {
        return "expected: " + std::string(item) + " SIDE";
    }
    entry.kind = item == "pass" ? RecordKind::Pass : RecordKind::Result;
    // A pass writes false here, which loses nothing: readItem lets no pass through once a game is
    // decided.
    so.decided = item == "result";
    return "";
}

// One line after the first, not blank and no comment: the header's lines are read into the
// record, an entry's into `entry` (its kind left Level and `added` false for a header line).
std::string readItem(const Words& w, int32_t (*levelId)(std::string_view), ReadSoFar& so,
                     GameRecord& record, RecordEntry& entry, bool& added) {
    const std::string_view item = w[0];
    added = false;
    // The order of these tests matters. "end" is handled before the test for "started", so a
    // record lacking its date can get past here and is caught at the end of parseRecord. Comments
    // and blank lines never reach this function and may follow "end".
    if (so.ended) {
        return "nothing may follow \"end\"";
    }
    if (item == "started") {
        return readStarted(w, so, record);
    }
    if (item == "end") {
        if (w.size() != 1) {
            return "expected: end";
        }
        so.ended = true;
        return "";
    }
    if (!so.started) {
        return "expected \"started\" before " + shown(item);
    }
    if (so.decided) {
        return "the game is over: only \"end\" may follow its result";
    }
    // Set before the reader runs, even though it may fail; the caller looks at `added` only when
    // there is no fault.
    added = true;
    if (item == "level") {
        return readLevel(w, levelId, entry);
    }
    if (item == "opening") {
        return readOpening(w, so, entry);
    }
    if (item == "roll" || item == "move" || item == "pass" || item == "result") {
        return readSideItem(w, so, entry);
    }
    if (item == "undo") {
        entry.kind = RecordKind::Undo;
        return w.size() == 1 ? "" : "expected: undo";
    }
    return "unknown item " + shown(item);
}

} // namespace

// On failure `error` is filled and `out` may hold the entries read before the fault, so it must
// not be used as a game. On success `error` is left as it was.
bool parseRecord(std::string_view text, int32_t (*levelId)(std::string_view), GameRecord& out,
                 std::string& error) {
    const auto refuse = [&](int32_t line, const std::string& fault) {
        error = "line " + std::to_string(line) + ": " + fault;
        return false;
    };
    // Comes before out.clear, so a text that is too long leaves `out` untouched.
    if (text.size() > MAX_RECORD_BYTES) {
        error = "the record is longer than " + std::to_string(MAX_RECORD_BYTES) + " bytes";
        return false;
    }
    out.clear(0);
    ReadSoFar so;
    int32_t lineNumber = 0;
    // Editors of some systems begin UTF-8 text with a byte-order mark, and end lines with a
    // carriage return and a line feed, or with a carriage return alone: all are read as text.
    size_t at = text.starts_with(UTF8_BYTE_ORDER_MARK) ? UTF8_BYTE_ORDER_MARK.size() : 0;
    // Saved as UTF-16 by an editor: named as such, not as bytes that are no text.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return refuse(1, "the record is UTF-16 text; a record is UTF-8");
    }
    while (at < text.size()) {
        ++lineNumber;
        const size_t lineEnd = text.find_first_of("\r\n", at);
        // Applies to the "end" line as well, so a text broken off in the middle of any line is
        // noticed.
        if (lineEnd == std::string_view::npos) {
            return refuse(lineNumber, "the record is cut off (its last line has no end)");
        }
        const std::string_view line = text.substr(at, lineEnd - at);
        // A carriage return and line feed count as one line end; taken singly they would add an
        // empty line each time and put the line numbers of the messages out.
        at = lineEnd + (text.substr(lineEnd, 2) == "\r\n" ? 2 : 1);
        std::string fault = lineFault(line);
        // The first line has to be the magic line, so no comment or blank line may come before it.
        // Later comments are skipped, but only after lineFault has passed them.
        if (fault.empty() && lineNumber == 1) {
            fault = readMagic(line);
        } else if (fault.empty() && !line.empty() && line.front() != '#') {
            RecordEntry entry;
            bool added = false;
            fault = readItem(wordsOf(line), levelId, so, out, entry, added);
            if (fault.empty() && added) {
                // Tested only for entries, so a record holding exactly the maximum can still be
                // closed by its "end" line.
                if (out.count == MAX_RECORD_ENTRIES) {
                    fault = "the record holds more than " + std::to_string(MAX_RECORD_ENTRIES) +
                            " items";
                } else {
                    // The line in the text, with blank and comment lines counted, and so not the
                    // index of the entry.
                    entry.line = lineNumber;
                    out.add(entry);
                }
            }
        }
        if (!fault.empty()) {
            return refuse(lineNumber, fault);
        }
    }
    // Reached by an empty text and by one that holds nothing but a byte-order mark.
    if (lineNumber == 0) {
        return refuse(1, "the record is empty");
    }
    // Catches a text cut off exactly between two lines, where each line read was sound.
    if (!so.ended) {
        return refuse(lineNumber, "the record is cut off (no \"end\" line)");
    }
    if (!so.started) {
        return refuse(lineNumber, "no \"started\" line");
    }
    return true;
}

} // namespace vexlo
