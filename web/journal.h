// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events a page reports to its web frame, one a line, as the browser page writes them to
// its journal: "start CLOCK", "timer ID", "left X Y" (or "left X Y P", P the pointer: 1 touch,
// 2 the keyboard), "right X Y", the board's "key K" (K a BoardKey: 0 left, 1 right, 2 up, 3 down,
// 4 Space, 5 Return; "key K 1" for a key held down), "down 0" (a button pressed on the board),
// "cell LANE SQUARE" (a screen reader's activation of a cell), "command ID",
// "answer BOX YES", "wait ID", the review's "review STEP" (0 first, 1 previous, 2 next, 3 last),
// "review-at X Y" (a click on its picture) and "review-close 0", a slice of the review's analysis
// "slice 0" and its Cancel "analysis-cancel 0", and "open TEXT" for a game record
// the page opened (kept or taken from a file; the game may refuse it). A record is many lines of
// any bytes, so TEXT is its bytes with each one outside '!'..'~' and each '%' written as %XX (two
// hex digits): the line holds no space and no end of line. Replaying a page's journal on another
// frame gives the same game.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "web/page.h"
#include "web/web_frame.h"

namespace vexlo::web {

// A frame and its clock built from a journal's "start" line: a clock of 0 or more is fixed at
// that second and moves on only when a wait for the next second is over; a negative one is the
// system clock.
class JournalledFrame {
  public:
    JournalledFrame(Page& page, int32_t clockSeconds);
    WebFrame& frame() { return *frame_; }

  private:
    SystemClock systemClock_;
    SimulatedClock fixedClock_;
    std::unique_ptr<WebFrame> frame_;
};

// A record's bytes as an "open" line writes them, and back; false for text no page wrote.
std::string journalText(std::string_view bytes);
bool readJournalText(std::string_view text, std::string& bytes);

// Applies one journal line to the frame; returns false for a line it does not understand.
bool replayLine(WebFrame& frame, const std::string& line);

} // namespace vexlo::web
