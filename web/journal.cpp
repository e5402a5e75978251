// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/journal.h"

#include <sstream>

namespace vexlo::web {

JournalledFrame::JournalledFrame(Page& page, int32_t clockSeconds)
    : fixedClock_(clockSeconds >= 0 ? clockSeconds : 0) {
    if (clockSeconds >= 0) {
        frame_ = std::make_unique<WebFrame>(page, fixedClock_,
                                            [this] { fixedClock_.waitForNextSecond(); });
    } else {
        frame_ = std::make_unique<WebFrame>(page, systemClock_);
    }
}

bool replayLine(WebFrame& frame, const std::string& line) {
    std::istringstream in(line);
    std::string event;
    int32_t a = 0;
    int32_t b = 0;
    if (!(in >> event >> a)) {
        return false;
    }
    const bool two = static_cast<bool>(in >> b);
    if (event == "timer") {
        frame.onTimer(a);
    } else if (event == "command") {
        frame.onCommand(a);
    } else if (event == "wait") {
        frame.waitOver(a);
    } else if (event == "left" && two) {
        frame.onLeftButtonUp(a, b);
    } else if (event == "right" && two) {
        frame.onRightButtonUp(a, b);
    } else if (event == "answer" && two) {
        frame.answerBox(a, b != 0);
    } else {
        return false;
    }
    return true;
}

} // namespace vexlo::web
