// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/image_writers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace vexlo::tools {

namespace {

// Builds complete BMP and PNG files in memory as byte vectors and writes such vectors to disk. The
// BMP path lays out headers, palette and padded rows directly. The PNG path unpacks pixels into
// samples, filters each row, compresses the result with a match search feeding a bit writer, and
// wraps it in checksummed chunks. The helpers append to a vector passed by reference, so the order
// of calls is the order of bytes in the file. The public encoders check the dimensions first, and
// the helpers rely on that.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// PNG lengths and checksums and the zlib checksum are big-endian, unlike the BMP fields:
// 0x00000102 becomes 00 00 01 02 here but 02 01 00 00 through `put32`.
void put32be(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(uint8_t(v >> shift));
    }
}

// The inversions on entry and exit cancel between calls, so passing an earlier result as `crc`
// continues that checksum over further data.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // Each table entry is the effect of shifting eight bits through the reflected
            // polynomial, so the loop below can take a whole byte per step.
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
    // The length field counts the body alone, but the checksum covers type and body, so the two
    // are joined before it is computed. Exactly four characters are taken, leaving out the
    // terminator of a string literal.
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32be(out, crc32(typed.data(), typed.size()));
}

// --- PNG: filtered rows, deflated with the fixed Huffman code ---------------------------------

// Writes bits from the least significant end, as deflate packs them.
class BitWriter {
  public:
    // Only a reference is kept, so the vector must outlive the writer.
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void bits(uint32_t value, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            bit((value >> i) & 1);
        }
    }
    // Huffman codes go most significant bit first.
    void code(uint32_t value, int32_t length) {
        for (int32_t i = length - 1; i >= 0; --i) {
            bit((value >> i) & 1);
        }
    }
    // Any unused high bits of the last byte go out as zeros. On a byte boundary this does nothing.
    // Without a final call, up to seven pending bits would be lost.
    void flush() {
        if (used_ > 0) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }

  private:
    // `b` must be 0 or 1. The first bit lands in bit 0: the block header 1, then 1 in two bits,
    // leaves `current_` at 3 and `used_` at 3.
    void bit(uint32_t b) {
        current_ = uint8_t(current_ | (b << used_));
        if (++used_ == 8) {
            flush();
        }
    }
    std::vector<uint8_t>& out_;
    uint8_t current_ = 0;
    // Between calls this stays in 0 to 7, and the bits of `current_` from this position up are
    // zero, which the OR in `bit` depends on.
    int32_t used_ = 0;
};

// The fixed code of deflate, with 7 to 9 bits by symbol range. Literal 65 is sent as 0x71 in 8
// bits, the end marker 256 as seven zeros, and length symbol 285 as 0xC5 in 8 bits.
void literalOrLength(BitWriter& w, uint32_t symbol) {
    if (symbol < 144) {
        w.code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        w.code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        w.code(symbol - 256, 7);
    } else {
        w.code(0xC0 + symbol - 280, 8);
    }
}

// Smallest length for each symbol from 257 up; `LENGTH_EXTRA` says how many bits carry the
// remainder. Length 258 has its own symbol without extra bits, and the search from the top in
// `match` finds it before 227.
constexpr std::array<uint16_t, 29> LENGTH_BASE = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The last code reaches 24577 plus 13 extra bits, 32768 in all, which is exactly the window of
// `deflateFixed`.
constexpr std::array<uint16_t, 30> DISTANCE_BASE = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DISTANCE_EXTRA = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                    4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                    9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768; smaller values would run off the front
// of the tables. Length 20 at distance 100 gives symbol 269 with 1 in two extra bits, then
// distance code 13 with 3 in five extra bits.
void match(BitWriter& w, uint32_t length, uint32_t distance) {
    size_t l = LENGTH_BASE.size() - 1;
    while (LENGTH_BASE[l] > length) {
        --l;
    }
    literalOrLength(w, uint32_t(257 + l));
    w.bits(length - LENGTH_BASE[l], LENGTH_EXTRA[l]);
    size_t d = DISTANCE_BASE.size() - 1;
    while (DISTANCE_BASE[d] > distance) {
        --d;
    }
    // Distance codes all have five bits but still go most significant bit first, while the extra
    // bits after them go least significant first.
    w.code(uint32_t(d), 5);
    w.bits(distance - DISTANCE_BASE[d], DISTANCE_EXTRA[d]);
}

