// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the web edition. It owns the game, its picture, the computer opponent and
// the level setting, provides the window services the game asks for on top of a Page, and takes
// every timer tick, button release, menu command and box answer the page reports.
//
// A box's continuation is kept until the page answers that box; the newest box is on top, ticks
// go on behind open boxes and the board takes no click while one is open. Exit cannot close a
// browser tab, so closing the window ends the game and shows the title picture again.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/opponent.h"
#include "core/clock.h"
#include "core/game.h"
#include "core/presentation.h"
#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/surface_presentation.h"
#include "web/page.h"

namespace vexlo::web {

class WebFrame final : public WindowServices {
  public:
    // `secondPassed` runs when a wait for the next second is over, before the game goes on; a
    // clock that moves only when told (the page's fixed starting clock) is moved on there.
    WebFrame(Page& page, Clock& clock, std::function<void()> secondPassed = {});
    ~WebFrame() override;
    WebFrame(const WebFrame&) = delete;
    WebFrame& operator=(const WebFrame&) = delete;

    // Shows the title picture.
    void start();

    // What the page reports.
    void onTimer(int32_t id);
    void onLeftButtonUp(int32_t x, int32_t y);
    void onRightButtonUp(int32_t x, int32_t y);
    // A menu command; one that is disabled at this moment, or any while a box is open, does
    // nothing.
    void onCommand(int32_t id);
    void answerBox(int32_t box, bool yes);
    void waitOver(int32_t wait);

    bool commandEnabled(int32_t id) const;
    bool boxOpen() const { return !boxes_.empty(); }
    // The picture as RGBA bytes, row by row, CLIENT_WIDTH x CLIENT_HEIGHT.
    const uint8_t* rgba() const { return rgba_.data(); }
    const Bitmap& surface() const { return surface_; }
    Game& game() { return session_->game; }

    // Window services of the game.
    void startTimer(int32_t id, int32_t periodMs) override;
    void stopTimer(int32_t id) override;
    void showMessage(const std::string& text, Continuation closed) override;
    void askYesNo(const std::string& text, const std::string& caption,
                  AnswerContinuation answered) override;
    void waitForNextSecond(Continuation then) override;
    int32_t currentLevel() override { return levelCommand_; }
    void closeWindow() override { closing_ = true; }

  private:
    struct Session {
        explicit Session(WebFrame& frame);
        Game game;
        SurfacePresentation presentation;
        Opponent opponent;
    };
    struct OpenBox {
        int32_t id;
        Continuation closed;
        AnswerContinuation answered;
    };

    // Run at the end of every report: shows what the painters changed, and after a closed window
    // begins afresh with the title picture.
    void settle();
    void beginAfresh();
    void showChanges();

    Page& page_;
    Clock& clock_;
    std::function<void()> secondPassed_;
    Artwork artwork_;
    Bitmap surface_;
    std::vector<uint8_t> rgba_;
    Rect changed_{};
    int32_t levelCommand_ = ID_LEVEL_ADVANCED;
    std::unique_ptr<Session> session_;

    std::vector<OpenBox> boxes_;
    std::map<int32_t, Continuation> waits_;
    int32_t nextBox_ = 1;
    int32_t nextWait_ = 1;
    bool closing_ = false;
};

} // namespace vexlo::web
