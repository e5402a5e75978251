// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's picture at the resolution of the screen it is on. Each device pixel takes the
// colour of the layout pixel under its centre (nearest neighbour), so at a ratio of 2 every
// layout pixel becomes a sharp 2 x 2 block and the pixel art never blurs.

#include <QImage>

#include "ui/bitmap.h"
#include "ui/layout.h"

namespace vexlo {

class ScaledSurface {
  public:
    // Rebuilds the whole picture from `source` for a device pixel ratio.
    void reset(const Bitmap& source, double ratio);
    // Copies the layout rectangle `changed` of `source` into the picture.
    void update(const Bitmap& source, const Rect& changed);

    // Carries `ratio` as its device pixel ratio, so a painter draws it 1:1 on the device.
    const QImage& image() const { return image_; }
    double ratio() const { return ratio_; }

  private:
    QImage image_;
    double ratio_ = 0.0;
};

} // namespace vexlo
