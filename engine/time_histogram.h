// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Move times of a self-play run, in microseconds, counted in a fixed number of buckets so a run
// of any length keeps the same memory. Times below 1024 µs each have a bucket of their own and
// are exact; longer ones share buckets 1/512 of their size wide (a 5 ms move is known to within
// 10 µs), up to about 12 days. The longest time is kept exactly.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace vexlo {

class TimeHistogram {
  public:
    // Exact below 2^EXACT_BITS; above, 2^(EXACT_BITS - 1) buckets between successive powers of 2.
    static constexpr int32_t EXACT_BITS = 10;
    static constexpr int32_t MAX_BITS = 40;

    void add(int64_t micros) {
        const uint64_t value = static_cast<uint64_t>(std::clamp<int64_t>(micros, 0, LARGEST));
        ++counts_[bucketOf(value)];
        ++count_;
        max_ = std::max(max_, static_cast<int64_t>(value));
    }

    void merge(const TimeHistogram& other) {
        for (size_t i = 0; i < BUCKETS; ++i) {
            counts_[i] += other.counts_[i];
        }
        count_ += other.count_;
        max_ = std::max(max_, other.max_);
    }

    int64_t count() const { return count_; }
    // The longest time, 0 for none.
    int64_t max() const { return max_; }
    // The middle time, or the mean of the two middle ones for an even count; 0 for none.
    int64_t median() const {
        if (count_ == 0) {
            return 0;
        }
        const int64_t upper = count_ / 2; // 0-based rank of the upper middle time
        return count_ % 2 == 1 ? valueAtRank(upper)
                               : (valueAtRank(upper - 1) + valueAtRank(upper)) / 2;
    }

  private:
    static constexpr int64_t LARGEST = (int64_t{1} << MAX_BITS) - 1;
    static constexpr uint64_t EXACT = uint64_t{1} << EXACT_BITS;
    static constexpr uint64_t HALF = EXACT / 2;
    static constexpr size_t BUCKETS = EXACT + (MAX_BITS - EXACT_BITS) * HALF;

    // Below EXACT the value itself; above, the value's top EXACT_BITS bits select one of the
    // HALF buckets of its power of 2.
    static size_t bucketOf(uint64_t value) {
        if (value < EXACT) {
            return static_cast<size_t>(value);
        }
        const int32_t shift = static_cast<int32_t>(std::bit_width(value)) - EXACT_BITS;
        return static_cast<size_t>(EXACT + static_cast<uint64_t>(shift - 1) * HALF +
                                   ((value >> shift) - HALF));
    }

    // The middle of the bucket's range (the value itself for an exact one), never above max_.
    int64_t representative(size_t bucket) const {
        if (bucket < EXACT) {
            return static_cast<int64_t>(bucket);
        }
        const uint64_t above = bucket - EXACT;
        const int32_t shift = static_cast<int32_t>(above / HALF) + 1;
        const uint64_t low = (HALF + above % HALF) << shift;
        const uint64_t middle = low + ((uint64_t{1} << shift) - 1) / 2;
        return std::min(static_cast<int64_t>(middle), max_);
    }

    int64_t valueAtRank(int64_t rank) const {
        int64_t seen = 0;
        for (size_t i = 0; i < BUCKETS; ++i) {
            seen += counts_[i];
            if (seen > rank) {
                return representative(i);
            }
        }
        return max_;
    }

    std::array<int64_t, BUCKETS> counts_{};
    int64_t count_ = 0;
    int64_t max_ = 0;
};

} // namespace vexlo
