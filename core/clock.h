#pragma once
// The calendar clock that seeds the dice, behind an interface so tests and self-play fix it.

#include <cstdint>

namespace vexlo {

class Clock {
  public:
    virtual ~Clock() = default;
    // Calendar time in whole seconds.
    virtual int32_t now() = 0;
    // Returns once now() has moved past the value it had at the call; the opening roll calls it
    // after a tie instead of spinning until the second changes.
    virtual void waitForNextSecond() = 0;
};

// The real calendar clock; waiting sleeps until the second changes.
class SystemClock final : public Clock {
  public:
    int32_t now() override;
    void waitForNextSecond() override;
};

// A clock that moves only when told to, in milliseconds; waiting jumps to the next second.
class SimulatedClock final : public Clock {
  public:
    explicit SimulatedClock(int32_t startSeconds = 0) : ms_(int64_t{startSeconds} * 1000) {}
    int32_t now() override { return static_cast<int32_t>(ms_ / 1000); }
    void waitForNextSecond() override { ms_ = (ms_ / 1000 + 1) * 1000; }
    void advance(int64_t milliseconds) { ms_ += milliseconds; }
    void set(int32_t seconds) { ms_ = int64_t{seconds} * 1000; }

  private:
    int64_t ms_;
};

} // namespace vexlo
