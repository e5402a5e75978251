// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the BMP reader: it must either decode an image of the size it claims
// or refuse with a message, and never read outside the data.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "ui/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto image = vexlo::readBmp(std::span<const uint8_t>(data, size), error);
    if (image) {
        if (image->width() <= 0 || image->height() <= 0 || image->width() > vexlo::BMP_MAX_SIDE ||
            image->height() > vexlo::BMP_MAX_SIDE) {
            std::abort();
        }
        // Touch the corners so a wrongly sized buffer shows up under the sanitizer.
        volatile vexlo::Pixel sink = image->pixel(0, 0);
        sink = image->pixel(image->width() - 1, image->height() - 1);
        (void)sink;
    } else if (error.empty()) {
        std::abort(); // a refusal must say why
    }
    return 0;
}
