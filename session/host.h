// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a session asks of the frontend it runs in: its two interval timers, its boxes, a one-shot
// wait, the About box and the handbook, saving and opening a game, showing a changed part of the
// picture, the keyboard's cursor, the notice that the state changed, and closing the window. A
// frontend implements this and forwards its input to the Session; that is all a frontend does.

#include <cstdint>
#include <string>

#include "ui/geometry.h"

namespace vexlo {

enum class BoxKind : int32_t {
    Message = 0,  // caption "Vexlo", the information icon, OK
    Question = 1, // the given caption, Yes and No, no icon
};

class Host {
  public:
    virtual ~Host() = default;
    // From now on Session::onTimer(id) is called once per period; starting a running timer
    // starts its period afresh.
    virtual void startTimer(int32_t id, int32_t periodMs) = 0;
    // Stopping a timer that is not running does nothing.
    virtual void stopTimer(int32_t id) = 0;
    // Opens box number `box` on top of any that are open. The host answers it with
    // Session::answerBox once the player has closed it: a modal box before this returns, an
    // in-page box from a later event.
    virtual void openBox(int32_t box, BoxKind kind, const std::string& text,
                         const std::string& caption) = 0;
    // Takes box number `box` away without an answer: the game it belongs to has gone.
    virtual void dropBox(int32_t box) = 0;
    // Calls Session::waitOver(wait) after `ms` milliseconds.
    virtual void startWait(int32_t wait, int32_t ms) = 0;
    // A wait is over and its step goes on next: a clock that moves only when told moves on here.
    virtual void secondPassed() {}
    // The surface's pixels inside `changed` are new.
    virtual void showPicture(const Rect& changed) = 0;
    // The keyboard's cursor (Session::cursor) was shown, hidden or moved, or an arrow key met
    // the board's edge: the host draws its frame over the picture where it is now, and no more
    // where it was. Called with and without drawing.
    virtual void showCursor() {}
    // The session has taken one event (an input, a tick, an answer, a wait, a record opened):
    // the game, the cursor, the boxes or the menu's enabling may have changed. A host that shows
    // more than the picture (the menu's states, the words a screen reader reads, a text board)
    // reads them again here; it is told with and without drawing, so a host that draws nothing
    // needs nothing else.
    virtual void stateChanged() {}
    virtual void openAbout() = 0;
    virtual void openHelpTopics() = 0;
    // Save Game and Open Game: the frontend asks the player for a file in its own way, then keeps
    // Session::recordText in it, or reads it and hands it to Session::openRecord (saying why in
    // a box of its own when that fails). Each is called only when its command is enabled.
    virtual void saveGame() = 0;
    virtual void openGame() = 0;
    // The review's picture (Session::reviewPicture) is new: the host shows it, opening the
    // review's view beside the board if it is not open. The player's steps through it come back
    // as Session::onReviewStep and onReviewClick, and its closing as Session::closeReview.
    virtual void showReview() {}
    // The review shown is of a game that is no longer on the board (a new game, one opened):
    // the host closes it. Session::closeReview needs no call back.
    virtual void hideReview() {}
    // Long work (the review's analysis) is done in slices between the player's input: the host
    // calls Session::onSlice once on its next turn of the event loop, after the input already
    // waiting, and returns true. A host with no event loop of its own returns false, and the work
    // is done in one go.
    virtual bool queueSlice() { return false; }
    // The review's analysis has judged `done` of `total` moves: the host shows how far it is,
    // with a Cancel that calls Session::cancelAnalysis. hideProgress takes it away, whether the
    // analysis finished, was cancelled, or went with its game.
    virtual void showProgress(int32_t done, int32_t total) {
        (void)done;
        (void)total;
    }
    virtual void hideProgress() {}
    // Closes the main window and returns true; a host whose window cannot close (a browser tab)
    // returns false, and the session begins afresh with the title picture.
    virtual bool closeWindow() = 0;
};

} // namespace vexlo
