// SPDX-License-Identifier: GPL-3.0-or-later
// The BMP decoder: the kinds of file it reads, and damaged or truncated data it refuses with a
// message instead of reading past the bytes it was given.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "tests/picture_test_support.h"
#include "ui/bmp_reader.h"

namespace vexlo::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// The low byte goes first, as BMP fields are little-endian. Bits above the lowest 16 of v are
// dropped, and both bytes must already exist in b because nothing grows here.
void put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
// Low half first, then the high half. The damage cases below use this too, to overwrite single
// header fields of a finished file.
void put32(Bytes& b, size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A BMP file written field by field, independent of the decoder and of the artwork generator.
// Pixels are given top row first, as palette indices (bits <= 8) or 0xRRGGBB.
Bytes makeBmp(int32_t width, int32_t height, int32_t bits, const std::vector<Pixel>& palette,
              const std::vector<uint32_t>& pixels, bool topDown = false) {
    // Each stored row is padded to a multiple of four bytes: 3 pixels of 8 bits give (24 + 31) /
    // 32 * 4 = 4, and 3 pixels of 24 bits give 12.
    const uint32_t rowBytes = (uint32_t(width) * uint32_t(bits) + 31) / 32 * 4;
    // The 14-byte file header and the 40-byte image header come first, then four bytes per palette
    // entry, so four colours put the pixels at 70.
    const uint32_t offset = 54 + 4 * uint32_t(palette.size());
    // Everything starts as zero, which leaves the compression field at 30, the row padding and the
    // fourth byte of palette entries and 32-bit pixels at zero without further writes.
    Bytes b(offset + rowBytes * uint32_t(height), 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, uint32_t(b.size()));
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, uint32_t(width));
    // A negative height marks a file whose top row is stored first.
    put32(b, 22, uint32_t(topDown ? -height : height));
    put16(b, 26, 1);
    put16(b, 28, uint32_t(bits));
    put32(b, 34, rowBytes * uint32_t(height));
    put32(b, 46, uint32_t(palette.size()));
    // Entries are stored blue, green, red, so the lowest byte of the colour goes first.
    for (size_t i = 0; i < palette.size(); ++i) {
        b[54 + 4 * i] = uint8_t(palette[i]);
        b[55 + 4 * i] = uint8_t(palette[i] >> 8);
        b[56 + 4 * i] = uint8_t(palette[i] >> 16);
    }
    for (int32_t y = 0; y < height; ++y) {
        // In a bottom-up file the top row is stored last: with height 3, row 0 goes to stored row
        // 2.
        const int32_t stored = topDown ? y : height - 1 - y;
        const size_t row = offset + size_t(rowBytes) * size_t(stored);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t v = pixels[size_t(y) * size_t(width) + size_t(x)];
            if (bits <= 8) {
                const size_t bit = size_t(x) * size_t(bits);
                // The leftmost pixel takes the highest bits of its byte. With 4 bits, x = 0 shifts
                // by 4 and x = 1 by 0; with 1 bit, x = 10 lands in byte 1, shifted by 5. The OR
                // needs the zeroed buffer.
                b[row + bit / 8] |= uint8_t(v << (8 - bits - bit % 8));
            } else {
                const size_t at = row + size_t(x) * size_t(bits / 8);
                b[at] = uint8_t(v);
                b[at + 1] = uint8_t(v >> 8);
                b[at + 2] = uint8_t(v >> 16);
            }
        }
    }
    return b;
}

const std::vector<Pixel> PALETTE = {rgb(0, 0, 0), rgb(255, 24, 24), rgb(49, 49, 231),
                                    rgb(239, 239, 231)};

// A null palette means the values are colours already; otherwise each value is an index that must
// lie inside the palette.
Bitmap expectedOf(int32_t width, int32_t height, const std::vector<uint32_t>& values,
                  const std::vector<Pixel>* palette) {
    Bitmap b(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t v = values[size_t(y) * size_t(width) + size_t(x)];
            b.setPixel(x, y, palette ? (*palette)[v] : v);
        }
    }
    return b;
}

// One readable file; palettised decides whether the pixel values are indices or direct colours.
struct GoodCase {
    const char* name;
    int32_t width, height, bits;
    bool topDown;
    bool palettised;
};

TEST(BmpReader, ReadsEveryUncompressedKindItSupports) {
    const GoodCase cases[] = {
        {"8-bit, rows padded", 3, 2, 8, false, true},    {"8-bit, top-down", 5, 3, 8, true, true},
        {"4-bit, odd width", 5, 3, 4, false, true},      {"1-bit, wide row", 11, 2, 1, false, true},
        {"24-bit, rows padded", 3, 3, 24, false, false}, {"32-bit", 2, 2, 32, false, false},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> values;
        for (int32_t i = 0; i < c.width * c.height; ++i) {
            // Indices run 0, 3, 2, 1 and repeat, or alternate 0 and 1 for one bit. Direct colours
            // step by a different amount in each channel, 0x0A0B0C then 0x0B0E11, so swapped
            // channels or shifted pixels show up.
            values.push_back(c.palettised ? uint32_t(i * 7 % (c.bits == 1 ? 2 : 4))
                                          : uint32_t(i) * 0x10305u + 0x0A0B0Cu);
        }
        const std::vector<Pixel> palette =
            c.bits == 1 ? std::vector<Pixel>{PALETTE[0], PALETTE[3]} : PALETTE;
        const Bytes file =
            makeBmp(c.width, c.height, c.bits, c.palettised ? palette : std::vector<Pixel>{},
                    values, c.topDown);
        std::string error;
        const std::optional<Bitmap> image = readBmp(file, error);
        // This must stop the test on failure, as the image is dereferenced below.
        ASSERT_TRUE(image.has_value()) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(differences(*image, expectedOf(c.width, c.height, values,
                                                 c.palettised ? &palette : nullptr)),
                  "");
    }
}

