// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fixed_window_size.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vexlo {

// Watches the window's resize events and queues one resize back when its size differs from its
// fixed size. The window becomes the QObject parent and so deletes this object.
FixedWindowSize::FixedWindowSize(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

bool FixedWindowSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize && !pending_) {
        const QSize fixed = window_->minimumSize();
        // A window with differing or empty limits is left alone.
        const bool sizeIsFixed = fixed == window_->maximumSize() && !fixed.isEmpty();
        const bool normal = (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized |
                                                       Qt::WindowFullScreen)) == 0;
        if (sizeIsFixed && normal && window_->size() != fixed) {
            // After the event: the window system's own resize has to finish first.
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                // The limit is read again, in case it changed while this call was queued.
                window_->resize(window_->minimumSize());
            });
        }
    }
    return false;
}

} // namespace vexlo
