// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScreen>
#include <QShowEvent>
#include <QStandardPaths>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "app/about_dialog.h"
#include "app/board_accessible.h"
#include "app/board_view.h"
#include "app/fixed_window_size.h"
#include "app/frame_placement.h"
#include "app/game_file.h"
#include "app/image_conversion.h"
#include "app/level_menu_style.h"
#include "app/menu_shortcuts.h"
#include "app/review_placement.h"
#include "app/review_window.h"
#include "app/spoken_board.h"
#include "app/spoken_news.h"
#include "app/sunken_edge.h"
#include "app/translations.h"
#include "app/window_placement.h"
#include "core/menu.h"

namespace vexlo {

// Joins the game session to the desktop. Menu commands, mouse releases and timer ticks go into
// session_, which calls back into this window to start timers, open boxes and show pictures. After
// such an event refreshCommands brings the menu items and the spoken words into line with the
// session, so a new way into the session needs that call as well. Games travel to and from files
// as the session's record text.
CGameFrame::CGameFrame() : CGameFrame(systemClock_, modalBoxes_) {}

CGameFrame::CGameFrame(Clock& clock, MessageBoxes& boxes)
    : boxes_(boxes), logo_(loadLogo()), session_(*this, clock),
      executablePath_(QCoreApplication::applicationFilePath()), openUrl_(desktopUrlOpener()),
      gameFolder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    setWindowTitle(QStringLiteral("Vexlo"));
    setWindowIcon(QIcon(QPixmap::fromImage(toImage(loadIcon()))));
    // A caption with the system menu, a minimise button and the close box; no maximise button
    // and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    installBoardAccessibility();
    installNewsAccessibility();
    view_ = new BoardView(session_.surface(), session_.cursor(), nullptr);
    spoken_ = std::make_unique<SpokenBoard>(session_, *view_);
    view_->setWords(spoken_.get());
    view_->onButtonDown = [this] { session_.onButtonDown(); };
    view_->onButtonUp = [this](Qt::MouseButton button, Point at, Pointer by) {
        onButtonUp(button, at, by);
    };
    view_->onKey = [this](BoardKey key, bool repeated) { session_.onKey(key, repeated); };
    setCentralWidget(surroundWithSunkenEdge(view_));
    // The arrow keys, Space and Return reach the board from the start.
    view_->setFocus();

    for (size_t i = 0; i < timers_.size(); ++i) {
        timers_[i].setTimerType(Qt::PreciseTimer);
        const auto id = static_cast<int32_t>(i + 1);
        connect(&timers_[i], &QTimer::timeout, this, [this, id] { session_.onTimer(id); });
    }

    // The review is painted with its words in the player's language.
    session_.setReviewTexts(translatedReviewTexts());

    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FixedWindowSize(this);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const Point at = initialWindowPosition(screen != nullptr ? screen->geometry().width() : 0);
    new FramePlacement(this, QPoint(at.x, at.y));
}

CGameFrame::~CGameFrame() {
    // The view outlives this frame's members by a moment: it must not read their words then.
    view_->setWords(nullptr);
}

// Builds the pull-downs from the MAIN_MENU table. Their order there matters: menus_[0] is
// refreshed by updateGameMenu, and menus_[1] gets the level style and updateLevelMenu.
void CGameFrame::buildMenu() {
    for (size_t m = 0; m < MAIN_MENU.size(); ++m) {
        QMenu* menu = menuBar()->addMenu(uiText(MAIN_MENU[m].title));
        menus_[m] = menu;
        menu->installEventFilter(this);
        for (const MenuItem& item : MAIN_MENU[m].items) {
            if (item.id == SEPARATOR) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(uiText(item.text));
            // action() finds the item again by this id.
            action->setData(item.id);
            action->setCheckable(isLevelCommand(item.id) || item.id == ID_QUICK);
            action->setShortcut(menuShortcut(item.id));
            const int32_t id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { onCommand(id); });
        }
    }
    auto* levelStyle = new LevelMenuStyle();
    // setStyle does not take ownership, so the menu is made the style's parent and deletes it.
    levelStyle->setParent(menus_[1]);
    menus_[1]->setStyle(levelStyle);
    // The enabled states and check marks are set each time a menu opens, from the game, and
    // after every event the game handles, so a shortcut is live exactly when its item is.
    connect(menus_[0], &QMenu::aboutToShow, this, [this] { updateGameMenu(); });
    connect(menus_[1], &QMenu::aboutToShow, this, [this] { updateLevelMenu(); });
    // Sets the states once now, so that shortcuts are right before a menu has been opened.
    refreshCommands();
}

// buildMenu installs this filter on the pull-downs. Finding `watched` in menus_ is what makes the
// cast to QMenu valid. Returning true keeps QMenu from handling Escape as well.
bool CGameFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        std::find(menus_.begin(), menus_.end(), watched) != menus_.end()) {
        // Hiding the pull-down clears the bar's highlighted title; the bar, losing the focus to
        // the board, leaves its keyboard mode.
        static_cast<QMenu*>(watched)->hide();
        view_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CGameFrame::refreshCommands() {
    updateGameMenu();
    updateLevelMenu();
    if (spoken_) {
        spoken_->update();
    }
}

// Searches the pull-downs for the item carrying this id and returns null when there is none.
// Separators are skipped because they carry no data, which toInt() would read as 0.
QAction* CGameFrame::action(int32_t id) const {
    for (QMenu* menu : menus_) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->data().toInt() == id) {
                return action;
            }
        }
    }
    return nullptr;
}

