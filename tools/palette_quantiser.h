// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reduces a true-colour picture to a palette of at most 256 colours, deterministically: the same
// pixels give the same palette and indices on every run. Two promises keep the game's masked
// drawing intact: pure black stays pure black, and no other colour ever becomes pure black.
// Colours listed as exact keep their values whenever they occur.

#include <cstdint>
#include <vector>

#include "tools/image_writers.h"

namespace vexlo::tools {

struct Palettised {
    std::vector<Rgb> palette; // sorted ascending
    std::vector<uint8_t> indices;
    // The picture as it will be stored.
    std::vector<Rgb> pixels() const;
};

Palettised quantise(const std::vector<Rgb>& pixels, const std::vector<Rgb>& exactColours,
                    size_t maxColours = 256);

// Maps every pixel to the nearest colour of a palette given in advance (black only for black
// where the palette has it).
Palettised mapToPalette(const std::vector<Rgb>& pixels, const std::vector<Rgb>& palette);

} // namespace vexlo::tools