// One final block with the fixed code and greedy matches found through hash chains; the same
// input always gives the same bytes, whatever the zlib of the machine.
std::vector<uint8_t> deflateFixed(const std::vector<uint8_t>& data) {
    constexpr uint32_t WINDOW = 32768;
    constexpr uint32_t MIN_MATCH = 3;
    constexpr uint32_t MAX_MATCH = 258;
    constexpr int32_t MAX_CHAIN = 128;
    constexpr uint32_t HASH_SIZE = 1u << 15;
    constexpr uint32_t NONE = UINT32_MAX;
    // `head` holds the latest position for each hash and `previous` links a position to the one
    // before it with the same hash, so a chain runs from the nearest candidate to the farthest.
    std::vector<uint32_t> head(HASH_SIZE, NONE);
    std::vector<uint32_t> previous(data.size(), NONE);
    // Reads three bytes, so callers must first check that they exist. Different triples can share
    // a hash, which is why candidates are still compared byte by byte.
    const auto hashAt = [&](size_t i) {
        return ((uint32_t(data[i]) << 10) ^ (uint32_t(data[i + 1]) << 5) ^ data[i + 2]) &
               (HASH_SIZE - 1);
    };
    const auto insert = [&](size_t i) {
        if (i + MIN_MATCH <= data.size()) {
            const uint32_t h = hashAt(i);
            previous[i] = head[h];
            head[h] = uint32_t(i);
        }
    };

    std::vector<uint8_t> out;
    BitWriter w(out);
    w.bits(1, 1); // final block
    w.bits(1, 2); // fixed Huffman code
    size_t i = 0;
    while (i < data.size()) {
        uint32_t bestLength = 0;
        uint32_t bestDistance = 0;
        if (i + MIN_MATCH <= data.size()) {
            const uint32_t limit = uint32_t(std::min<size_t>(MAX_MATCH, data.size() - i));
            uint32_t candidate = head[hashAt(i)];
            for (int32_t chain = 0; candidate != NONE && chain < MAX_CHAIN; ++chain) {
                // Positions only fall along a chain, so once one is too far back, all later ones
                // are too.
                if (i - candidate > WINDOW) {
                    break;
                }
                uint32_t length = 0;
                // The candidate may run past `i` into the bytes being matched, which deflate
                // allows. Ten equal bytes become one literal and a match of length 9 at distance
                // 1.
                while (length < limit && data[candidate + length] == data[i + length]) {
                    ++length;
                }
                // On equal lengths the earlier find stays; it is nearer and never needs more
                // distance bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = uint32_t(i - candidate);
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[candidate];
            }
        }
        if (bestLength >= MIN_MATCH) {
            match(w, bestLength, bestDistance);
            // Positions inside the match are entered as well, so later matches can start there.
            // This must follow the search, or a position would find itself at distance 0.
            for (uint32_t k = 0; k < bestLength; ++k) {
                insert(i + k);
            }
            i += bestLength;
        } else {
            literalOrLength(w, data[i]);
            insert(i);
            ++i;
        }
    }
    literalOrLength(w, 256);
    w.flush();
    return out;
}

