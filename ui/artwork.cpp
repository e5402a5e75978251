// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork.h"

#include <stdexcept>
#include <string>

#include "ui/bmp_reader.h"
#include "ui/embedded_files.h"

namespace vexlo {

namespace {

// Turns a numeric resource id into a decoded picture. A fixed table maps the id to an embedded
// file name and the exact size expected; load() looks up the row, fetches the bytes, decodes them
// with readBmp and throws std::runtime_error at the first step that fails. The public loaders are
// thin calls to load(), while artworkFile() stops after the lookup and hands out the undecoded
// bytes.
struct Resource {
    int32_t id;
    const char* file;
    int32_t width;
    int32_t height;
};

// The sizes are requirements that load() checks against the decoded file, so replacing a picture
// with one of another size needs a change here too.
constexpr Resource RESOURCES[] = {
    {IDB_BALLS, "balls.bmp", 253, 42},    {IDB_BOARD, "board.bmp", 330, 412},
    {IDB_DICE, "dice.bmp", 210, 35},      {IDB_DOTS, "dots.bmp", 10, 5},
    {IDB_DOT_MASK, "dot_mask.bmp", 5, 5}, {IDB_BALL_MASK, "ball_mask.bmp", 42, 42},
    {IDB_CROSSES, "crosses.bmp", 10, 5},  {IDB_CROSS_MASK, "cross_mask.bmp", 5, 5},
    {IDB_DIGITS, "digits.bmp", 288, 14},  {IDB_TITLE, "title.bmp", 426, 207},
    {IDB_LOGO, "logo.bmp", 83, 83},       {IDI_VEXLO, "icon.bmp", 32, 32},
};

const Resource* find(int32_t id) {
    for (const Resource& r : RESOURCES) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

Bitmap load(int32_t id) {
    const Resource* resource = find(id);
    // An id without a table row throws here, whereas artworkFile() answers the same case with an
    // empty span.
    if (resource == nullptr) {
        throw std::runtime_error("no bitmap resource " + std::to_string(id));
    }
    const std::span<const uint8_t> bytes = embeddedFile(resource->file);
    if (bytes.empty()) {
        throw std::runtime_error(std::string("the bitmap ") + resource->file +
                                 " is not built into the program");
    }
    std::string error;
    std::optional<Bitmap> image = readBmp(bytes, error);
    if (!image) {
        throw std::runtime_error(std::string("the bitmap ") + resource->file +
                                 " is damaged: " + error);
    }
    // Positions inside the sheets are constants, so a wrong size would shift or clip sprites
    // silently. For example, sprite 4 of the balls spans x 168 to 210, which fits the 253 pixel
    // width.
    if (image->width() != resource->width || image->height() != resource->height) {
        throw std::runtime_error(
            std::string("the bitmap ") + resource->file + " is " + std::to_string(image->width()) +
            " x " + std::to_string(image->height()) + " instead of " +
            std::to_string(resource->width) + " x " + std::to_string(resource->height));
    }
    // Dereferencing the optional gives an lvalue, so without the move the whole pixel buffer would
    // be copied.
    return std::move(*image);
}

} // namespace

Artwork loadArtwork() {
    Artwork art;
    art.boardBitmap = load(IDB_BOARD);
    art.ballsBitmap = load(IDB_BALLS);
    art.ballMaskBitmap = load(IDB_BALL_MASK);
    art.diceBitmap = load(IDB_DICE);
    art.dotMaskBitmap = load(IDB_DOT_MASK);
    art.dotsBitmap = load(IDB_DOTS);
    art.crossesBitmap = load(IDB_CROSSES);
    art.crossMaskBitmap = load(IDB_CROSS_MASK);
    art.digitsBitmap = load(IDB_DIGITS);
    art.titleBitmap = load(IDB_TITLE);
    return art;
}

Bitmap loadLogo() {
    return load(IDB_LOGO);
}

Bitmap loadIcon() {
    return load(IDI_VEXLO);
}

std::span<const uint8_t> artworkFile(int32_t id) {
    const Resource* resource = find(id);
    return resource == nullptr ? std::span<const uint8_t>{} : embeddedFile(resource->file);
}

} // namespace vexlo
