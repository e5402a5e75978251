// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The only way the game logic reaches the screen and the window: the drawing operations (which
// draw at once and return nothing) and the window services (timers, message boxes, the level),
// with a null window and a null presentation that do nothing for each. It depends on nothing, so
// the rules and the opponent build and run without a window.

#include <cstdint>
#include <functional>
#include <string>

#include "core/levels.h"

namespace vexlo {

constexpr int32_t TIMER_PERIOD_MS = 750;
// The period of the same ticks when the player asks for a quicker computer (the Quick setting
// of the menu): the frontend's session starts the timers at this period instead.
constexpr int32_t QUICK_TIMER_PERIOD_MS = 250;

// The rest of a step, run by the frontend once what the step waits for has happened.
using Continuation = std::function<void()>;
using AnswerContinuation = std::function<void(bool yes)>;

// What the main window provides: its two timers, its message boxes, a wait for the clock, the
// level setting and closing the window.
//
// Boxes and waits never block the caller's logic: each takes the rest of the step as a
// continuation, which the frontend runs once, when the box is closed or the wait is over. A
// frontend with modal boxes may run it before the call returns (the desktop does, so its
// nested message loop still delivers ticks and paints while a box is open); a browser runs it
// from a later event. Callers make the box or the wait the last thing they do, so both orders
// give the same game. Until a box is closed the board takes no click.
class WindowServices {
  public:
    virtual ~WindowServices() = default;

    // From now on onTimer(id) of the game is called once per period.
    virtual void startTimer(int32_t id, int32_t periodMs) = 0;
    // Stopping a timer that is not running does nothing.
    virtual void stopTimer(int32_t id) = 0;
    // Modal box with caption "Vexlo", the information icon and OK; `closed` (which may be empty)
    // runs when the player has closed it.
    virtual void showMessage(const std::string& text, Continuation closed) = 0;
    // Modal box with the given caption, Yes and No and no icon; `answered` gets true for Yes.
    virtual void askYesNo(const std::string& text, const std::string& caption,
                          AnswerContinuation answered) = 0;
    // Runs `then` once the calendar clock has moved on to its next second; ticks, clicks and
    // menu commands go on meanwhile.
    virtual void waitForNextSecond(Continuation then) = 0;
    // The command id of the checked Level item.
    virtual int32_t currentLevel() = 0;
    // The game is over with the program: close the main window (a browser shows the title
    // picture again instead).
    virtual void closeWindow() = 0;
};

// Window services that do nothing: no timer runs, no box is shown or answered, no wait ends, the
// level is Advanced. `Base` is WindowServices (NullWindow below) or Presentation (the window of
// NullPresentation).
template <class Base> class NullWindowServices : public Base {
  public:
    void startTimer(int32_t, int32_t) override {}
    void stopTimer(int32_t) override {}
    void showMessage(const std::string&, Continuation) override {}
    void askYesNo(const std::string&, const std::string&, AnswerContinuation) override {}
    void waitForNextSecond(Continuation) override {}
    int32_t currentLevel() override { return ID_LEVEL_ADVANCED; }
    void closeWindow() override {}
};

// The null frontend of tools and tests; a double that watches some services derives from it and
// overrides just those, so a new service is written once, above.
using NullWindow = NullWindowServices<WindowServices>;

// The drawing operations, each called right after the change of the state it shows, and the
// window services. Three classes implement every operation: SurfacePresentation (ui/) paints
// it, RecordingPresentation (ui/) records it, and NullPresentation below does nothing; anything
// else that takes the game's drawing (the quiet presentation, a test's listener) derives from
// NullPresentation and overrides only the calls it wants.
class Presentation : public WindowServices {
  public:
    // Board and cells.
    virtual void paintBoard() = 0;
    virtual void paintJammer(int32_t lane, int32_t square) = 0;
    virtual void paintHumanRunner(int32_t lane, int32_t square) = 0;
    virtual void paintComputerRunner(int32_t lane, int32_t square) = 0;
    virtual void paintHumanMovedJammer(int32_t lane, int32_t square) = 0;
    virtual void paintComputerMovedJammer(int32_t lane, int32_t square) = 0;
    virtual void paintClosedToComputer(int32_t lane, int32_t square) = 0;
    virtual void paintClosedToHuman(int32_t lane, int32_t square) = 0;
    virtual void paintClosedToComputerOrigin(int32_t lane, int32_t square) = 0;
    virtual void paintClosedToHumanOrigin(int32_t lane, int32_t square) = 0;
    virtual void eraseCell(int32_t lane, int32_t square) = 0;
    virtual void paintHintMark(int32_t lane, int32_t square) = 0;
    virtual void eraseHintMark(int32_t lane, int32_t square) = 0;
    virtual void clearTitleArea() = 0;

    // Dice and panels.
    virtual void paintHumanDie(int32_t die) = 0;
    virtual void paintComputerDie(int32_t die) = 0;
    virtual void paintOpeningDice(int32_t computerDie, int32_t humanDie) = 0;
    virtual void clearDiceSlots() = 0;
    virtual void paintHumanHome() = 0;
    virtual void paintComputerHome() = 0;
    // Draws nothing: the game has already recomputed the counts when it calls this.
    virtual void computeRaceCounts() = 0;
    virtual void paintRaceCounts() = 0;

    // Move trails. The game stores the runner-trail record before it calls the runner traces.
    virtual void traceHumanJammerMove(int32_t die) = 0;
    virtual void traceComputerJammerMove(int32_t die) = 0;
    virtual void traceHumanRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare) = 0;
    virtual void traceComputerRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare) = 0;
    virtual void eraseRunnerTrail() = 0;
    virtual void eraseJammerTrail(int32_t die) = 0;
};

// A presentation that draws nothing and whose window does nothing. A new drawing operation gets
// its empty body here, beside its declaration.
class NullPresentation : public NullWindowServices<Presentation> {
  public:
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
    void computeRaceCounts() override {}
    void paintRaceCounts() override {}
    void traceHumanJammerMove(int32_t) override {}
    void traceComputerJammerMove(int32_t) override {}
    void traceHumanRunnerMove(int32_t, int32_t, int32_t) override {}
    void traceComputerRunnerMove(int32_t, int32_t, int32_t) override {}
    void eraseRunnerTrail() override {}
    void eraseJammerTrail(int32_t) override {}
};

} // namespace vexlo
