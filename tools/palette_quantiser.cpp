// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/palette_quantiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace vexlo::tools {

namespace {

// Reduces pixels to a palette and one byte of index per pixel. `quantise` counts the distinct
// colours, sets aside the exact ones and black, and keeps the others unchanged if they fit.
// Otherwise median cut proposes colours for the free places and rounds of averaging refine them.
// The finished palette goes to `mapToPalette`, which assigns the indices through `nearest`. Black
// stays apart because `nearest` pairs it only with itself and `roundedMean` never returns it.
constexpr Rgb BLACK_RGB = 0;

// One distinct colour and its number of pixels, which weights means and errors so that frequent
// colours pull harder.
struct Entry {
    std::array<int32_t, 3> c; // r, g, b
    uint64_t count;
};

std::array<int32_t, 3> channels(Rgb p) {
    return {int32_t((p >> 16) & 0xFF), int32_t((p >> 8) & 0xFF), int32_t(p & 0xFF)};
}
// Each channel must lie in 0 to 255, or it would spill into its neighbour.
Rgb pack(const std::array<int32_t, 3>& c) {
    return (uint32_t(c[0]) << 16) | (uint32_t(c[1]) << 8) | uint32_t(c[2]);
}

// Green counts most, red next, blue least: roughly how strongly the eye tells them apart.
constexpr std::array<int64_t, 3> WEIGHT{3, 4, 2};

// Squared and weighted, without a root, as only comparisons need it. A difference of 10 costs 400
// in green but 200 in blue.
int64_t distance(const std::array<int32_t, 3>& a, const std::array<int32_t, 3>& b) {
    int64_t sum = 0;
    for (int k = 0; k < 3; ++k) {
        const int64_t d = a[k] - b[k];
        sum += WEIGHT[k] * d * d;
    }
    return sum;
}

size_t nearest(Rgb colour, const std::vector<Rgb>& palette) {
    const auto c = channels(colour);
    size_t best = palette.size();
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        // Black is kept for black alone, so sprite backgrounds and figures stay apart.
        if ((palette[i] == BLACK_RGB) != (colour == BLACK_RGB)) {
            continue;
        }
        const int64_t d = distance(c, channels(palette[i]));
        // Equal distances keep the lower index, so the result depends on the palette order.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // Reached when no entry was eligible: an empty palette, a black pixel without a black entry,
    // or another colour when black is the only entry.
    if (best == palette.size()) {
        throw std::invalid_argument("quantise: no palette colour for a pixel");
    }
    return best;
}

struct Box {
    std::vector<Entry> entries;
    double error = 0; // weighted squared distance of the entries to their mean

    // Needs at least one entry, since it divides by the pixel count.
    std::array<double, 3> mean() const {
        std::array<double, 3> sum{};
        uint64_t n = 0;
        for (const Entry& e : entries) {
            for (int k = 0; k < 3; ++k) {
                sum[k] += double(e.c[k]) * double(e.count);
            }
            n += e.count;
        }
        for (double& s : sum) {
            s /= double(n);
        }
        return sum;
    }
    // Must run again whenever `entries` changes, because `medianCut` picks its next box by the
    // stored error.
    void measure() {
        const auto m = mean();
        error = 0;
        for (const Entry& e : entries) {
            for (int k = 0; k < 3; ++k) {
                const double d = double(e.c[k]) - m[k];
                error += double(WEIGHT[k]) * d * d * double(e.count);
            }
        }
    }
};

Rgb roundedMean(const std::array<double, 3>& m) {
    std::array<int32_t, 3> c{};
    for (int k = 0; k < 3; ++k) {
        c[k] = std::clamp(int32_t(std::lround(m[k])), 0, 255);
    }
    Rgb colour = pack(c);
    // A mean of dark non-black colours must not round to the colour reserved for black.
    return colour == BLACK_RGB ? pack({1, 1, 1}) : colour;
}

// Splits the colours into `boxes` groups, always cutting the group with the largest error at the
// weighted median of its widest channel.
std::vector<Rgb> medianCut(std::vector<Entry> colours, size_t boxes) {
    std::vector<Box> all;
    all.push_back(Box{std::move(colours)});
    all.back().measure();
    while (all.size() < boxes) {
        size_t pick = all.size();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].entries.size() > 1 &&
                (pick == all.size() || all[i].error > all[pick].error)) {
                pick = i;
            }
        }
        if (pick == all.size()) {
            break;
        }
        Box& box = all[pick];
        int axis = 0;
        // Starts below zero so that an axis is chosen even if all spreads are 0. Width here means
        // weighted variance, not the distance between extremes.
        double widest = -1;
        const auto m = box.mean();
        for (int k = 0; k < 3; ++k) {
            double spread = 0;
            for (const Entry& e : box.entries) {
                const double d = double(e.c[k]) - m[k];
                spread += double(WEIGHT[k]) * d * d * double(e.count);
            }
            if (spread > widest) {
                widest = spread;
                axis = k;
            }
        }
        // The colours are distinct, so comparing all channels on a tie gives one fixed order, and
        // the cut does not depend on how the library sorts equal elements.
        std::sort(box.entries.begin(), box.entries.end(), [axis](const Entry& a, const Entry& b) {
            if (a.c[axis] != b.c[axis]) {
                return a.c[axis] < b.c[axis];
            }
            return a.c < b.c;
        });
        uint64_t total = 0;
        for (const Entry& e : box.entries) {
            total += e.count;
        }
        uint64_t running = 0;
        size_t cut = 1;
        // Stopping before the last entry keeps `cut` between 1 and size - 1, so neither half is
        // empty. Counts 5, 1, 2 cut after the first entry; counts 1, 1, 6 cut after the second.
        for (size_t i = 0; i + 1 < box.entries.size(); ++i) {
            running += box.entries[i].count;
            cut = i + 1;
            if (running * 2 >= total) {
                break;
            }
        }
        // `box` refers into `all`, so the upper half is copied out and both halves measured before
        // `push_back`, which may move the elements.
        Box upper{std::vector<Entry>(box.entries.begin() + ptrdiff_t(cut), box.entries.end())};
        box.entries.resize(cut);
        box.measure();
        upper.measure();
        all.push_back(std::move(upper));
    }
    std::vector<Rgb> result;
    for (const Box& box : all) {
        result.push_back(roundedMean(box.mean()));
    }
    return result;
}

} // namespace

