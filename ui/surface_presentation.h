#pragma once
// The windowed presentation: every drawing operation paints at once onto the window's surface
// (a Bitmap the size of the client area) and reports the rectangle it changed, so the window can
// show the change without redrawing the state. The five window services are forwarded to the
// window.

#include <functional>

#include "core/board.h"
#include "core/game_state.h"
#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/presentation.h"

namespace vexlo {

// The drawing area of the window: it holds the fixed layout, black beyond it.
constexpr int32_t CLIENT_WIDTH = 630;
constexpr int32_t CLIENT_HEIGHT = 423;

class SurfacePresentation final : public Presentation {
public:
    SurfacePresentation(const Artwork& artwork, Bitmap& surface, const GameState& state,
                        const Board& liveBoard, WindowServices& window);

    // Called with every rectangle of the surface a painter has changed.
    void setChangeListener(std::function<void(const Rect&)> listener);
    // Repaints the whole client area from the state alone (no trail).
    void onPaint();
    // ... every Presentation operation is overridden in the implementation.
};

} // namespace vexlo
