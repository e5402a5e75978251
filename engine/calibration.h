// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far the Master level's chances can be trusted: Master plays itself in a fair match
// (engine/match.h: seats alternated, fair dice), and every chance it would show the side to move
// is set beside whether that side went on to win. The chances are grouped in equal bins, tenths
// unless told (0..0.1, ..., 0.9..1, a chance of exactly 1 in the last); a bin is well
// calibrated when its mean chance is about the share of its positions that were won. Finer bins
// serve the fit of the calibration's knots.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexlo {

constexpr int32_t CALIBRATION_TENTHS = 10;
constexpr int32_t MAX_CALIBRATION_BINS = 100;

// The bin a chance falls in among `bins` equal ones, 0..bins-1.
int32_t binOfChance(float chance, int32_t bins);

struct CalibrationBin {
    int64_t count = 0;
    double chanceSum = 0.0;
    int64_t wins = 0;
    double predicted() const { return count > 0 ? chanceSum / double(count) : 0.0; }
    double observed() const { return count > 0 ? double(wins) / double(count) : 0.0; }
    // Observed less predicted: above 0 the chances were too low.
    double gap() const { return observed() - predicted(); }
};

struct CalibrationTable {
    explicit CalibrationTable(int32_t count = CALIBRATION_TENTHS)
        : bins(static_cast<size_t>(count)) {}
    std::vector<CalibrationBin> bins;
    void add(float chance, bool won);
    // The largest gap of a bin that holds any chance, either way.
    double largestGap() const;
};

// The chances a player is shown, each as the network gives it and as shownWinChance shows it.
enum class ShownChance : int32_t {
    // The chance of the side to move before its die (chanceBeforeDie; the analysis's `before`).
    Before = 0,
    // The expected chance of the move Master chooses (its `bestChance`, and what `candidates
    // master` lists first).
    Chosen,
};
constexpr int32_t SHOWN_CHANCES = 2;

struct CalibrationOptions {
    int32_t games = 2;
    uint64_t seed = 1;
    int32_t bins = CALIBRATION_TENTHS;
    // 0: one per core; the results do not depend on it.
    int32_t threads = 0;
};

struct CalibrationResult {
    int32_t games = 0;
    int32_t unfinished = 0; // their chances are left out
    std::array<CalibrationTable, SHOWN_CHANCES> network;
    std::array<CalibrationTable, SHOWN_CHANCES> shown;
    // Empty, or the first fault of the match (engine/match.h).
    std::string fault;
};

CalibrationResult runCalibration(const CalibrationOptions& options);

} // namespace vexlo
