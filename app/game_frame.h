// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window. It owns the game, its picture, the computer opponent, the artwork and the
// level setting; it provides the window services the game asks for (two timers, message boxes,
// the level) and hands every mouse release, timer tick and menu command to the game's handler.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>

#include "ai/opponent.h"
#include "app/help_file.h"
#include "app/message_boxes.h"
#include "core/clock.h"
#include "core/game.h"
#include "core/presentation.h"
#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/surface_presentation.h"

class QAction;
class QMenu;

namespace vexlo {

class BoardView;

class CGameFrame final : public QMainWindow, public WindowServices {
  public:
    // The frame as the program runs it: the calendar clock and real modal boxes.
    CGameFrame();
    // The same frame on a given clock, with boxes answered by `boxes`.
    CGameFrame(Clock& clock, MessageBoxes& boxes);
    ~CGameFrame() override;
    CGameFrame(const CGameFrame&) = delete;
    CGameFrame& operator=(const CGameFrame&) = delete;

    // Window services of the game.
    void startTimer(int32_t id, int32_t periodMs) override;
    void stopTimer(int32_t id) override;
    // The boxes are modal: each answers its continuation as soon as it closes, before the call
    // returns, while its nested event loop keeps the timers and the painting going.
    void showMessage(const std::string& text, Continuation closed) override;
    void askYesNo(const std::string& text, const std::string& caption,
                  AnswerContinuation answered) override;
    void waitForNextSecond(Continuation then) override;
    int32_t currentLevel() override { return levelCommand; }
    void closeWindow() override { close(); }

    // Runs a menu command by id, as the menu does; a command that is disabled at this moment
    // does nothing.
    void onCommand(int32_t id);
    bool commandEnabled(int32_t id) const;

    // The menu item of a command, or nullptr.
    QAction* action(int32_t id) const;
    QMenu* menu(int32_t index) const;

    bool timerRunning(int32_t id) const;
    Game& game() { return game_; }
    Opponent& opponent() { return opponent_; }
    SurfacePresentation& presentation() { return presentation_; }
    const Bitmap& surface() const { return surface_; }
    const Artwork& artwork() const { return artwork_; }
    BoardView* view() const { return view_; }

    // Where the help is looked for and how it is shown; tests point these elsewhere.
    void setExecutablePath(const QString& path) { executablePath_ = path; }
    void setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenu();
    // Sets every item's enabled state and check mark from the game, which also arms or disarms
    // its shortcut.
    void refreshCommands();
    void updateGameMenu();
    void updateLevelMenu();
    void onButtonUp(Qt::MouseButton button, Point at);
    void onLevel(int32_t id);
    void onAbout();
    void onHelpTopics();

    SystemClock systemClock_;
    ModalMessageBoxes modalBoxes_;
    Clock& clock_;
    MessageBoxes& boxes_;

    Artwork artwork_;
    Bitmap logo_;
    Bitmap surface_;
    int32_t levelCommand = ID_LEVEL_ADVANCED;

    // The game keeps a reference to the presentation built right after it; it draws nothing
    // before a handler runs.
    Game game_;
    SurfacePresentation presentation_;
    Opponent opponent_;

    std::array<QTimer, 2> timers_;
    BoardView* view_ = nullptr;
    std::array<QMenu*, 3> menus_{};
    bool shown_ = false;

    QString executablePath_;
    UrlOpener openUrl_;
};

} // namespace vexlo
