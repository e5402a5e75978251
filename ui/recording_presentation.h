// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windowless presentation: it records every call in order as one line of text, runs the two
// timers only when told to tick, and answers the Yes/No boxes from a queue that its user fills.
// Tests, the command-line engine and the fuzzers drive the game through it.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/presentation.h"

namespace vexlo {

class RecordingPresentation : public Presentation {
  public:
    // Every call, e.g. "paintJammer 2 9", "showMessage Not a legal jammer move!".
    std::vector<std::string> calls;
    bool recording = true;

    // Answers for askYesNo, used front first and delivered at once, as a modal box does. When
    // the queue is empty the answerer is asked; when there is none either, the question is held
    // if holdQuestions is set (see below) and otherwise askYesNo throws, so a test that forgot
    // an answer fails loudly.
    std::deque<bool> answers;
    std::function<bool(const std::string& text, const std::string& caption)> answerer;
    // Called for every showMessage after it is recorded (tests may deliver ticks meanwhile).
    std::function<void(const std::string& text)> onMessage;
    // Called by waitForNextSecond before it continues; the owner moves its clock on here. A wait
    // with neither this nor holdWaits set throws.
    std::function<void()> passSecond;

    // Boxes and waits held open instead of answered at once, for a test that answers them late
    // and in any order, as a browser's do.
    bool holdQuestions = false;
    bool holdMessages = false;
    bool holdWaits = false;
    struct Held {
        std::string text; // the box's text, or "" for a wait
        std::string caption;
        AnswerContinuation answered; // a question's; otherwise `closed`
        Continuation closed;
    };
    std::vector<Held> held;
    // Answers held box or wait number `index` (counted in held), removing it first.
    void answer(size_t index, bool yes = true);

    // Times closeWindow was called.
    int32_t closeRequests = 0;

    int32_t level = ID_LEVEL_ADVANCED;

    bool timerRunning(int32_t id) const { return id == 1 ? timer1_ : id == 2 ? timer2_ : false; }
    // Delivers one period: timer 1 then timer 2, each if it is running and was not started during
    // this period.
    void tick(const std::function<void(int32_t)>& onTimer);

    void clear() { calls.clear(); }
    // The calls recorded since `from`, as one string joined by '|', for short assertions.
    std::string joined(size_t from = 0) const;

    void paintBoard() override;
    void paintJammer(int32_t lane, int32_t square) override;
    void paintHumanRunner(int32_t lane, int32_t square) override;
    void paintComputerRunner(int32_t lane, int32_t square) override;
    void paintHumanMovedJammer(int32_t lane, int32_t square) override;
    void paintComputerMovedJammer(int32_t lane, int32_t square) override;
    void paintClosedToComputer(int32_t lane, int32_t square) override;
    void paintClosedToHuman(int32_t lane, int32_t square) override;
    void paintClosedToComputerOrigin(int32_t lane, int32_t square) override;
    void paintClosedToHumanOrigin(int32_t lane, int32_t square) override;
    void eraseCell(int32_t lane, int32_t square) override;
    void paintHintMark(int32_t lane, int32_t square) override;
    void eraseHintMark(int32_t lane, int32_t square) override;
    void clearTitleArea() override;
    void paintHumanDie(int32_t die) override;
    void paintComputerDie(int32_t die) override;
    void paintOpeningDice(int32_t computerDie, int32_t humanDie) override;
    void clearDiceSlots() override;
    void paintHumanHome() override;
    void paintComputerHome() override;
    void computeRaceCounts() override;
    void paintRaceCounts() override;
    void traceHumanJammerMove(int32_t die) override;
    void traceComputerJammerMove(int32_t die) override;
    void traceHumanRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare) override;
    void traceComputerRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare) override;
    void eraseRunnerTrail() override;
    void eraseJammerTrail(int32_t die) override;

    void startTimer(int32_t id, int32_t periodMs) override;
    void stopTimer(int32_t id) override;
    void showMessage(const std::string& text, Continuation closed) override;
    void askYesNo(const std::string& text, const std::string& caption,
                  AnswerContinuation answered) override;
    void waitForNextSecond(Continuation then) override;
    int32_t currentLevel() override { return level; }
    void closeWindow() override { ++closeRequests; }

  private:
    void record(std::string line);
    void record(const char* name, int32_t a);
    void record(const char* name, int32_t a, int32_t b);
    void record(const char* name, int32_t a, int32_t b, int32_t c);

    bool timer1_ = false;
    bool timer2_ = false;
    uint64_t starts2_ = 0;
};

} // namespace vexlo
