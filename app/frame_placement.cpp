// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_placement.h"

#include <QEvent>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vexlo {

namespace {

// A window manager may report a passing position while it frames the window, or place the
// window once more itself; a few requests cover that without ever fighting it.
constexpr int32_t MOST_REQUESTS = 3;
// Qt learns the frame's size from a property the window manager sets, which comes with no event
// of its own, so the frame is also looked at a while after the window is shown.
constexpr int32_t LOOK_EVERY_MS = 25;
constexpr int32_t LOOKS = 80;

} // namespace

FramePlacement::FramePlacement(QWidget* window, QPoint at)
    : QObject(window), window_(window), at_(at) {
    window_->move(at_);
    window_->installEventFilter(this);
    look_.setInterval(LOOK_EVERY_MS);
    connect(&look_, &QTimer::timeout, this, [this] {
        place();
        if (++looks_ >= LOOKS) {
            look_.stop();
        }
    });
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Expose:
        // The native window exists from the first show on; its exposure follows the framing.
        if (!watchingHandle_ && watched == window_ && window_->windowHandle() != nullptr) {
            watchingHandle_ = true;
            window_->windowHandle()->installEventFilter(this);
            look_.start();
        }
        place();
        break;
    default:
        break;
    }
    return false;
}

void FramePlacement::place() {
    // The native window's margins are read afresh from the window manager's property; the
    // widget's own copy of them may lag behind.
    QWindow* native = window_->windowHandle();
    if (native == nullptr) {
        return;
    }
    const QMargins margins = native->frameMargins();
    const QPoint inset(margins.left(), margins.top());
    const bool framed = !margins.isNull();
    if (framed && native->position() - inset == at_) {
        look_.stop();
        return;
    }
    if (requests_ >= MOST_REQUESTS || !framed) {
        return;
    }
    ++requests_;
    native->setPosition(at_ + inset);
}

} // namespace vexlo
