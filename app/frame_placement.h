// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a top-level window's outer frame, caption and border included, at a point of the screen.
// A window manager frames the window only after it is shown, so until then the frame's size is
// unknown: the window opens with its drawing area at the point, and its frame is moved there as
// soon as the frame is known. With no frame (no window manager, or the offscreen platform) the
// two are the same and nothing moves.

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <cstdint>

class QWidget;

namespace vexlo {

class FramePlacement final : public QObject {
  public:
    // Places `window` (a top-level widget, not yet shown) and follows it; owned by the window.
    FramePlacement(QWidget* window, QPoint at);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();

    QWidget* window_;
    QPoint at_;
    bool watchingHandle_ = false;
    int32_t requests_ = 0;
    QTimer look_;
    int32_t looks_ = 0;
};

} // namespace vexlo
