// SPDX-License-Identifier: GPL-3.0-or-later
// The move-time histogram of self-play: exact where the times are short, close where they are
// long, and the same whether the times were counted in one place or merged from several.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/time_histogram.h"

namespace vexlo {
namespace {

// Counts lists of move times into a TimeHistogram and compares its count, median and longest time
// with values worked by hand or taken from the sorted list. The helper adds the times one by one,
// and the second test also merges two part histograms and expects the same answers as from one
// whole. Short times must give the exact median; with long ones the median may be slightly off,
// but the longest time may not.
TimeHistogram histogramOf(const std::vector<int64_t>& times) {
    TimeHistogram histogram;
    for (const int64_t t : times) {
        histogram.add(t);
    }
    return histogram;
}

struct ExactCase {
    const char* name;
    std::vector<int64_t> times;
    int64_t median;
    int64_t max;
};

TEST(TimeHistogram, ShortTimesGiveTheExactMedianAndLongest) {
    const ExactCase cases[] = {
        {"none", {}, 0, 0},
        {"one", {5}, 5, 5},
        {"odd count, unsorted", {3, 1, 2}, 2, 3},
        {"even count: the mean of the middle two", {1, 2, 3, 4}, 2, 4},
        {"the edge of the exact range", {1023, 1000, 7}, 1000, 1023},
        {"a negative time counts as 0", {-5, 0, 4}, 0, 4},
        {"a long longest time is exact", {10, 20, 987654321}, 20, 987654321},
    };
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TimeHistogram histogram = histogramOf(c.times);
        // A negative time still counts as an entry: {-5, 0, 4} must give 3.
        EXPECT_EQ(histogram.count(), static_cast<int64_t>(c.times.size()));
        EXPECT_EQ(histogram.median(), c.median);
        EXPECT_EQ(histogram.max(), c.max);
    }
}

TEST(TimeHistogram, LongTimesAreWithinOnePartInFiveHundredAndMergingChangesNothing) {
    // The seed is fixed, so a failing list of times comes up again on the next run.
    std::mt19937_64 random(20261222);
    for (const int64_t range : {int64_t{3000}, int64_t{200000}, int64_t{50000000}}) {
        SCOPED_TRACE("times up to " + std::to_string(range));
        std::uniform_int_distribution<int64_t> time(0, range);
        std::vector<int64_t> times(2001);
        for (int64_t& t : times) {
            t = time(random);
        }
        TimeHistogram whole = histogramOf(times);
        // Iterators do not convert to int64_t, so the braces build a vector from the range: 700
        // times here and the other 1301 in the merged part.
        TimeHistogram left = histogramOf({times.begin(), times.begin() + 700});
        left.merge(histogramOf({times.begin() + 700, times.end()}));

        std::vector<int64_t> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        // With 2001 times, an odd number, index 1000 is the single middle one and no mean is
        // needed.
        const int64_t exact = sorted[sorted.size() / 2];
        // The division drops its remainder, so an exact median of 1500 allows an error of 1500 /
        // 512 + 1 = 3, and one below 512 still allows 1.
        EXPECT_LE(std::llabs(whole.median() - exact), exact / 512 + 1)
            << whole.median() << " for " << exact;
        EXPECT_EQ(whole.max(), sorted.back());
        EXPECT_EQ(left.median(), whole.median());
        EXPECT_EQ(left.max(), whole.max());
        EXPECT_EQ(left.count(), whole.count());
    }
}

} // namespace
} // namespace vexlo
