// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surface_presentation.h"

#include "ui/board_painter.h"
#include "ui/panel_painter.h"
#include "ui/trail_painter.h"

namespace vexlo {

// Turns each drawing call of the game into a call of the free painter functions, which draw
// through one canvas onto the window's surface. The position, home columns, race counts and trails
// are read from the game state and live board held by reference, so the caller must update those
// before asking for the matching paint. Single cells, hint marks and dice are painted from the
// arguments alone. Timers, messages, questions and the level bypass the canvas and go straight to
// the window.
SurfacePresentation::SurfacePresentation(const Artwork& artwork, Bitmap& surface,
                                         const GameState& state, const Board& liveBoard,
                                         WindowServices& window)
    : canvas_(artwork, surface), surface_(surface), state_(state), liveBoard_(liveBoard),
      window_(window) {}

// The listener is handed on to the canvas, through which all the drawing here passes; no copy
// stays in this class.
void SurfacePresentation::setChangeListener(std::function<void(const Rect&)> listener) {
    canvas_.setChangeListener(std::move(listener));
}

void SurfacePresentation::onPaint() {
    // Lives until the closing brace, so the title painted last still belongs to the same batch.
    const Canvas::Batch batch(canvas_);
    // Must come first: it covers the whole surface and would wipe out whatever had been painted
    // before it.
    canvas_.black(0, 0, surface_.width(), surface_.height());
    vexlo::paintBoard(canvas_, state_, liveBoard_);
    vexlo::paintComputerHome(canvas_, state_);
    vexlo::paintHumanHome(canvas_, state_);
    vexlo::paintRaceCounts(canvas_, state_);
    // Drawn after the board, since the title lies over what the earlier calls painted.
    if (state_.boardShown == 0) {
        paintTitle(canvas_);
    }
}

void SurfacePresentation::paintBoard() {
    // The qualifier is needed in the members that share a painter's name: inside the class the
    // plain name finds the member, which takes no canvas.
    vexlo::paintBoard(canvas_, state_, liveBoard_);
}

void SurfacePresentation::paintJammer(int32_t lane, int32_t square) {
    vexlo::paintJammer(canvas_, lane, square);
}

void SurfacePresentation::paintHumanRunner(int32_t lane, int32_t square) {
    vexlo::paintHumanRunner(canvas_, lane, square);
}

void SurfacePresentation::paintComputerRunner(int32_t lane, int32_t square) {
    vexlo::paintComputerRunner(canvas_, lane, square);
}

void SurfacePresentation::paintHumanMovedJammer(int32_t lane, int32_t square) {
    vexlo::paintHumanMovedJammer(canvas_, lane, square);
}

void SurfacePresentation::paintComputerMovedJammer(int32_t lane, int32_t square) {
    vexlo::paintComputerMovedJammer(canvas_, lane, square);
}

void SurfacePresentation::paintClosedToComputer(int32_t lane, int32_t square) {
    vexlo::paintClosedToComputer(canvas_, lane, square);
}

void SurfacePresentation::paintClosedToHuman(int32_t lane, int32_t square) {
    vexlo::paintClosedToHuman(canvas_, lane, square);
}

void SurfacePresentation::paintClosedToComputerOrigin(int32_t lane, int32_t square) {
    vexlo::paintClosedToComputerOrigin(canvas_, lane, square);
}

void SurfacePresentation::paintClosedToHumanOrigin(int32_t lane, int32_t square) {
    vexlo::paintClosedToHumanOrigin(canvas_, lane, square);
}

void SurfacePresentation::eraseCell(int32_t lane, int32_t square) {
    vexlo::eraseCell(canvas_, lane, square);
}

void SurfacePresentation::paintHintMark(int32_t lane, int32_t square) {
    vexlo::paintHintMark(canvas_, lane, square);
}

void SurfacePresentation::eraseHintMark(int32_t lane, int32_t square) {
    vexlo::eraseHintMark(canvas_, lane, square);
}

void SurfacePresentation::clearTitleArea() {
    vexlo::clearTitleArea(canvas_);
}

void SurfacePresentation::paintHumanDie(int32_t die) {
    vexlo::paintHumanDie(canvas_, die);
}

void SurfacePresentation::paintComputerDie(int32_t die) {
    vexlo::paintComputerDie(canvas_, die);
}

void SurfacePresentation::paintOpeningDice(int32_t computerDie, int32_t humanDie) {
    vexlo::paintOpeningDice(canvas_, computerDie, humanDie);
}

void SurfacePresentation::clearDiceSlots() {
    vexlo::clearDiceSlots(canvas_);
}

void SurfacePresentation::paintHumanHome() {
    vexlo::paintHumanHome(canvas_, state_);
}

void SurfacePresentation::paintComputerHome() {
    vexlo::paintComputerHome(canvas_, state_);
}

void SurfacePresentation::paintRaceCounts() {
    vexlo::paintRaceCounts(canvas_, state_);
}

void SurfacePresentation::traceHumanJammerMove(int32_t die) {
    // The die sets only how many dots are drawn; the path comes from the jammer trail in the
    // state, which must be recorded before this call.
    traceJammerMove(canvas_, state_, die, Side::Human);
}

void SurfacePresentation::traceComputerJammerMove(int32_t die) {
    traceJammerMove(canvas_, state_, die, Side::Computer);
}

void SurfacePresentation::traceHumanRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare) {
    // Unlike the jammer's, this trail is given by the arguments, and the runner trail recorded in
    // the state is not looked at.
    traceRunnerMove(canvas_, lane, fromSquare, toSquare, Side::Human);
}

void SurfacePresentation::traceComputerRunnerMove(int32_t lane, int32_t fromSquare,
                                                  int32_t toSquare) {
    traceRunnerMove(canvas_, lane, fromSquare, toSquare, Side::Computer);
}

void SurfacePresentation::eraseRunnerTrail() {
    // Takes its lane and squares from the record in the state, so that record must still describe
    // the trail on show. The live board tells which hopped runner has to be put back.
    vexlo::eraseRunnerTrail(canvas_, state_, liveBoard_);
}

void SurfacePresentation::eraseJammerTrail(int32_t die) {
    // Needs the die the trail was traced with: a trail of die 4 has 14 dots, and erasing it with
    // die 2 would clean only the first 8.
    vexlo::eraseJammerTrail(canvas_, state_, die);
}

void SurfacePresentation::startTimer(int32_t id, int32_t periodMs) {
    window_.startTimer(id, periodMs);
}

void SurfacePresentation::stopTimer(int32_t id) {
    window_.stopTimer(id);
}

void SurfacePresentation::showMessage(const std::string& text, Continuation closed) {
    // The continuation is moved on and neither kept nor called here, so when it runs is up to the
    // window.
    window_.showMessage(text, std::move(closed));
}

void SurfacePresentation::askYesNo(const std::string& text, const std::string& caption,
                                   AnswerContinuation answered) {
    window_.askYesNo(text, caption, std::move(answered));
}

void SurfacePresentation::waitForNextSecond(Continuation then) {
    window_.waitForNextSecond(std::move(then));
}

void SurfacePresentation::closeWindow() {
    window_.closeWindow();
}

int32_t SurfacePresentation::currentLevel() {
    // Asked of the window at each call and not stored, so there is no second value to keep in
    // step.
    return window_.currentLevel();
}

} // namespace vexlo
