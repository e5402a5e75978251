// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the web frame asks of the page around it: the two interval timers, the in-page boxes, a
// one-shot wait, the About box and the handbook, showing a changed part of the picture and the
// keyboard's cursor over it. The
// browser implements it with JavaScript; the reference program implements it in memory.

#include <cstdint>
#include <string>

#include "session/host.h"
#include "ui/geometry.h"

namespace vexlo::web {

using vexlo::BoxKind;

class Page {
  public:
    virtual ~Page() = default;
    virtual void startTimer(int32_t id, int32_t periodMs) = 0;
    virtual void stopTimer(int32_t id) = 0;
    // Opens box number `box` on top of any that are open; the page answers it later.
    virtual void openBox(int32_t box, BoxKind kind, const std::string& text,
                         const std::string& caption) = 0;
    // Takes box number `box` off the page without an answer (its game has ended).
    virtual void dropBox(int32_t box) = 0;
    // Reports wait number `wait` as over after `ms` milliseconds.
    virtual void startWait(int32_t wait, int32_t ms) = 0;
    virtual void openAbout() = 0;
    virtual void openHelpTopics() = 0;
    // The game menu's Save Game... (a download of the record) and Open Game... (a file picker).
    virtual void saveGame() = 0;
    virtual void openGame() = 0;
    // The picture's pixels inside `changed` are new (the frame's RGBA buffer holds them).
    virtual void showPicture(const Rect& changed) = 0;
    // The keyboard's cursor (WebFrame::cursor) was shown, hidden or moved: the page draws its
    // frame over the picture where it is now.
    virtual void showCursor() {}
    // The review's picture is new (the frame's review RGBA buffer holds it): the page shows it
    // below the board, opening the review's view there if it is not open.
    virtual void showReview() {}
    // The review is of a game no longer on the board: the page closes it.
    virtual void hideReview() {}
    // Reports a slice of the review's analysis (WebFrame::onSlice) on its next turn of the event
    // loop, after the input already waiting.
    virtual void queueSlice() {}
    // The review's analysis has judged `done` of `total` moves: the page shows it with a Cancel
    // (WebFrame::cancelAnalysis); hideProgress takes it away.
    virtual void showProgress(int32_t done, int32_t total) {
        (void)done;
        (void)total;
    }
    virtual void hideProgress() {}
};

} // namespace vexlo::web
