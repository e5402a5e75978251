// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/record.h"

#include <charconv>
#include <optional>
#include <vector>

namespace vexlo {

int32_t GameRecord::moves() const {
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const RecordKind kind = entries[static_cast<size_t>(i)].kind;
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
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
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
    if (!lane || !square || !isPlayable(*lane, *square)) {
        return std::nullopt;
    }
    return Cell{*lane, *square};
}

// Printable ASCII of a word for a message, shortened.
std::string shown(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, 24)) {
        out += c >= 0x20 && c < 0x7f ? c : '?';
    }
    return "\"" + out + (text.size() > 24 ? "...\"" : "\"");
}

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not valid UTF-8.
size_t utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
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
    if (code < smallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
        return 0;
    }
    return length;
}

} // namespace

std::string utcText(int64_t seconds) {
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
    const int64_t seconds = daysFromCivil(*y, *mo, *d) * 86400 + *h * 3600 + *mi * 60 + *s;
    // A day the month does not have (31 April) comes back as another date.
    if (utcText(seconds) != text) {
        return std::nullopt;
    }
    return seconds;
}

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

bool parseRecord(std::string_view text, int32_t (*levelId)(std::string_view), GameRecord& out,
                 std::string& error) {
    const auto refuse = [&](int32_t line, const std::string& fault) {
        error = "line " + std::to_string(line) + ": " + fault;
        return false;
    };
    if (text.size() > MAX_RECORD_BYTES) {
        error = "the record is longer than " + std::to_string(MAX_RECORD_BYTES) + " bytes";
        return false;
    }
    GameRecord* record = &out;
    record->clear(0);
    bool started = false;
    bool opened = false;
    bool ended = false;
    bool decided = false;
    int32_t lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        ++lineNumber;
        const size_t newline = text.find('\n', at);
        if (newline == std::string_view::npos) {
            return refuse(lineNumber, "the record is cut off (its last line has no end)");
        }
        std::string_view line = text.substr(at, newline - at);
        at = newline + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.size() > MAX_RECORD_LINE) {
            return refuse(lineNumber, "the line is longer than " + std::to_string(MAX_RECORD_LINE) +
                                          " characters");
        }
        for (size_t i = 0; i < line.size();) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            const size_t length = utf8Length(line, i);
            if (length == 0) {
                return refuse(lineNumber, "not UTF-8 text");
            }
            if (c < 0x20 || c == 0x7f) {
                return refuse(lineNumber, "not text: a control character");
            }
            i += length;
        }
        if (lineNumber == 1) {
            if (line == RECORD_MAGIC) {
                continue;
            }
            if (line.starts_with("vexlo-record ")) {
                return refuse(1, "version " + shown(line.substr(13)) +
                                     " of the game record is not known (this program reads "
                                     "version 1)");
            }
            return refuse(1, "not a Vexlo game record");
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (ended) {
            return refuse(lineNumber, "nothing may follow \"end\"");
        }
        const std::vector<std::string_view> w = wordsOf(line);
        const std::string_view item = w[0];
        const auto expect = [&](size_t words) { return w.size() == words; };
        RecordEntry entry;
        if (item == "started") {
            if (started || !expect(2)) {
                return refuse(lineNumber, started ? "a second \"started\""
                                                  : "expected: started "
                                                    "DATE");
            }
            const auto seconds = parseUtc(w[1]);
            if (!seconds) {
                return refuse(lineNumber,
                              "the date " + shown(w[1]) + " is not YYYY-MM-DDTHH:MM:SSZ");
            }
            record->started = *seconds;
            started = true;
            continue;
        }
        if (item == "end") {
            if (!expect(1)) {
                return refuse(lineNumber, "expected: end");
            }
            ended = true;
            continue;
        }
        if (!started) {
            return refuse(lineNumber, "expected \"started\" before " + shown(item));
        }
        if (decided) {
            return refuse(lineNumber, "the game is over: only \"end\" may follow its result");
        }
        if (item == "level") {
            const int32_t id = expect(2) ? levelId(w[1]) : 0;
            if (id == 0) {
                return refuse(lineNumber, expect(2) ? "no level is called " + shown(w[1])
                                                    : "expected: level NAME");
            }
            entry.kind = RecordKind::Level;
            entry.level = id;
        } else if (item == "opening") {
            const auto computer = expect(3) ? dieOf(w[1]) : std::nullopt;
            const auto human = expect(3) ? dieOf(w[2]) : std::nullopt;
            if (!computer || !human) {
                return refuse(lineNumber, "expected: opening COMPUTER-DIE HUMAN-DIE, each 1..6");
            }
            if (*computer == *human) {
                return refuse(lineNumber, "a tied opening roll decides nothing");
            }
            if (opened) {
                return refuse(lineNumber, "a second opening roll");
            }
            entry.kind = RecordKind::Opening;
            entry.die = static_cast<int8_t>(*computer);
            entry.otherDie = static_cast<int8_t>(*human);
            opened = true;
        } else if (item == "roll" || item == "move" || item == "pass" || item == "result") {
            const auto side = w.size() >= 2 ? sideOf(w[1]) : std::nullopt;
            if (!side) {
                return refuse(lineNumber,
                              "expected \"human\" or \"computer\" after " + shown(item));
            }
            if (!opened && item != "result") {
                return refuse(lineNumber, "expected the opening roll before " + shown(item));
            }
            entry.side = *side;
            if (item == "roll") {
                const auto die = expect(3) ? dieOf(w[2]) : std::nullopt;
                if (!die) {
                    return refuse(lineNumber, "expected: roll SIDE DIE, the die 1..6");
                }
                entry.kind = RecordKind::Roll;
                entry.die = static_cast<int8_t>(*die);
            } else if (item == "move") {
                if (w.size() == 4 && w[2] == "runner") {
                    const auto from = cellOf(w[3]);
                    if (!from) {
                        return refuse(lineNumber, "the cell " + shown(w[3]) +
                                                      " is not LANE,SQUARE on the board");
                    }
                    entry.fromLane = static_cast<int8_t>(from->lane);
                    entry.fromSquare = static_cast<int8_t>(from->square);
                    entry.toLane = static_cast<int8_t>(from->lane);
                } else if (w.size() == 5 && w[2] == "jammer") {
                    const auto from = cellOf(w[3]);
                    const auto to = cellOf(w[4]);
                    if (!from || !to) {
                        return refuse(lineNumber, "the cell " + shown(from ? w[4] : w[3]) +
                                                      " is not LANE,SQUARE on the board");
                    }
                    entry.jammer = true;
                    entry.fromLane = static_cast<int8_t>(from->lane);
                    entry.fromSquare = static_cast<int8_t>(from->square);
                    entry.toLane = static_cast<int8_t>(to->lane);
                    entry.toSquare = static_cast<int8_t>(to->square);
                } else {
                    return refuse(lineNumber, "expected: move SIDE runner L,S or move SIDE jammer "
                                              "L,S L,S");
                }
                entry.kind = RecordKind::Move;
            } else if (item == "pass") {
                if (!expect(2)) {
                    return refuse(lineNumber, "expected: pass SIDE");
                }
                entry.kind = RecordKind::Pass;
            } else {
                if (!expect(2)) {
                    return refuse(lineNumber, "expected: result SIDE");
                }
                entry.kind = RecordKind::Result;
                decided = true;
            }
        } else if (item == "undo") {
            if (!expect(1)) {
                return refuse(lineNumber, "expected: undo");
            }
            entry.kind = RecordKind::Undo;
        } else {
            return refuse(lineNumber, "unknown item " + shown(item));
        }
        entry.line = lineNumber;
        if (record->count == MAX_RECORD_ENTRIES) {
            return refuse(lineNumber, "the record holds more than " +
                                          std::to_string(MAX_RECORD_ENTRIES) + " items");
        }
        record->add(entry);
    }
    if (lineNumber == 0) {
        return refuse(1, "the record is empty");
    }
    if (!ended) {
        return refuse(lineNumber, "the record is cut off (no \"end\" line)");
    }
    if (!started) {
        return refuse(lineNumber, "no \"started\" line");
    }
    return true;
}

} // namespace vexlo
