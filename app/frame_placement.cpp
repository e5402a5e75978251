#include "app/frame_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace vexlo {

namespace {

// A window manager may report a passing position while it frames the window, or place the
// window once more itself; a few requests cover that without ever fighting it.
constexpr int32_t MOST_REQUESTS = 3;

} // namespace

FramePlacement::FramePlacement(QWidget* window, QPoint at)
    : QObject(window), window_(window), at_(at) {
    window_->move(at_);
    window_->installEventFilter(this);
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
        }
        place();
        break;
    default:
        break;
    }
    return false;
}

void FramePlacement::place() {
    const QRect frame = window_->frameGeometry();
    if (requests_ >= MOST_REQUESTS || frame == window_->geometry() || frame.topLeft() == at_) {
        return;
    }
    ++requests_;
    // Once the frame is known, moving a window moves its frame's corner.
    window_->move(at_);
}

} // namespace vexlo
