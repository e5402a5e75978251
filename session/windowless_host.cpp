// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/windowless_host.h"

#include "session/session.h"

namespace vexlo {

// Stands in for a window: flags serve as timers, and boxes and waits call back into the session
// before openBox or startWait returns, so attach must come first. tick notes timer 2's state
// before delivering timer 1, whose handler may stop or restart timer 2.
void WindowlessHost::tick(const std::function<void(int32_t id)>& deliver) {
    const uint64_t starts2 = starts2_;
    const bool running2 = timer2_;
    if (timer1_) {
        deliver(1);
    }
    if (running2 && timer2_ && starts2_ == starts2) {
        deliver(2);
    }
}

void WindowlessHost::startTimer(int32_t id, int32_t) {
    if (id == 1) {
        timer1_ = true;
    } else if (id == 2) {
        timer2_ = true;
        // Counting starts exposes a stop and restart within one tick, which leaves timer2_ true as
        // before.
        ++starts2_;
    }
}

void WindowlessHost::stopTimer(int32_t id) {
    if (id == 1) {
        timer1_ = false;
    } else if (id == 2) {
        timer2_ = false;
    }
}

void WindowlessHost::openBox(int32_t box, BoxKind kind, const std::string& text,
                             const std::string& caption) {
    const bool yes = answer ? answer(kind, text, caption) : false;
    session_->answerBox(box, kind == BoxKind::Question ? yes : true);
}

void WindowlessHost::startWait(int32_t wait, int32_t) {
    session_->waitOver(wait);
}

} // namespace vexlo
