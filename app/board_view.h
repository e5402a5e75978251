// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area of the main window. It shows the window's surface, keeps a copy scaled to
// the screen's pixel density, and reports button releases in layout pixels. The keyboard's cell
// cursor is drawn over that picture here and never into the surface, and its keys are reported
// as the button releases they stand for. It knows nothing of the game: the frame decides what a
// release means.

#include <QWidget>
#include <functional>

#include "app/board_cursor.h"
#include "app/board_words.h"
#include "app/scaled_surface.h"
#include "core/pointer.h"
#include "ui/bitmap.h"
#include "ui/layout.h"

namespace vexlo {

class BoardView final : public QWidget {
  public:
    BoardView(const Bitmap& surface, QWidget* parent);

    // A painter changed `rect` of the surface: show it.
    void surfaceChanged(const Rect& rect);

    // Called for every left or right button release, with the point in layout pixels and what
    // made it; Space and Return on the cursor's cell come here as left and right releases on its
    // centre, made by the keyboard.
    std::function<void(Qt::MouseButton, Point, Pointer)> onButtonUp;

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
    // Repaints the cursor's cell, where its frame is drawn or was.
    void updateCursorCell();
    void hideCursor();

    const Bitmap& surface_;
    ScaledSurface picture_;
    BoardCursor cursor_;
    const BoardWords* words_ = nullptr;
};

} // namespace vexlo
