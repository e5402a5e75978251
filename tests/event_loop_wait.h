// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting on Qt's event loop in the window's tests: timers fire and the window system answers
// while the test waits for what it expects.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <functional>

namespace vexlo {

// Runs the event loop until `done` holds, at most `ms`; true if it came to hold.
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

} // namespace vexlo
