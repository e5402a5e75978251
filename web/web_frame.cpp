// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_frame.h"

#include <utility>

#include "web/rgba.h"

namespace vexlo::web {

// Passes the page's events to the game session and hands back what changed in the picture. While
// the session works it reports changed areas to showPicture, which only gathers them; the handler
// then ends with showChanges, which copies the pixels into the RGBA buffer and tells the page
// once. A new handler that can alter the board must end the same way, or the page keeps the old
// picture until a later event. The review's picture has a buffer of its own and goes out at once.
WebFrame::WebFrame(Page& page, Clock& clock, std::function<void()> secondPassed)
    : page_(page), secondPassed_(std::move(secondPassed)),
      rgba_(static_cast<size_t>(CLIENT_WIDTH) * CLIENT_HEIGHT * 4), session_(*this, clock) {
    // The whole surface is copied here because showChanges later overwrites only changed areas.
    rgba_ = toRgba(session_.surface());
}

void WebFrame::start() {
    session_.repaint();
    showChanges();
}

void WebFrame::onTimer(int32_t id) {
    session_.onTimer(id);
    showChanges();
}

void WebFrame::onLeftButtonUp(int32_t x, int32_t y, Pointer by) {
    session_.onLeftButtonUp(x, y, by);
    showChanges();
}

void WebFrame::onRightButtonUp(int32_t x, int32_t y) {
    session_.onRightButtonUp(x, y);
    showChanges();
}

void WebFrame::onKey(BoardKey key, bool repeated) {
    session_.onKey(key, repeated);
    showChanges();
}

void WebFrame::onButtonDown() {
    session_.onButtonDown();
    showChanges();
}

void WebFrame::activateCell(int32_t lane, int32_t square) {
    session_.activateCell(lane, square);
    showChanges();
}

void WebFrame::onCommand(int32_t id) {
    session_.onCommand(id);
    showChanges();
}

void WebFrame::answerBox(int32_t box, bool yes) {
    session_.answerBox(box, yes);
    showChanges();
}

void WebFrame::waitOver(int32_t wait) {
    session_.waitOver(wait);
    showChanges();
}

bool WebFrame::openRecord(std::string_view text, std::string& error) {
    // Refused before the session is asked, so the open box and its game stay as they are.
    if (session_.boxOpen()) {
        error = "the game cannot open a record while one of its boxes is open";
        return false;
    }
    const bool opened = session_.openRecord(text, error);
    showChanges();
    return opened;
}

void WebFrame::onReviewStep(ReviewStep step) {
    session_.onReviewStep(step);
}

void WebFrame::onReviewClick(int32_t x, int32_t y) {
    session_.onReviewClick(x, y);
}

void WebFrame::onSlice() {
    session_.onSlice();
    showChanges();
}

void WebFrame::cancelAnalysis() {
    session_.cancelAnalysis();
    showChanges();
}

void WebFrame::showReview() {
    const Bitmap& picture = session_.reviewPicture();
    // The resize may move the buffer, so an address taken before this call must not be reused.
    reviewRgba_.resize(static_cast<size_t>(picture.width()) * picture.height() * 4);
    copyRgba(picture, Rect{0, 0, picture.width(), picture.height()}, reviewRgba_.data());
    page_.showReview();
}

WebFrame::Keeping WebFrame::keeping() const {
    const Game& game = session_.game();
    // A game is worth keeping only while it is active and has a record that is neither empty nor
    // overflowed.
    if (game.state.gameActive != 1 || game.record.count == 0 || game.record.overflowed) {
        return Keeping::Nothing;
    }
    return Keeping::Record;
}

void WebFrame::secondPassed() {
    // Empty when the frame runs on the system clock; calling an empty std::function would throw.
    if (secondPassed_) {
        secondPassed_();
    }
}

void WebFrame::showPicture(const Rect& changed) {
    changed_ = united(changed_, changed);
}

void WebFrame::showChanges() {
    const Rect r = changed_;
    // Cleared before the page is called, so an area reported during that call waits for the next
    // showing instead of being lost.
    changed_ = Rect{};
    if (r.empty()) {
        return;
    }
    copyRgba(session_.surface(), r, rgba_.data());
    page_.showPicture(r);
}

} // namespace vexlo::web
