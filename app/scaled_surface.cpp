// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scaled_surface.h"

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

// The layout coordinate under the centre of device pixel `device`.
int32_t sourceOf(int32_t device, double ratio, int32_t limit) {
    const auto source = static_cast<int32_t>(std::floor((device + 0.5) / ratio));
    return std::clamp(source, 0, limit - 1);
}

} // namespace

void ScaledSurface::reset(const Bitmap& source, double ratio) {
    ratio_ = ratio > 0.0 ? ratio : 1.0;
    const auto width = static_cast<int32_t>(std::ceil(source.width() * ratio_ - 1e-9));
    const auto height = static_cast<int32_t>(std::ceil(source.height() * ratio_ - 1e-9));
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    update(source, Rect{0, 0, source.width(), source.height()});
}

void ScaledSurface::update(const Bitmap& source, const Rect& changed) {
    if (image_.isNull() || source.empty()) {
        return;
    }
    const Rect r{std::max(changed.left, 0), std::max(changed.top, 0),
                 std::min(changed.right, source.width()),
                 std::min(changed.bottom, source.height())};
    if (r.empty()) {
        return;
    }
    // Every device pixel that overlaps the rectangle is resampled; a pixel on its border may
    // sample a neighbour outside it, which is the current colour all the same.
    const int32_t left = std::max(0, static_cast<int32_t>(std::floor(r.left * ratio_)));
    const int32_t top = std::max(0, static_cast<int32_t>(std::floor(r.top * ratio_)));
    const int32_t right =
        std::min(image_.width(), static_cast<int32_t>(std::ceil(r.right * ratio_)));
    const int32_t bottom =
        std::min(image_.height(), static_cast<int32_t>(std::ceil(r.bottom * ratio_)));
    for (int32_t dy = top; dy < bottom; ++dy) {
        const int32_t sy = sourceOf(dy, ratio_, source.height());
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(dy));
        for (int32_t dx = left; dx < right; ++dx) {
            line[dx] = 0xff000000u | source.pixel(sourceOf(dx, ratio_, source.width()), sy);
        }
    }
}

} // namespace vexlo
