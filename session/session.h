// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One session of the game behind every frontend: the artwork and the surface, the game with its
// presentation and the computer opponent, the level setting, the menu commands with their
// enabling rule, the keyboard's cell cursor, the two timers and the bookkeeping of open boxes and
// waits. A frontend is a Host that forwards its input here: button releases in surface pixels or
// clicks on cells, the board's keys, timer ticks, menu commands, box answers and the end of
// waits. After each event the host hears that the state changed, whether or not it draws.
//
// Every change a painter makes reaches the host as it is made. A box's continuation is kept until
// the host answers that box; the newest box is on top, ticks go on behind open boxes, and neither
// the board nor the menu takes input while one is open.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/opponent.h"
#include "core/clock.h"
#include "core/game.h"
#include "core/pointer.h"
#include "core/presentation.h"
#include "session/board_cursor.h"
#include "session/game_review.h"
#include "session/host.h"
#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/quiet_presentation.h"
#include "ui/surface_presentation.h"
#include "ui/text_painter.h"

namespace vexlo {

// Whether the game is drawn: into the surface, or not at all (for whole games no one watches, and
// for hosts that show the board otherwise). A session that draws nothing loads no artwork and
// has an empty surface.
enum class Drawing { Surface, None };

class Session final : public WindowServices {
  public:
    Session(Host& host, Clock& clock, Drawing drawing = Drawing::Surface);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Paints the whole picture from the state (the title picture before the first game) and
    // shows it: when the window first appears, and whenever it must be shown whole again.
    void repaint();

    // The host's input. Clicks, keys and commands do nothing while a box is open; a command that
    // is disabled at this moment does nothing either (the menu may have been opened before a turn
    // passed behind it). `by` is what the left button was pressed with (Game::onLeftClick).
    // A button release is given in surface pixels or as the cell it was on (a cellIndex, or
    // NO_CELL for none), whichever the host knows; both are the same click.
    void onTimer(int32_t id);
    void onLeftButtonUp(int32_t x, int32_t y, Pointer by = Pointer::Mouse);
    void onRightButtonUp(int32_t x, int32_t y);
    void onLeftClick(int32_t cell, Pointer by = Pointer::Mouse);
    void onRightClick(int32_t cell);
    // The board's keys: an arrow moves the cursor (the first only shows it), Space and Return on
    // its shown cell are the left and right button released there by the keyboard. A key held
    // down (`repeated`) moves the cursor again but clicks only once, since a second click would
    // land behind the box the first one opened.
    void onKey(BoardKey key, bool repeated = false);
    // A button pressed on the board, or a click by the mouse or a finger: the pointer takes over
    // and the cursor hides, keeping its cell for the next arrow key.
    void onButtonDown();
    // A screen reader activated the cell at (lane, square): the cursor goes there, as if the
    // arrows had brought it, and Space is pressed on it.
    void activateCell(int32_t lane, int32_t square);
    void onCommand(int32_t id);
    void answerBox(int32_t box, bool yes);
    void waitOver(int32_t wait);
    // The window is closing by the window system's own close command: the computer's turn ends
    // with it, without a question.
    void windowClosing();
    // Where the game's dice come from: a replay feeds the recorded ones; nullptr is the clock's.
    void setDiceSource(DiceSource* source) { match_->game.setDiceSource(source); }
    // Who chooses the computer's moves: a replay takes recorded ones; nullptr is the session's
    // own opponent.
    void setComputerPlayer(ComputerPlayer* player) {
        match_->game.setComputerPlayer(player != nullptr ? player : &match_->opponent);
    }

    // The game as a record: it may be kept on the player's turn and once the game is over.
    bool canSave() const;
    std::string recordText() const;
    // Replays a record and goes on from where it ends (for a finished game, shows its end);
    // false with `error` naming the line and the fault, and nothing on screen changed.
    bool openRecord(std::string_view text, std::string& error);

    // The review (Review Game): the game on the board, or the record opened, analysed by Master.
    // Once a game has ended and another has taken its place (a Yes to play again, or New Game),
    // Review Game reviews the game that ended until the player's first move in the new one: a
    // player who wants to look back need not decline the next game first. Its picture is
    // painted with the texts the host gives (English until it gives others) and shown through
    // Host::showReview after every change. Steps and clicks on a review that is not open change
    // nothing.
    bool reviewOpen() const { return reviewOpen_; }
    // Whether Review Game would now review the game that ended before the one on the board.
    bool reviewsFinishedGame() const { return finishedKept_; }
    const Bitmap& reviewPicture() const { return reviewPicture_; }
    const GameReview& review() const { return review_; }
    // The words of the review's picture as plain text, for a screen reader.
    std::string reviewWords() const {
        return vexlo::reviewWords(review_.moves(), review_.current(), review_.summary(),
                                  reviewTexts_);
    }
    void setReviewTexts(ReviewTexts texts);
    void onReviewStep(ReviewStep step);
    // A click at (x, y) of the review's picture: a column of the chart shows its move.
    void onReviewClick(int32_t x, int32_t y);
    void closeReview();
    // Review Game analyses the game in slices of ANALYSIS_SLICE_MOVES moves, one each time the
    // host calls onSlice, showing the progress through the host; the review opens once the last
    // move is judged. Meanwhile the board and the menu go on (Review Game itself is disabled),
    // and the analysis ends without a review on Cancel or when the board's game no longer goes
    // on from the one analysed (a new game, one opened).
    static constexpr int32_t ANALYSIS_SLICE_MOVES = 3;
    bool analysing() const { return analysis_ != nullptr; }
    int32_t analysed() const { return analysis_ != nullptr ? analysis_->analysed() : 0; }
    int32_t analysisTotal() const { return analysis_ != nullptr ? analysis_->total() : 0; }
    void onSlice();
    void cancelAnalysis();

