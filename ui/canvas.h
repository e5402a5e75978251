// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the painters draw: the window's surface together with the artwork, the three kinds of
// copy they make (plain, black, masked) and the report of every rectangle they change, so the
// window can show each change at once.

#include <cstdint>
#include <functional>

#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/layout.h"

namespace vexlo {

using ChangeListener = std::function<void(const Rect&)>;

class Canvas {
  public:
    Canvas(const Artwork& artwork, Bitmap& surface) : art_(artwork), surface_(surface) {}

    const Artwork& art() const { return art_; }
    const Bitmap& surface() const { return surface_; }
    void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

    // A block of `source` copied onto the surface (SRCCOPY).
    void copy(int32_t dx, int32_t dy, int32_t width, int32_t height, const Bitmap& source,
              int32_t sx, int32_t sy);
    // A block of the surface filled with black (BLACKNESS).
    void black(int32_t dx, int32_t dy, int32_t width, int32_t height);
    // A figure drawn with its black background transparent: the mask by AND, then the image by
    // OR, reported as one change.
    void masked(int32_t dx, int32_t dy, int32_t width, int32_t height, const Bitmap& mask,
                int32_t mx, int32_t my, const Bitmap& image, int32_t ix, int32_t iy);

    // While a Batch lives, the changes are gathered and reported as their bounding rectangle
    // when it ends; a full repaint uses this to report the client area once.
    class Batch {
      public:
        explicit Batch(Canvas& canvas);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Canvas& canvas_;
    };

  private:
    void report(const Rect& changed);

    const Artwork& art_;
    Bitmap& surface_;
    ChangeListener listener_;
    int32_t batchDepth_ = 0;
    Rect batched_{};
};

} // namespace vexlo
