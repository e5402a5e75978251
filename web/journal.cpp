// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/journal.h"

#include <algorithm>
#include <sstream>

namespace vexlo::web {

// Turns journal lines back into calls on a web frame, and a record's bytes into text that fits on
// one line and back. The constructor picks the clock the frame runs on; after that replayLine
// takes each line, finds its event and calls the matching frame method. A line is checked before
// the frame is touched, so one that is refused leaves the game as it was. The game depends on the
// order of events, so lines must be replayed in the order they were written.
JournalledFrame::JournalledFrame(Page& page, int32_t clockSeconds)
    : fixedClock_(clockSeconds >= 0 ? clockSeconds : 0) {
    if (clockSeconds >= 0) {
        // The frame holds a reference to the clock and the lambda holds this object's address, so
        // the object must stay where it was built.
        frame_ = std::make_unique<WebFrame>(page, fixedClock_,
                                            [this] { fixedClock_.waitForNextSecond(); });
    } else {
        frame_ = std::make_unique<WebFrame>(page, systemClock_);
    }
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Bytes from 128 up fail whether char is signed or not: they are either negative or above '~'. The
// '%' is left out because it starts an escape.
bool plain(char c) {
    return c > ' ' && c <= '~' && c != '%';
}

} // namespace

std::string journalText(std::string_view bytes) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        if (plain(c)) {
            text += c;
        } else {
            // Without the cast a byte from 128 up could be negative and index outside HEX. An end
            // of line, 10, gives digits 0 and 10: "%0A".
            const auto b = static_cast<unsigned char>(c);
            text += '%';
            text += HEX[b >> 4];
            text += HEX[b & 15];
        }
    }
    return text;
}

bool readJournalText(std::string_view text, std::string& bytes) {
    bytes.clear();
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (!plain(text[i])) {
                return false;
            }
            bytes += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%41" has them and gives 4 * 16 + 1 = 65, 'A',
        // while "%4" is refused. The second is read only once the first is good.
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low < 0) {
            return false;
        }
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool replayLine(WebFrame& frame, const std::string& line) {
    static constexpr std::string_view OPEN = "open";
    // Tested before the numbers are parsed, since a record's text is no number. The space check
    // keeps a longer word such as "opened" from matching.
    if (line.starts_with(OPEN) && (line.size() == OPEN.size() || line[OPEN.size()] == ' ')) {
        std::string bytes;
        // A bare "open" has 4 characters, and substr(5) on it would throw; min gives 4, which is
        // an empty record.
        if (!readJournalText(std::string_view(line).substr(std::min(line.size(), OPEN.size() + 1)),
                             bytes)) {
            return false;
        }
        std::string error;
        frame.openRecord(bytes, error); // a refused record changes nothing, here as on the page
        return true;
    }
    std::istringstream in(line);
    std::string event;
    int32_t a = 0;
    int32_t b = 0;
    // Every other event needs a number, which is why those without a value are written with a 0.
    if (!(in >> event >> a)) {
        return false;
    }
    // Tells "key 3" from "key 3 1", and lets events that take one number refuse a second.
    const bool two = static_cast<bool>(in >> b);
    // A left button's release may name the pointer that made it: 1 touch, 2 the keyboard.
    int32_t pointer = 0;
    const bool three = two && static_cast<bool>(in >> pointer);
    if (event == "timer") {
        frame.onTimer(a);
    } else if (event == "command") {
        frame.onCommand(a);
    } else if (event == "wait") {
        frame.waitOver(a);
    } else if (event == "left" && two) {
        if (three && (pointer < 0 || pointer > 2)) {
            return false;
        }
        frame.onLeftButtonUp(a, b, static_cast<Pointer>(pointer));
    } else if (event == "right" && two) {
        // The range is checked before the cast, so the frame gets only real keys.
        frame.onRightButtonUp(a, b);
    } else if (event == "key" && a >= 0 && a < BOARD_KEYS && (!two || b == 0 || b == 1)) {
        frame.onKey(static_cast<BoardKey>(a), two && b == 1);
    } else if (event == "down" && !two) {
        frame.onButtonDown();
    } else if (event == "cell" && two) {
        frame.activateCell(a, b);
    } else if (event == "answer" && two) {
        frame.answerBox(a, b != 0);
    } else if (event == "review" && !two && a >= 0 && a <= 3) {
        frame.onReviewStep(static_cast<ReviewStep>(a));
    } else if (event == "review-at" && two) {
        frame.onReviewClick(a, b);
    } else if (event == "review-close" && !two) {
        frame.closeReview();
    } else if (event == "slice" && !two) {
        // Slices are replayed where the page reported them, so a later cancel finds the analysis
        // equally far on.
        frame.onSlice();
    } else if (event == "analysis-cancel" && !two) {
        frame.cancelAnalysis();
    } else {
        return false;
    }
    return true;
}

} // namespace vexlo::web
