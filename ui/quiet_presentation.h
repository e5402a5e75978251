// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A presentation that draws nothing and passes the window services on: for running whole games
// where no one looks at the board (self-play, measurements), at the speed of the rules alone.

#include <cstdint>
#include <string>
#include <utility>

#include "core/presentation.h"

namespace vexlo {

// Painting, erasing and tracing calls end here in empty bodies, while timers, boxes, waits, the
// level and closing go straight to the window services. The object has no state beyond its
// reference to those services. Game code can therefore run unchanged against it, with timing and
// answers decided by the WindowServices it was given.
class QuietPresentation final : public Presentation {
  public:
    // The services are held by reference and not owned, so they must outlive this object.
    explicit QuietPresentation(WindowServices& window) : window_(window) {}

    void paintBoard() override {}
    void paintJammer(int32_t, int32_t) override {}
    void paintHumanRunner(int32_t, int32_t) override {}
    void paintComputerRunner(int32_t, int32_t) override {}
    void paintHumanMovedJammer(int32_t, int32_t) override {}
    void paintComputerMovedJammer(int32_t, int32_t) override {}
    void paintClosedToComputer(int32_t, int32_t) override {}
    void paintClosedToHuman(int32_t, int32_t) override {}
    void paintClosedToComputerOrigin(int32_t, int32_t) override {}
    void paintClosedToHumanOrigin(int32_t, int32_t) override {}
    void eraseCell(int32_t, int32_t) override {}
    void paintHintMark(int32_t, int32_t) override {}
    void eraseHintMark(int32_t, int32_t) override {}
    void clearTitleArea() override {}
    void paintHumanDie(int32_t) override {}
    void paintComputerDie(int32_t) override {}
    void paintOpeningDice(int32_t, int32_t) override {}
    void clearDiceSlots() override {}
    void paintHumanHome() override {}
    void paintComputerHome() override {}
    // This is empty like the painters around it, so a caller gets no fresh race counts from this
    // call.
    void computeRaceCounts() override {}
    void paintRaceCounts() override {}
    void traceHumanJammerMove(int32_t) override {}
    void traceComputerJammerMove(int32_t) override {}
    void traceHumanRunnerMove(int32_t, int32_t, int32_t) override {}
    void traceComputerRunnerMove(int32_t, int32_t, int32_t) override {}
    void eraseRunnerTrail() override {}
    void eraseJammerTrail(int32_t) override {}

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