    // What the menu shows: whether an item may be chosen (Save Game as canSave, Open Game while
    // no box is open, Review Game while none is and there is a game with a move to review, the
    // rest as menuCommandEnabled), whether it has a check mark.
    bool commandEnabled(int32_t id) const;
    bool commandChecked(int32_t id) const;
    int32_t level() const { return level_; }
    // The Quick setting (ID_QUICK): the game's timers are started at QUICK_TIMER_PERIOD_MS
    // rather than the period the game asks for. A change applies from the next start of the
    // timers, so a turn under way keeps its pace; it lasts, like the level, across games.
    bool quick() const { return quick_; }
    bool boxOpen() const { return !boxes_.empty(); }

    // What a host sees of the game: it reads the state and the record, and changes them only by
    // the input above.
    const Game& game() const { return match_->game; }
    const BoardCursor& cursor() const { return cursor_; }
    Opponent& opponent() { return match_->opponent; }
    SurfacePresentation& presentation() { return match_->presentation; }
    const Bitmap& surface() const { return surface_; }
    const Artwork& artwork() const { return artwork_; }

    // Window services of the game.
    void startTimer(int32_t id, int32_t periodMs) override;
    void stopTimer(int32_t id) override;
    void showMessage(const std::string& text, Continuation closed) override;
    void askYesNo(const std::string& text, const std::string& caption,
                  AnswerContinuation answered) override;
    void waitForNextSecond(Continuation then) override;
    int32_t currentLevel() override { return level_; }
    void closeWindow() override;

  private:
    // The game, its presentation and its opponent, built together and replaced together when a
    // window that cannot close begins afresh. The game keeps a reference to the presentation
    // built right after it; it draws nothing before a handler runs.
    struct Match {
        explicit Match(Session& session);
        Game game;
        SurfacePresentation presentation;
        QuietPresentation quiet;
        Opponent opponent;
    };
    struct OpenBox {
        int32_t id;
        Continuation closed;
        AnswerContinuation answered;
    };
    struct Wait {
        int32_t id;
        Continuation then;
    };

    // Run at the end of every input: after a window that could not close, begins afresh; then
    // the host hears that the state changed.
    void settle();
    // Clicks the cursor's cell as the keyboard, if it is shown.
    void clickCursor(BoardKey key);
    void hideCursor();
    void beginAfresh();
    // Each rectangle a painter changed goes to the host at once, clipped to the surface.
    void showChange(const Rect& changed);
    void stopTimers();
    void openReview();
    // The record Review Game would analyse now, or null.
    const GameRecord* recordToReview() const;
    // Keeps the game on the board if it has ended, before a new game may take its place.
    void keepFinishedGame();
    void forgetFinishedGameOncePlayed();
    void analyseSlice();
    void endAnalysis();
    void followGameWithReview();
    void paintReviewPicture();

    Host& host_;
    Clock& clock_;
    Drawing drawing_;
    Artwork artwork_;
    Bitmap surface_;
    int32_t level_ = ID_LEVEL_ADVANCED;
    bool quick_ = false;
    BoardCursor cursor_;
    std::unique_ptr<Match> match_;

    std::vector<OpenBox> boxes_;
    std::vector<Wait> waits_;
    int32_t nextBox_ = 1;
    int32_t nextWait_ = 1;
    bool closing_ = false;

    // Loaded at the first review, so sessions that never show one do not pay for the font.
    std::optional<Font> font_;
    ReviewTexts reviewTexts_;
    GameReview review_;
    Bitmap reviewPicture_;
    bool reviewOpen_ = false;
    // The board's record when the review was asked for, to close the review (or end its
    // analysis) once the board's game no longer goes on from it.
    std::unique_ptr<GameRecord> followed_;
    // The analysis under way.
    std::unique_ptr<RecordAnalysis> analysis_;
    // The game that ended last, taken as it ended (made at construction, so the game's end
    // allocates nothing), and whether Review Game reviews it rather than the board's game.
    std::unique_ptr<GameRecord> finished_;
    bool finishedKept_ = false;
};

} // namespace vexlo
