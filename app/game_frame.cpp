// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

#include "app/about_dialog.h"
#include "app/board_view.h"
#include "app/fixed_window_size.h"
#include "app/frame_placement.h"
#include "app/image_conversion.h"
#include "app/level_menu_style.h"
#include "app/menu_shortcuts.h"
#include "app/sunken_edge.h"
#include "app/translations.h"
#include "app/window_placement.h"
#include "core/menu.h"
#include "ui/layout.h"

namespace vexlo {

CGameFrame::CGameFrame() : CGameFrame(systemClock_, modalBoxes_) {}

CGameFrame::CGameFrame(Clock& clock, MessageBoxes& boxes)
    : clock_(clock), boxes_(boxes), artwork_(loadArtwork()), logo_(loadLogo()),
      surface_(CLIENT_WIDTH, CLIENT_HEIGHT, 0), game_(presentation_, clock_),
      presentation_(artwork_, surface_, game_.state, game_.state.board, *this), opponent_(game_),
      executablePath_(QCoreApplication::applicationFilePath()), openUrl_(desktopUrlOpener()) {
    setWindowTitle(QStringLiteral("Vexlo"));
    setWindowIcon(QIcon(QPixmap::fromImage(toImage(loadIcon()))));
    // A caption with the system menu, a minimise button and the close box; no maximise button
    // and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    view_ = new BoardView(surface_, nullptr);
    view_->onButtonUp = [this](Qt::MouseButton button, Point at) {
        onButtonUp(button, at);
        refreshCommands();
    };
    setCentralWidget(surroundWithSunkenEdge(view_));
    // The arrow keys, Space and Return reach the board from the start.
    view_->setFocus();
    presentation_.setChangeListener([this](const Rect& rect) { view_->surfaceChanged(rect); });

    for (size_t i = 0; i < timers_.size(); ++i) {
        timers_[i].setTimerType(Qt::PreciseTimer);
        const auto id = static_cast<int32_t>(i + 1);
        connect(&timers_[i], &QTimer::timeout, this, [this, id] {
            game_.onTimer(id);
            refreshCommands();
        });
    }

    buildMenu();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FixedWindowSize(this);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const Point at = initialWindowPosition(screen != nullptr ? screen->geometry().width() : 0);
    new FramePlacement(this, QPoint(at.x, at.y));
}

CGameFrame::~CGameFrame() {
    for (QTimer& timer : timers_) {
        timer.stop();
    }
}

void CGameFrame::buildMenu() {
    for (size_t m = 0; m < MAIN_MENU.size(); ++m) {
        QMenu* menu = menuBar()->addMenu(uiText(MAIN_MENU[m].title));
        menus_[m] = menu;
        for (const MenuItem& item : MAIN_MENU[m].items) {
            if (item.id == SEPARATOR) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(uiText(item.text));
            action->setData(item.id);
            action->setCheckable(isLevelCommand(item.id));
            action->setShortcut(menuShortcut(item.id));
            const int32_t id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { onCommand(id); });
        }
    }
    auto* levelStyle = new LevelMenuStyle();
    levelStyle->setParent(menus_[1]);
    menus_[1]->setStyle(levelStyle);
    // The enabled states and check marks are set each time a menu opens, from the game, and
    // after every event the game handles, so a shortcut is live exactly when its item is.
    connect(menus_[0], &QMenu::aboutToShow, this, [this] { updateGameMenu(); });
    connect(menus_[1], &QMenu::aboutToShow, this, [this] { updateLevelMenu(); });
    refreshCommands();
}

void CGameFrame::refreshCommands() {
    updateGameMenu();
    updateLevelMenu();
}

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

bool CGameFrame::commandEnabled(int32_t id) const {
    return menuCommandEnabled(game_, id);
}

void CGameFrame::updateGameMenu() {
    for (const int32_t id : {ID_GAME_HINT, ID_GAME_UNDO}) {
        action(id)->setEnabled(commandEnabled(id));
    }
}

void CGameFrame::updateLevelMenu() {
    for (const MenuItem& item : LEVEL_MENU_ITEMS) {
        if (item.id == SEPARATOR) {
            continue;
        }
        QAction* level = action(item.id);
        level->setEnabled(true);
        level->setChecked(item.id == levelCommand);
    }
}

void CGameFrame::onCommand(int32_t id) {
    // The menu may have been opened before the state changed (a turn passed behind it), so
    // the enabling rule is asked again here.
    if (!commandEnabled(id)) {
        return;
    }
    switch (id) {
    case ID_GAME_NEW:
        game_.onNewGame();
        break;
    case ID_GAME_HINT:
        game_.onHint();
        break;
    case ID_GAME_UNDO:
        game_.onUndo();
        break;
    case ID_GAME_EXIT:
        game_.onExit();
        break;
    case ID_APP_ABOUT:
        onAbout();
        break;
    case ID_HELP_FINDER:
        onHelpTopics();
        break;
    default:
        onLevel(id);
        break;
    }
    refreshCommands();
}

void CGameFrame::onLevel(int32_t id) {
    // Only the four level items name a level; any other id in their range is no level.
    if (isLevelCommand(id)) {
        levelCommand = id;
    }
    updateLevelMenu();
}

void CGameFrame::onAbout() {
    AboutDialog dialog(logo_, this);
    boxes_.runDialog(dialog);
}

void CGameFrame::onHelpTopics() {
    openHelpTopics(executablePath_, openUrl_, boxes_, this);
}

void CGameFrame::onButtonUp(Qt::MouseButton button, Point at) {
    if (button == Qt::LeftButton) {
        game_.onLeftClick(cellAt(at.x, at.y));
    } else if (button == Qt::RightButton) {
        game_.onRightClick(cellAt(at.x, at.y));
    }
}

void CGameFrame::startTimer(int32_t id, int32_t periodMs) {
    if (id == 1 || id == 2) {
        timers_[size_t(id - 1)].start(periodMs);
    }
}

void CGameFrame::stopTimer(int32_t id) {
    if (id == 1 || id == 2) {
        timers_[size_t(id - 1)].stop();
    }
}

bool CGameFrame::timerRunning(int32_t id) const {
    return (id == 1 || id == 2) && timers_[size_t(id - 1)].isActive();
}

void CGameFrame::showMessage(const std::string& text, Continuation closed) {
    boxes_.showMessage(this, uiText(text));
    if (closed) {
        closed();
    }
}

void CGameFrame::askYesNo(const std::string& text, const std::string& caption,
                          AnswerContinuation answered) {
    const bool yes = boxes_.askYesNo(this, uiText(text), uiText(caption));
    answered(yes);
}

void CGameFrame::waitForNextSecond(Continuation then) {
    // One millisecond past the turn of the second, so the clock reads the new second.
    QTimer::singleShot(clock_.millisecondsToNextSecond() + 1, this, [this, then = std::move(then)] {
        then();
        refreshCommands();
    });
}

void CGameFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        presentation_.onPaint();
    }
}

void CGameFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            presentation_.onPaint();
        }
    }
}

void CGameFrame::closeEvent(QCloseEvent* event) {
    // The window's own close command never asks; the computer's turn ends with the window.
    stopTimer(1);
    stopTimer(2);
    event->accept();
}

} // namespace vexlo
