// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar clock that seeds the dice, behind an interface so tests and self-play fix it.

#include <cstdint>

namespace vexlo {

class Clock {
  public:
    virtual ~Clock() = default;
    // Calendar time in whole seconds.
    virtual int32_t now() = 0;
    // How long until now() moves on, in milliseconds (1..1000); a frontend schedules the wait
    // after a tied opening roll with it.
    virtual int32_t millisecondsToNextSecond() = 0;
};

// The real calendar clock.
class SystemClock final : public Clock {
  public:
    int32_t now() override;
    int32_t millisecondsToNextSecond() override;
};

// A clock that moves only when told to, in milliseconds.
class SimulatedClock final : public Clock {
  public:
    explicit SimulatedClock(int32_t startSeconds = 0) : ms_(int64_t{startSeconds} * 1000) {}
    int32_t now() override { return static_cast<int32_t>(ms_ / 1000); }
    int32_t millisecondsToNextSecond() override { return static_cast<int32_t>(1000 - ms_ % 1000); }
    // Jumps to the start of the next second: what a wait for it does on this clock.
    void waitForNextSecond() { ms_ = (ms_ / 1000 + 1) * 1000; }
    void advance(int64_t milliseconds) { ms_ += milliseconds; }
    void set(int32_t seconds) { ms_ = int64_t{seconds} * 1000; }

  private:
    int64_t ms_;
};

} // namespace vexlo
