// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's tests share: waiting on Qt's event loop (timers fire and the window system
// answers while the test waits for what it expects) and comparing pictures.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <algorithm>
#include <cstdint>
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

// Number of pixels in which two pictures differ (all of them when the sizes differ).
inline int64_t differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return int64_t{std::max(a.width() * a.height(), b.width() * b.height())};
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int64_t count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            count += x.pixel(col, row) != y.pixel(col, row) ? 1 : 0;
        }
    }
    return count;
}

} // namespace vexlo
