// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the session's host on the desktop. It keeps the menu bar, the board view,
// the two timers, the modal boxes and the file dialogs of Save Game and Open Game; what the
// player does is forwarded to the session, and after every event the session has taken the
// menu's enabled states and check marks are read back from it.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

#include "app/file_dialogs.h"
#include "app/help_file.h"
#include "app/message_boxes.h"
#include "core/clock.h"
#include "session/host.h"
#include "session/session.h"
#include "ui/bitmap.h"

class QAction;
class QProgressDialog;
class QMenu;

namespace vexlo {

class BoardView;
class ReviewWindow;
class SpokenBoard;

class CGameFrame final : public QMainWindow, public Host {
  public:
    // The frame as the program runs it: the calendar clock and real modal boxes.
    CGameFrame();
    // The same frame on a given clock, with boxes answered by `boxes`.
    CGameFrame(Clock& clock, MessageBoxes& boxes);
    ~CGameFrame() override;
    CGameFrame(const CGameFrame&) = delete;
    CGameFrame& operator=(const CGameFrame&) = delete;

    // The host's side. The boxes are modal: each is answered as soon as it closes, before the
    // call returns, while its nested event loop keeps the timers and the painting going.
    void startTimer(int32_t id, int32_t periodMs) override;
    void stopTimer(int32_t id) override;
    void openBox(int32_t box, BoxKind kind, const std::string& text,
                 const std::string& caption) override;
    void dropBox(int32_t) override {}
    void startWait(int32_t wait, int32_t ms) override;
    void showPicture(const Rect& changed) override;
    void showCursor() override;
    // After every event the session took: the menu's enabled states and check marks, and the
    // board's words for a screen reader, are read again.
    void stateChanged() override;
    void openAbout() override;
    void openHelpTopics() override;
    // Asks for a file with the file dialogs, then writes the game into it or opens the game it
    // holds; what goes wrong is said in a box and changes nothing else.
    void saveGame() override;
    void openGame() override;
    bool closeWindow() override;
    // Opens the review's window beside the board, or shows its new picture.
    void showReview() override;
    void hideReview() override;
    // The review's analysis runs a slice on each turn of the event loop, its progress in a
    // dialog that leaves the board and the menu free; its Cancel cancels the analysis.
    bool queueSlice() override;
    void showProgress(int32_t done, int32_t total) override;
    void hideProgress() override;
    // The analysis's progress dialog while it is shown, or nullptr.
    QProgressDialog* progressDialog() const { return progress_; }
    // The review's window, once Review Game has opened it.
    ReviewWindow* reviewWindow() const { return reviewWindow_; }

    // Opens the game kept in `path`, as Open Game does once the file is chosen: a file that
    // cannot be read or is refused leaves the game on screen as it is, and a box says why.
    bool openGameFile(const QString& path);

    // Runs a menu command by id, as the menu does.
    void onCommand(int32_t id);
    bool commandEnabled(int32_t id) const { return session_.commandEnabled(id); }
    int32_t currentLevel() const { return session_.level(); }

    // The menu item of a command, or nullptr.
    QAction* action(int32_t id) const;
    QMenu* menu(int32_t index) const;

    bool timerRunning(int32_t id) const;
    // The period a game timer was last started at, in milliseconds.
    int32_t timerPeriod(int32_t id) const;
    Session& session() { return session_; }
    const Game& game() const { return session_.game(); }
    Opponent& opponent() { return session_.opponent(); }
    SurfacePresentation& presentation() { return session_.presentation(); }
    const Bitmap& surface() const { return session_.surface(); }
    const Artwork& artwork() const { return session_.artwork(); }
    BoardView* view() const { return view_; }
    // The board's words for a screen reader: its cells, values and the sentences said.
    const SpokenBoard& spoken() const { return *spoken_; }

    // Where the help is looked for and how it is shown; tests point these elsewhere.
    void setExecutablePath(const QString& path) { executablePath_ = path; }
    void setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }
    // The dialogs Save Game and Open Game ask for a file with, and the folder they start in.
    void setFileDialogs(FileDialogs& dialogs) { fileDialogs_ = &dialogs; }
    void setGameFolder(const QString& folder) { gameFolder_ = folder; }

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape in a pull-down closes it and gives the keys back to the board, rather than leaving
    // the menu bar with them (the arrows would walk the bar, and Down open a menu).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenu();
    // Sets every item's enabled state and check mark from the session, which also arms or
    // disarms its shortcut.
    void refreshCommands();
    void updateGameMenu();
    void updateLevelMenu();
    void onButtonUp(Qt::MouseButton button, Point at, Pointer by);

    SystemClock systemClock_;
    ModalMessageBoxes modalBoxes_;
    MessageBoxes& boxes_;
    Bitmap logo_;
    std::array<QTimer, 2> timers_;
    // After the timers, so that it is gone before they are: it stops them as it goes.
    Session session_;

    BoardView* view_ = nullptr;
    ReviewWindow* reviewWindow_ = nullptr;
    QProgressDialog* progress_ = nullptr;
    std::unique_ptr<SpokenBoard> spoken_;
    std::array<QMenu*, 3> menus_{};
    bool shown_ = false;

    QString executablePath_;
    UrlOpener openUrl_;

    StandardFileDialogs standardFileDialogs_;
    FileDialogs* fileDialogs_ = &standardFileDialogs_;
    // Where the last game was saved or opened from; the dialogs start there.
    QString gameFolder_;
};

} // namespace vexlo
