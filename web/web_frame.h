// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the web edition: the session's host on top of a Page. It forwards what the
// page reports to the session and what the session asks to the page, and keeps the RGBA copy of
// the surface the page draws from; the page is sent one changed rectangle per event it reports.
// Exit cannot close a browser tab, so closing the window makes the session begin afresh with the
// title picture.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/pointer.h"
#include "session/host.h"
#include "session/session.h"
#include "web/page.h"

namespace vexlo::web {

class WebFrame final : public Host {
  public:
    // `secondPassed` runs when a wait for the next second is over, before the game goes on; a
    // clock that moves only when told (the page's fixed starting clock) is moved on there.
    WebFrame(Page& page, Clock& clock, std::function<void()> secondPassed = {});
    WebFrame(const WebFrame&) = delete;
    WebFrame& operator=(const WebFrame&) = delete;

    // Shows the title picture.
    void start();

    // What the page reports.
    void onTimer(int32_t id);
    void onLeftButtonUp(int32_t x, int32_t y, Pointer by = Pointer::Mouse);
    void onRightButtonUp(int32_t x, int32_t y);
    // The board's keys, a press on the board, and a screen reader's activation of a cell
    // (Session::onKey, onButtonDown, activateCell).
    void onKey(BoardKey key, bool repeated);
    void onButtonDown();
    void activateCell(int32_t lane, int32_t square);
    void onCommand(int32_t id);
    void answerBox(int32_t box, bool yes);
    void waitOver(int32_t wait);
    // Opens a game record (Session::openRecord) and shows the game it ends with. Refused while
    // one of the game's boxes is open (on the desktop, a modal box keeps the menu out of reach);
    // `error` is then one line and the game stays as it was.
    bool openRecord(std::string_view text, std::string& error);
    // The review (Review Game): the page's steps, clicks on its picture and its closing.
    void onReviewStep(ReviewStep step);
    void onReviewClick(int32_t x, int32_t y);
    void closeReview() { session_.closeReview(); }
    // A slice of the review's analysis, and its Cancel (Session::onSlice, cancelAnalysis).
    void onSlice();
    void cancelAnalysis();

    // What the page keeps of the game after each event, so that a later visit can go on with
    // it: the record after every step of either side, from the first turn on, so that a visit
    // goes on where the last one stopped with the dice the record holds (a die not yet rolled
    // when the page went away is rolled by the game then, as it would have been), also what the
    // computer did behind an open box. A game that has ended, or was quit, or cannot be kept
    // whole is nothing to go on with.
    enum class Keeping : int32_t {
        AsItIs = 0,  // keep what was kept (the page's answer before the game has an answer)
        Record = 1,  // keep recordText()
        Nothing = 2, // drop what was kept
    };
    Keeping keeping() const;
    std::string recordText() const { return session_.recordText(); }
    bool canSave() const { return session_.canSave(); }

    bool commandEnabled(int32_t id) const { return session_.commandEnabled(id); }
    int32_t currentLevel() const { return session_.level(); }
    bool boxOpen() const { return session_.boxOpen(); }
    // The picture as RGBA bytes, row by row, CLIENT_WIDTH x CLIENT_HEIGHT.
    const uint8_t* rgba() const { return rgba_.data(); }
    // The review's picture as RGBA bytes, REVIEW_WIDTH x REVIEW_HEIGHT, once a review was shown.
    const uint8_t* reviewRgba() const { return reviewRgba_.data(); }
    const Bitmap& reviewPicture() const { return session_.reviewPicture(); }
    const Bitmap& surface() const { return session_.surface(); }
    const Game& game() const { return session_.game(); }
    const BoardCursor& cursor() const { return session_.cursor(); }
    Session& session() { return session_; }

    // The host's side.
    void startTimer(int32_t id, int32_t periodMs) override { page_.startTimer(id, periodMs); }
    void stopTimer(int32_t id) override { page_.stopTimer(id); }
    void openBox(int32_t box, BoxKind kind, const std::string& text,
                 const std::string& caption) override {
        page_.openBox(box, kind, text, caption);
    }
    void dropBox(int32_t box) override { page_.dropBox(box); }
    void startWait(int32_t wait, int32_t ms) override { page_.startWait(wait, ms); }
    void secondPassed() override;
    void showPicture(const Rect& changed) override;
    void showCursor() override { page_.showCursor(); }
    void openAbout() override { page_.openAbout(); }
    void openHelpTopics() override { page_.openHelpTopics(); }
    // The page keeps no files yet: Save Game and Open Game do nothing in the browser until the
    // page has its own way of offering and taking a file.
    void saveGame() override { page_.saveGame(); }
    void openGame() override { page_.openGame(); }
    bool closeWindow() override { return false; }
    void showReview() override;
    void hideReview() override { page_.hideReview(); }
    bool queueSlice() override {
        page_.queueSlice();
        return true;
    }
    void showProgress(int32_t done, int32_t total) override { page_.showProgress(done, total); }
    void hideProgress() override { page_.hideProgress(); }

  private:
    // Sends the page what changed during the event just reported.
    void showChanges();

    Page& page_;
    std::function<void()> secondPassed_;
    std::vector<uint8_t> rgba_;
    std::vector<uint8_t> reviewRgba_;
    Rect changed_{};
    // Built last: it shows its first picture through the members above.
    Session session_;
};

} // namespace vexlo::web