QMenu* CGameFrame::menu(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(menus_.size()) ? menus_[size_t(index)]
                                                                     : nullptr;
}

// Covers only the Game items whose state changes. Each id listed must be in MAIN_MENU, since the
// result of action() is used without a test.
void CGameFrame::updateGameMenu() {
    for (const int32_t id :
         {ID_GAME_HINT, ID_GAME_UNDO, ID_GAME_SAVE, ID_GAME_OPEN, ID_GAME_REVIEW}) {
        action(id)->setEnabled(commandEnabled(id));
    }
}

void CGameFrame::updateLevelMenu() {
    for (const MenuItem& item : LEVEL_PULL_DOWN_ITEMS) {
        if (item.id == SEPARATOR) {
            continue;
        }
        QAction* level = action(item.id);
        level->setEnabled(session_.commandEnabled(item.id));
        // Qt flips a checkable item by itself when it is chosen. Choosing the level already marked
        // would clear its mark; writing the session's state back restores it.
        level->setChecked(session_.commandChecked(item.id));
    }
}

void CGameFrame::onCommand(int32_t id) {
    session_.onCommand(id);
}

void CGameFrame::openAbout() {
    // The dialog lives on the stack, so runDialog must be done with it when it returns.
    AboutDialog dialog(logo_, this);
    boxes_.runDialog(dialog);
}

void CGameFrame::openHelpTopics() {
    // The qualified name reaches the free function; without it the member of the same name would
    // be found and the arguments would not fit.
    vexlo::openHelpTopics(executablePath_, openUrl_, boxes_, this);
}

namespace {

QString gameFileFilter() {
    return uiText(QT_TRANSLATE_NOOP("vexlo", "Vexlo games (*.vexlo)"));
}

} // namespace

namespace {

// Where a file dialog starts: the folder, or the nearest folder above it that exists. A dialog
// given a folder that does not exist takes its last part for the file's name (the first Save
// where there is no Documents folder would suggest "Documents").
QString existingFolder(const QString& folder) {
    QDir dir(folder);
    while (!dir.exists() && !dir.isRoot() && dir.cdUp()) {
    }
    return dir.exists() ? dir.absolutePath() : QDir::homePath();
}

} // namespace

void CGameFrame::saveGame() {
    // The game as it stands when Save Game is chosen, whatever happens behind the dialog.
    const std::string text = session_.recordText();
    const QString caption = uiText(QT_TRANSLATE_NOOP("vexlo", "Save Game"));
    const QString chosen =
        fileDialogs_->saveFileName(this, caption, existingFolder(gameFolder_), gameFileFilter());
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = withGameSuffix(chosen);
    const QString shown = QDir::toNativeSeparators(path);
    // The dialog asked before replacing the file it was given, not the one with the ending.
    if (path != chosen && QFileInfo::exists(path) &&
        !boxes_.askYesNo(
            this,
            uiText(QT_TRANSLATE_NOOP("vexlo", "%1 already exists.\nDo you want to replace it?"))
                .arg(shown),
            caption)) {
        return;
    }
    QString reason;
    if (!writeGameFile(path, text, reason)) {
        boxes_.showFailure(this,
                           uiText(QT_TRANSLATE_NOOP("vexlo", "Could not save the game to %1:\n%2"))
                               .arg(shown, reason));
        return;
    }
    gameFolder_ = QFileInfo(path).absolutePath();
}

void CGameFrame::openGame() {
    const QString chosen =
        fileDialogs_->openFileName(this, uiText(QT_TRANSLATE_NOOP("vexlo", "Open Game")),
                                   existingFolder(gameFolder_), gameFileFilter());
    if (!chosen.isEmpty()) {
        openGameFile(chosen);
    }
}

bool CGameFrame::openGameFile(const QString& path) {
    std::string text;
    QString reason;
    bool opened = readGameFile(path, text, reason);
    if (opened) {
        std::string error;
        opened = session_.openRecord(text, error);
        reason = QString::fromStdString(error);
    }
    if (!opened) {
        boxes_.showFailure(this,
                           uiText(QT_TRANSLATE_NOOP("vexlo", "Could not open the game %1:\n%2"))
                               .arg(QDir::toNativeSeparators(path), reason));
    } else {
        gameFolder_ = QFileInfo(path).absolutePath();
    }
    refreshCommands();
    return opened;
}

// Buttons other than left and right are ignored. The refresh is left to the caller, as the view's
// callback does.
void CGameFrame::onButtonUp(Qt::MouseButton button, Point at, Pointer by) {
    if (button == Qt::LeftButton) {
        session_.onLeftButtonUp(at.x, at.y, by);
    } else if (button == Qt::RightButton) {
        session_.onRightButtonUp(at.x, at.y);
    }
}

