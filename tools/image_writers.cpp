#include "tools/image_writers.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace vexlo::tools {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void put32be(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(v >> shift));
    }
}

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

void pngChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    put32be(out, uint32_t(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32be(out, crc32(typed.data(), typed.size()));
}

} // namespace

std::vector<uint8_t> encodeBmp(int32_t width, int32_t height, int32_t bitsPerPixel,
                               const std::vector<Rgb>& palette,
                               const std::vector<uint8_t>& indices) {
    if ((bitsPerPixel != 4 && bitsPerPixel != 8) || width <= 0 || height <= 0 || palette.empty() ||
        palette.size() > (size_t{1} << bitsPerPixel) ||
        indices.size() != size_t(width) * size_t(height)) {
        throw std::invalid_argument("encodeBmp: inconsistent image");
    }
    const uint32_t rowBytes = (uint32_t(width) * uint32_t(bitsPerPixel) + 31) / 32 * 4;
    const uint32_t pixelBytes = rowBytes * uint32_t(height);
    const uint32_t offset = 14 + 40 + 4 * uint32_t(palette.size());
    std::vector<uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + pixelBytes);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, uint32_t(width));
    put32(out, uint32_t(height)); // bottom-up rows
    put16(out, 1);
    put16(out, uint32_t(bitsPerPixel));
    put32(out, 0); // uncompressed
    put32(out, pixelBytes);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, uint32_t(palette.size()));
    put32(out, 0);
    for (Rgb colour : palette) {
        out.push_back(uint8_t(colour));
        out.push_back(uint8_t(colour >> 8));
        out.push_back(uint8_t(colour >> 16));
        out.push_back(0);
    }
    for (int32_t row = height - 1; row >= 0; --row) {
        std::vector<uint8_t> line(rowBytes, 0);
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t index = indices[size_t(row) * size_t(width) + size_t(x)];
            if (index >= palette.size()) {
                throw std::invalid_argument("encodeBmp: index outside the palette");
            }
            if (bitsPerPixel == 8) {
                line[size_t(x)] = index;
            } else {
                line[size_t(x) / 2] |= uint8_t(x % 2 == 0 ? index << 4 : index);
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

std::vector<uint8_t> encodePng(int32_t width, int32_t height, const std::vector<Rgb>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) {
        throw std::invalid_argument("encodePng: inconsistent image");
    }
    std::vector<uint8_t> raw;
    raw.reserve(size_t(height) * (1 + 3 * size_t(width)));
    for (int32_t y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        for (int32_t x = 0; x < width; ++x) {
            const Rgb p = pixels[size_t(y) * size_t(width) + size_t(x)];
            raw.push_back(uint8_t(p >> 16));
            raw.push_back(uint8_t(p >> 8));
            raw.push_back(uint8_t(p));
        }
    }
    std::vector<uint8_t> zlib{0x78, 0x01};
    size_t at = 0;
    do {
        const size_t block = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + block == raw.size();
        zlib.push_back(last ? 1 : 0);
        put16(zlib, uint32_t(block));
        put16(zlib, uint32_t(~block & 0xFFFF));
        zlib.insert(zlib.end(), raw.begin() + ptrdiff_t(at), raw.begin() + ptrdiff_t(at + block));
        at += block;
    } while (at < raw.size());
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32be(zlib, (b << 16) | a);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32be(header, uint32_t(width));
    put32be(header, uint32_t(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    pngChunk(out, "IHDR", header);
    pngChunk(out, "IDAT", zlib);
    pngChunk(out, "IEND", {});
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace vexlo::tools
