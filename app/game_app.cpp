#include "app/game_app.h"

#include "app/game_frame.h"

namespace vexlo {

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("vexlo"));
    setApplicationVersion(QStringLiteral("1.0"));
    setDesktopFileName(QStringLiteral("com.example.vexlo"));
}

bool CGameApp::initInstance() {
    // The window deletes itself once closed; the application ends when it is gone.
    auto* frame = new CGameFrame();
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    return true;
}

} // namespace vexlo
