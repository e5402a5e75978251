#pragma once
// The drawing area of the main window. It shows the window's surface, keeps a copy scaled to
// the screen's pixel density, and reports button releases in layout pixels. It knows nothing of
// the game: the frame decides what a release means.

#include <QWidget>
#include <functional>

#include "app/scaled_surface.h"
#include "ui/bitmap.h"
#include "ui/layout.h"

namespace vexlo {

class BoardView final : public QWidget {
  public:
    BoardView(const Bitmap& surface, QWidget* parent);

    // A painter changed `rect` of the surface: show it.
    void surfaceChanged(const Rect& rect);

    // Called for every left or right button release, with the point in layout pixels.
    std::function<void(Qt::MouseButton, Point)> onButtonUp;

    const ScaledSurface& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Rebuilds the scaled picture when the widget has moved to a screen of another density.
    void followPixelRatio();

    const Bitmap& surface_;
    ScaledSurface picture_;
};

} // namespace vexlo