TEST(BmpReader, AZeroColourCountMeansAFullPalette) {
    // Only entry 200 differs from the rest, so the pixel comes out right only if the palette is
    // read that far and indexed correctly.
    std::vector<Pixel> palette(256, rgb(1, 2, 3));
    palette[200] = rgb(9, 8, 7);
    Bytes file = makeBmp(1, 1, 8, palette, {200});
    // The pixel offset still allows for 256 entries; only the count is cleared, and for 8 bits
    // zero stands for all 256.
    put32(file, 46, 0);
    std::string error;
    const auto image = readBmp(file, error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->pixel(0, 0), rgb(9, 8, 7));
}

// A damage function changes a valid file in place, and the refusal must then mention the given
// fragment.
struct BadCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* message; // a part of the error text
};

TEST(BmpReader, RefusesDamagedDataWithAMessage) {
    // The undamaged file has 78 bytes: palette from 54 to 70, then two rows of 4. So offset 60
    // lies inside the palette, 250 colours would need 1000 bytes, and the byte four from the end
    // is the first pixel of the last stored row.
    const BadCase cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }, "truncated"},
        {"only a file header", [](Bytes& b) { b.resize(14); }, "truncated"},
        {"wrong signature", [](Bytes& b) { b[0] = 'P'; }, "not a BMP"},
        {"declared size beyond the data", [](Bytes& b) { put32(b, 2, uint32_t(b.size() + 1)); },
         "truncated"},
        {"old-style core header", [](Bytes& b) { put32(b, 14, 12); }, "header"},
        {"image header past the end", [](Bytes& b) { put32(b, 14, 4000); }, "truncated"},
        {"zero width", [](Bytes& b) { put32(b, 18, 0); }, "size"},
        {"negative width", [](Bytes& b) { put32(b, 18, uint32_t(-4)); }, "size"},
        {"zero height", [](Bytes& b) { put32(b, 22, 0); }, "size"},
        {"most negative height", [](Bytes& b) { put32(b, 22, 0x80000000u); }, "size"},
        {"huge width", [](Bytes& b) { put32(b, 18, 100000); }, "larger"},
        {"two planes", [](Bytes& b) { put16(b, 26, 2); }, "planes"},
        {"16 bits per pixel", [](Bytes& b) { put16(b, 28, 16); }, "bits per pixel"},
        {"run-length compressed", [](Bytes& b) { put32(b, 30, 1); }, "compression"},
        {"more colours than 8 bits hold", [](Bytes& b) { put32(b, 46, 300); }, "palette"},
        {"palette past the end", [](Bytes& b) { put32(b, 46, 250); }, "palette"},
        {"pixels before the palette ends", [](Bytes& b) { put32(b, 10, 60); }, "overlaps"},
        {"pixel offset past the end", [](Bytes& b) { put32(b, 10, 0xFFFFFFF0u); }, "truncated"},
        {"last pixel row cut short",
         [](Bytes& b) {
             // The lost byte is only padding, so a row counts as complete only with its padding.
             // Clearing the declared size keeps that check from answering first.
             b.pop_back();
             put32(b, 2, 0);
         },
         "truncated"},
        {"colour index outside the palette", [](Bytes& b) { b[b.size() - 4] = 9; }, "palette"},
        {"image larger than the data", [](Bytes& b) { put32(b, 22, 9000); }, "truncated"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // 3 x 2 pixels of 8 bits, 4 palette entries.
        Bytes file = makeBmp(3, 2, 8, PALETTE, {0, 1, 2, 3, 2, 1});
        // The file is built anew for each case, so damage never adds up.
        c.damage(file);
        std::string error;
        EXPECT_FALSE(readBmp(file, error).has_value());
        EXPECT_NE(error.find(c.message), std::string::npos) << "error was: " << error;
    }
}

TEST(BmpReader, EveryTruncationOfARealFileIsRefused) {
    std::ifstream in(std::string(VEXLO_RES_DIR) + "/crosses.bmp", std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened gives an empty vector; without this check the loop below
    // would have nothing to try.
    ASSERT_GT(file.size(), 54u);
    std::string error;
    // The whole file has to be readable, or the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(readBmp(file, error).has_value()) << error;
    for (size_t size = 0; size < file.size(); ++size) {
        // Both with the file size of the header, and with it cleared as some writers leave it,
        // so that the pixel data itself must be found short.
        Bytes cut(file.begin(), file.begin() + ptrdiff_t(size));
        EXPECT_FALSE(readBmp(cut, error).has_value()) << size;
        EXPECT_FALSE(error.empty());
        // The size field fills bytes 2 to 5, so a shorter cut has no room for the write.
        if (size >= 6) {
            put32(cut, 2, 0);
            EXPECT_FALSE(readBmp(cut, error).has_value()) << size;
            EXPECT_NE(error.find("truncated"), std::string::npos) << size << ": " << error;
        }
    }
}

} // namespace
} // namespace vexlo::testing
