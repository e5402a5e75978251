// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window that may not be resized at its size. Window managers honour the fixed size
// the window asks for, but with none running any program can resize the window directly, which
// would cut the board off or leave a margin beside it; the window then takes its own size back.

#include <QObject>

class QWidget;

namespace vexlo {

class FixedWindowSize final : public QObject {
  public:
    // Watches `window`, whose minimum and maximum sizes are the same; owned by the window.
    explicit FixedWindowSize(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    bool pending_ = false;
};

} // namespace vexlo
