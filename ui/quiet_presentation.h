// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A presentation that draws nothing and passes the window services on: for running whole games
// where no one looks at the board (self-play, replays, measurements), at the speed of the rules
// alone. Every drawing operation is NullPresentation's, which does nothing.

#include <cstdint>
#include <string>
#include <utility>

#include "core/presentation.h"

namespace vexlo {

class QuietPresentation final : public NullPresentation {
  public:
    // The services are held by reference and not owned, so they must outlive this object.
    explicit QuietPresentation(WindowServices& window) : window_(window) {}

    // Id and period pass through unchanged; no record is kept here of which timers run.
    void startTimer(int32_t id, int32_t periodMs) override { window_.startTimer(id, periodMs); }
    void stopTimer(int32_t id) override { window_.stopTimer(id); }
    void showMessage(const std::string& text, Continuation closed) override {
        // The continuation is moved on and never called here, so when the game resumes is up to
        // the window services. The same holds for questions and waits.
        window_.showMessage(text, std::move(closed));
    }
    void askYesNo(const std::string& text, const std::string& caption,
                  AnswerContinuation answered) override {
        window_.askYesNo(text, caption, std::move(answered));
    }
    void waitForNextSecond(Continuation then) override {
        window_.waitForNextSecond(std::move(then));
    }
    // Asked afresh on each call, so a level changed between two calls is seen at once.
    int32_t currentLevel() override { return window_.currentLevel(); }
    void closeWindow() override { window_.closeWindow(); }

  private:
    WindowServices& window_;
};

} // namespace vexlo
