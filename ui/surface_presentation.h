// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windowed presentation: every drawing operation paints at once onto the window's surface
// (a Bitmap the size of the client area) and reports the rectangle it changed, so the window can
// show the change without redrawing the state. The window services are forwarded to the window.

#include <functional>

#include "core/board.h"
#include "core/game_state.h"
#include "core/presentation.h"
#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/layout.h"

namespace vexlo {

// The drawing area of the window: it holds the fixed layout, black beyond it.
constexpr int32_t CLIENT_WIDTH = 630;
constexpr int32_t CLIENT_HEIGHT = 423;
static_assert(CLIENT_WIDTH >= LAYOUT_WIDTH && CLIENT_HEIGHT >= LAYOUT_HEIGHT);

class SurfacePresentation final : public Presentation {
  public:
    // All five are kept by reference and must outlive the presentation. The surface is normally
    // CLIENT_WIDTH x CLIENT_HEIGHT; drawing is clipped to whatever size it has.
    SurfacePresentation(const Artwork& artwork, Bitmap& surface, const GameState& state,
                        const Board& liveBoard, WindowServices& window);

    // Called with every rectangle of the surface a painter has changed.
    void setChangeListener(std::function<void(const Rect&)> listener);
    // Repaints the whole client area from the state alone (no trail): the board with its pieces,
    // the die of the side to move, the home columns, the race counts as last computed, the title
    // while no game has been started, and black everywhere else. Reported as one rectangle.
    void onPaint();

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
    // Draws nothing: the game recomputes the counts itself before it calls this.
    void computeRaceCounts() override {}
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
    int32_t currentLevel() override;
    void closeWindow() override;

  private:
    Canvas canvas_;
    Bitmap& surface_;
    const GameState& state_;
    const Board& liveBoard_;
    WindowServices& window_;
};

} // namespace vexlo
