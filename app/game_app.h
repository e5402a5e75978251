// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: it lives for the whole run, opens the one main window and runs the
// event loop until that window is gone.

#include <QApplication>
#include <QString>
#include <cstdint>

namespace vexlo {

class CGameApp final : public QApplication {
  public:
    CGameApp(int& argc, char** argv);
    // Creates and shows the main window at the level of that Level menu command, painted from
    // the first moment; with a game file, the window then opens it as Open Game does.
    bool initInstance(int32_t levelCommand, const QString& gameFile = {});
};

} // namespace vexlo
