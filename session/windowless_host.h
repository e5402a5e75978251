// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host without a window, for programs that play whole games: its timers tick only when told,
// one period at a time, on a clock that moves only when told; every box is answered the moment
// it opens by `answer`, and a wait for the next second is over at once.

#include <cstdint>
#include <functional>
#include <string>

#include "core/clock.h"
#include "session/host.h"

namespace vexlo {

class Session;

class WindowlessHost final : public Host {
  public:
    explicit WindowlessHost(SimulatedClock& clock) : clock_(clock) {}
    // The session the answers and waits go to.
    void attach(Session& session) { session_ = &session; }

    // Called for every box as it opens; returns the answer to a question (a message box is
    // closed whatever it returns). Without it, every question is answered No.
    std::function<bool(BoxKind kind, const std::string& text, const std::string& caption)> answer;

    bool timerRunning(int32_t id) const { return id == 1 ? timer1_ : id == 2 ? timer2_ : false; }
    // Delivers one period: timer 1, then timer 2 if it was running before the period and was
    // not started again during it (a restarted timer first ticks a whole period later, as a
    // window system's does). Each tick goes to `deliver`, which passes it on to the session
    // (and may look at the game around it). The clock is not moved.
    void tick(const std::function<void(int32_t id)>& deliver);

    void startTimer(int32_t id, int32_t periodMs) override;
    void stopTimer(int32_t id) override;
    void openBox(int32_t box, BoxKind kind, const std::string& text,
                 const std::string& caption) override;
    void dropBox(int32_t) override {}
    void startWait(int32_t wait, int32_t ms) override;
    void secondPassed() override { clock_.waitForNextSecond(); }
    void showPicture(const Rect&) override {}
    void openAbout() override {}
    void openHelpTopics() override {}
    // Whole games keep no files.
    void saveGame() override {}
    void openGame() override {}
    bool closeWindow() override { return true; }

  private:
    SimulatedClock& clock_;
    Session* session_ = nullptr;
    bool timer1_ = false;
    bool timer2_ = false;
    uint64_t starts2_ = 0;
};

} // namespace vexlo
