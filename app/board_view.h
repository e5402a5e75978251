// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area of the main window. It shows the window's surface, keeps a copy scaled to
// the screen's pixel density, and reports button presses and releases in layout pixels and the
// board's keys. The session's keyboard cursor is drawn over that picture here, with the frame
// the cursor gives, and never into the surface. It knows nothing of the game: the frame decides
// what a release or a key means.

#include <QWidget>
#include <functional>

#include "app/board_words.h"
#include "app/scaled_surface.h"
#include "core/pointer.h"
#include "session/board_cursor.h"
#include "ui/bitmap.h"
#include "ui/layout.h"

namespace vexlo {

class BoardView final : public QWidget {
  public:
    BoardView(const Bitmap& surface, const BoardCursor& cursor, QWidget* parent);

    // A painter changed `rect` of the surface: show it.
    void surfaceChanged(const Rect& rect);
    // The cursor was shown, hidden or moved (or met the board's edge): draws its frame where it
    // is now, and the picture again where it was, and tells a screen reader where it is.
    void cursorChanged();

    // Called for every button pressed on the board; then for every left or right button
    // release, with the point in layout pixels and what made it; and for the arrows, Space and
    // Return, with whether the key is held down.
    std::function<void()> onButtonDown;
    std::function<void(Qt::MouseButton, Point, Pointer)> onButtonUp;
    std::function<void(BoardKey, bool repeated)> onKey;

    const ScaledSurface& picture() const { return picture_; }
    const BoardCursor& cursor() const { return cursor_; }

    // What the board says to a screen reader (app/board_accessible.h); nullptr says nothing.
    void setWords(const BoardWords* words) { words_ = words; }
    const BoardWords* words() const { return words_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // Rebuilds the scaled picture when the widget has moved to a screen of another density.
    void followPixelRatio();
    const Bitmap& surface_;
    ScaledSurface picture_;
    const BoardCursor& cursor_;
    // Where the cursor's frame was last drawn, to draw the picture there again.
    Rect drawnCursor_{};
    const BoardWords* words_ = nullptr;
};

} // namespace vexlo
