// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_app.h"

#include <QTimer>

#include "app/game_frame.h"

namespace vexlo {

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("vexlo"));
    setApplicationVersion(QStringLiteral(VEXLO_VERSION));
    setDesktopFileName(QStringLiteral(VEXLO_APP_ID));
}

bool CGameApp::initInstance(int32_t levelCommand, const QString& gameFile) {
    // The window deletes itself once closed; the application ends when it is gone.
    auto* frame = new CGameFrame();
    frame->onCommand(levelCommand);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    if (!gameFile.isEmpty()) {
        // From the event loop, once the window shows the title picture: a file that cannot be
        // read or is refused is said in a box over it, and the title picture stays.
        QTimer::singleShot(0, frame, [frame, gameFile] { frame->openGameFile(gameFile); });
    }
    return true;
}

} // namespace vexlo