// `id` must be a valid timer number, counted from 1. Starting a timer that is already running
// restarts it with the new period.
void CGameFrame::startTimer(int32_t id, int32_t periodMs) {
    timers_[size_t(id - 1)].start(periodMs);
}

void CGameFrame::stopTimer(int32_t id) {
    timers_[size_t(id - 1)].stop();
}

bool CGameFrame::timerRunning(int32_t id) const {
    return (id == COMPUTER_TIMER || id == HAND_BACK_TIMER) && timers_[size_t(id - 1)].isActive();
}

// A stopped timer still reports its last period, so timerRunning is the one to ask whether it
// runs. An unknown id gives 0.
int32_t CGameFrame::timerPeriod(int32_t id) const {
    return (id == COMPUTER_TIMER || id == HAND_BACK_TIMER) ? timers_[size_t(id - 1)].interval() : 0;
}

void CGameFrame::openBox(int32_t box, BoxKind kind, const std::string& text,
                         const std::string& caption) {
    // What led to the box is said before it, and a message (a refusal, a pass) with it.
    spoken_->update();
    if (kind == BoxKind::Message) {
        spoken_->say(uiText(text), false);
        boxes_.showMessage(this, uiText(text));
        session_.answerBox(box, true);
    } else {
        session_.answerBox(box, boxes_.askYesNo(this, uiText(text), uiText(caption)));
    }
}

void CGameFrame::startWait(int32_t wait, int32_t ms) {
    QTimer::singleShot(ms, this, [this, wait] { session_.waitOver(wait); });
}

void CGameFrame::showPicture(const Rect& changed) {
    view_->surfaceChanged(changed);
}

void CGameFrame::showCursor() {
    view_->cursorChanged();
}

void CGameFrame::stateChanged() {
    refreshCommands();
}

void CGameFrame::hideReview() {
    if (reviewWindow_ != nullptr) {
        reviewWindow_->hide();
    }
}

void CGameFrame::showReview() {
    if (reviewWindow_ == nullptr) {
        reviewWindow_ = new ReviewWindow(session_, this);
        // Beside the board, wholly on the screen. Its frame is not known before it shows: the
        // window manager gives it the main window's.
        reviewWindow_->adjustSize();
        const QMargins frameEdges(geometry().left() - frameGeometry().left(),
                                  geometry().top() - frameGeometry().top(),
                                  frameGeometry().right() - geometry().right(),
                                  frameGeometry().bottom() - geometry().bottom());
        const QSize outer = reviewWindow_->size().grownBy(frameEdges);
        const QRect available =
            screen() != nullptr ? screen()->availableGeometry() : QRect(QPoint(0, 0), outer);
        new FramePlacement(reviewWindow_, reviewFramePosition(frameGeometry(), outer, available));
    }
    reviewWindow_->pictureChanged();
    if (!reviewWindow_->isVisible()) {
        reviewWindow_->show();
        reviewWindow_->raise();
        reviewWindow_->activateWindow();
    }
}

bool CGameFrame::queueSlice() {
    QTimer::singleShot(0, this, [this] { session_.onSlice(); });
    return true;
}

void CGameFrame::showProgress(int32_t done, int32_t total) {
    const QString label = uiText(QT_TRANSLATE_NOOP("vexlo", "Analysing the game: %1 of %2 moves."))
                              .arg(done)
                              .arg(total);
    if (progress_ == nullptr) {
        progress_ = new QProgressDialog(label, uiText(QT_TRANSLATE_NOOP("vexlo", "Cancel")), 0,
                                        total, this);
        progress_->setWindowTitle(QStringLiteral("Vexlo"));
        // Not modal: the board and the menu stay the player's (New Game or Open Game ends the
        // analysis of the game they replace).
        progress_->setWindowModality(Qt::NonModal);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setMinimumDuration(0);
        connect(progress_, &QProgressDialog::canceled, this, [this] { session_.cancelAnalysis(); });
        progress_->show();
    }
    progress_->setMaximum(total);
    progress_->setValue(done);
    progress_->setLabelText(label);
}

void CGameFrame::hideProgress() {
    if (progress_ != nullptr) {
        // Taken away later: this may run inside the dialog's own Cancel.
        progress_->disconnect(this);
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
}

// closeEvent accepts every request, so the result is always true. With WA_DeleteOnClose set, Qt
// defers the deletion, which lets the calling code finish.
bool CGameFrame::closeWindow() {
    close();
    return true;
}

void CGameFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events can come again later, but only the first one paints here; a return from the
    // minimised state is handled in changeEvent.
    if (!shown_) {
        shown_ = true;
        session_.repaint();
    }
}

void CGameFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Minimising has the flag in the new state and does nothing; restoring has it in the old
        // state only and repaints.
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            session_.repaint();
        }
    }
}

void CGameFrame::closeEvent(QCloseEvent* event) {
    // The window's own close command never asks; the computer's turn ends with the window.
    session_.windowClosing();
    event->accept();
}

} // namespace vexlo