std::vector<Rgb> Palettised::pixels() const {
    std::vector<Rgb> out;
    out.reserve(indices.size());
    for (uint8_t i : indices) {
        // Each index must be inside `palette`; there is no check here.
        out.push_back(palette[i]);
    }
    return out;
}

Palettised mapToPalette(const std::vector<Rgb>& pixels, const std::vector<Rgb>& palette) {
    Palettised out;
    out.palette = palette;
    // The palette search runs once per distinct colour, however many pixels share it.
    std::map<Rgb, uint8_t> cache;
    out.indices.reserve(pixels.size());
    for (Rgb p : pixels) {
        auto it = cache.find(p);
        if (it == cache.end()) {
            // The index fits its byte only while the palette has at most 256 entries.
            it = cache.emplace(p, uint8_t(nearest(p, palette))).first;
        }
        out.indices.push_back(it->second);
    }
    return out;
}

Palettised quantise(const std::vector<Rgb>& pixels, const std::vector<Rgb>& exactColours,
                    size_t maxColours) {
    // An ordered map hands the colours on in ascending order, which keeps the later steps
    // repeatable.
    std::map<Rgb, uint64_t> histogram;
    for (Rgb p : pixels) {
        ++histogram[p & 0xFFFFFF];
    }
    std::vector<Rgb> fixed;
    for (Rgb c : exactColours) {
        // Exact colours that don't occur take no place in the palette, and repeated ones take only
        // one.
        if (histogram.count(c) != 0 && std::find(fixed.begin(), fixed.end(), c) == fixed.end()) {
            fixed.push_back(c);
        }
    }
    // Black pixels can only map to a black entry, so one is added whenever black occurs. It counts
    // towards the limit checked below.
    if (histogram.count(BLACK_RGB) != 0 &&
        std::find(fixed.begin(), fixed.end(), BLACK_RGB) == fixed.end()) {
        fixed.push_back(BLACK_RGB);
    }
    std::vector<Entry> others;
    for (const auto& [colour, count] : histogram) {
        if (std::find(fixed.begin(), fixed.end(), colour) == fixed.end()) {
            others.push_back(Entry{channels(colour), count});
        }
    }
    if (fixed.size() > maxColours) {
        throw std::invalid_argument("quantise: more exact colours than palette entries");
    }

    // With 10 fixed and 200 other colours and a limit of 256, all 210 are kept as they are. If the
    // fixed colours alone fill the limit, neither branch adds anything and the others go to their
    // nearest fixed colour.
    std::vector<Rgb> palette = fixed;
    if (fixed.size() + others.size() <= maxColours) {
        for (const Entry& e : others) {
            palette.push_back(pack(e.c));
        }
    } else if (maxColours > fixed.size()) {
        std::vector<Rgb> free = medianCut(others, maxColours - fixed.size());
        // A few rounds of moving each free colour to the mean of the colours nearest to it.
        for (int round = 0; round < 6; ++round) {
            // The fixed colours come first, so an index below `fixed.size()` means an exact colour
            // and subtracting that size gives the free one.
            std::vector<Rgb> current = fixed;
            current.insert(current.end(), free.begin(), free.end());
            std::vector<std::array<double, 3>> sums(free.size());
            std::vector<uint64_t> counts(free.size(), 0);
            for (const Entry& e : others) {
                const size_t i = nearest(pack(e.c), current);
                // Colours already served best by an exact entry must not pull a free colour
                // towards them.
                if (i < fixed.size()) {
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    sums[i - fixed.size()][k] += double(e.c[k]) * double(e.count);
                }
                counts[i - fixed.size()] += e.count;
            }
            for (size_t i = 0; i < free.size(); ++i) {
                // A free colour that attracted nothing keeps its value, which also avoids dividing
                // by zero.
                if (counts[i] != 0) {
                    for (double& s : sums[i]) {
                        s /= double(counts[i]);
                    }
                    free[i] = roundedMean(sums[i]);
                }
            }
        }
        palette.insert(palette.end(), free.begin(), free.end());
    }
    // Averaging can make free colours equal to each other or to an exact one. Sorting puts
    // duplicates side by side for `unique`, and it is harmless here because indices are assigned
    // only afterwards.
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return mapToPalette(pixels, palette);
}

} // namespace vexlo::tools
