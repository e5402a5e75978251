// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_app.h"

#include "app/game_frame.h"

namespace vexlo {

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("vexlo"));
    setApplicationVersion(QStringLiteral(VEXLO_VERSION));
    setDesktopFileName(QStringLiteral("com.example.vexlo"));
}

bool CGameApp::initInstance(int32_t levelCommand) {
    // The window deletes itself once closed; the application ends when it is gone.
    auto* frame = new CGameFrame();
    frame->onCommand(levelCommand);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    return true;
}

} // namespace vexlo