// Returns the neighbour closest to left + up - corner, with ties going to left, then up. A decoder
// repeats this choice, so the order of the tests matters. For 10, 20 and 12 the estimate is 18 and
// the result 20.
uint8_t paeth(int32_t a, int32_t b, int32_t c) {
    const int32_t p = a + b - c;
    const int32_t pa = std::abs(p - a);
    const int32_t pb = std::abs(p - b);
    const int32_t pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Each row with the filter whose output has the smallest sum of magnitudes, the usual heuristic.
std::vector<uint8_t> filteredRows(int32_t width, int32_t height, int32_t channels,
                                  const std::vector<uint8_t>& samples) {
    const size_t stride = size_t(width) * size_t(channels);
    const size_t bpp = size_t(channels);
    std::vector<uint8_t> out;
    out.reserve(size_t(height) * (stride + 1));
    std::vector<uint8_t> candidate(stride);
    std::vector<uint8_t> best(stride);
    for (size_t y = 0; y < size_t(height); ++y) {
        const uint8_t* row = samples.data() + y * stride;
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        // The highest possible start lets filter 0 always be taken, so `best` belongs to this row.
        uint64_t bestCost = UINT64_MAX;
        uint8_t bestFilter = 0;
        for (uint8_t filter = 0; filter < 5; ++filter) {
            uint64_t cost = 0;
            for (size_t x = 0; x < stride; ++x) {
                // Predictions come from the unfiltered samples, one whole pixel back for `a` and
                // `c`. Neighbours outside the picture count as 0.
                const int32_t a = x >= bpp ? row[x - bpp] : 0;
                const int32_t b = up != nullptr ? up[x] : 0;
                const int32_t c = up != nullptr && x >= bpp ? up[x - bpp] : 0;
                int32_t predicted = 0;
                switch (filter) {
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = paeth(a, b, c);
                    break;
                default:
                    break;
                }
                // The difference wraps modulo 256, and a decoder's addition undoes it. Sample 3
                // with prediction 5 gives 254, which costs 2 because it is read as -2.
                candidate[x] = uint8_t(row[x] - predicted);
                cost += uint64_t(std::abs(int32_t(int8_t(candidate[x]))));
            }
            if (cost < bestCost) {
                bestCost = cost;
                bestFilter = filter;
                // The swap leaves an old row in `candidate`, which the next filter overwrites
                // completely.
                best.swap(candidate);
            }
        }
        out.push_back(bestFilter);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

std::vector<uint8_t> pngFile(int32_t width, int32_t height, int32_t channels,
                             const std::vector<uint8_t>& samples) {
    const std::vector<uint8_t> raw = filteredRows(width, height, channels, samples);
    // The zlib header announces deflate with a 32 KiB window, in step with `WINDOW`.
    std::vector<uint8_t> zlib{0x78, 0x01};
    const std::vector<uint8_t> deflated = deflateFixed(raw);
    zlib.insert(zlib.end(), deflated.begin(), deflated.end());
    // Adler-32 is taken over the filtered rows before compression. A single byte 5 would give a =
    // 6 and b = 6, stored as 00 06 00 06.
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
    // Eight bits per sample, colour type 6 with alpha or 2 without, then the standard compression
    // and filter methods and no interlacing.
    header.insert(header.end(), {8, uint8_t(channels == 4 ? 6 : 2), 0, 0, 0});
    pngChunk(out, "IHDR", header);
    pngChunk(out, "IDAT", zlib);
    pngChunk(out, "IEND", {});
    return out;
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
    // Rows are padded to whole groups of four bytes: 5 pixels of 4 bits are 20 bits and take 4
    // bytes.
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
        // The stored order is blue, green, red and a zero byte.
        out.push_back(uint8_t(colour));
        out.push_back(uint8_t(colour >> 8));
        out.push_back(uint8_t(colour >> 16));
        out.push_back(0);
    }
    // A positive height in the header means the last row comes first.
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
                // The left pixel takes the high half of the byte, so indices 3 and 10 give 0x3A.
                // With at most 16 colours the index fits its half.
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
    std::vector<uint8_t> samples;
    samples.reserve(3 * pixels.size());
    for (const Rgb p : pixels) {
        samples.insert(samples.end(), {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)});
    }
    return pngFile(width, height, 3, samples);
}

std::vector<uint8_t> encodePngWithAlpha(int32_t width, int32_t height,
                                        const std::vector<Argb>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) {
        throw std::invalid_argument("encodePngWithAlpha: inconsistent image");
    }
    std::vector<uint8_t> samples;
    samples.reserve(4 * pixels.size());
    for (const Argb p : pixels) {
        // Alpha moves from the top byte of the pixel to the last of the four samples.
        samples.insert(samples.end(),
                       {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)});
    }
    return pngFile(width, height, 4, samples);
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps newline bytes unchanged. If opening fails, the write does nothing and the
    // stream state yields false.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace vexlo::tools
