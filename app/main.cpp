// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/game_app.h"
#include "app/translations.h"

int main(int argc, char** argv) {
    vexlo::Translations translations;
    int32_t level = 0;
    QString gameFile;
    {
        // The command line is read before the window system is opened, so --help, --version
        // and a refusal answer on a terminal with no display.
        QCoreApplication reader(argc, argv);
        translations.load(QLocale(), QCoreApplication::applicationFilePath());
        translations.install();
        const vexlo::CommandLineChoice choice =
            vexlo::parseCommandLine(QCoreApplication::arguments());
        if (choice.finished) {
            // A reader that has gone away fails the write below instead of ending the program.
            std::signal(SIGPIPE, SIG_IGN);
            const QByteArray out = choice.output.toLocal8Bit();
            const QByteArray err = choice.error.toLocal8Bit();
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
            std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
            // Output that could not be written (a full disk, a closed pipe) has a status of
            // its own, as with vexlo-engine.
            if (std::fflush(stdout) != 0) {
                return 3;
            }
            return choice.exitStatus;
        }
        level = choice.levelCommand;
        gameFile = choice.gameFile;
    }
    // Only a game needs the display; without one, say so in a line instead of aborting.
    vexlo::exitCleanlyWithoutDisplay(argc > 0 ? argv[0] : nullptr);
    vexlo::CGameApp app(argc, argv);
    translations.install();
    if (!app.initInstance(level, gameFile)) {
        return 1;
    }
    return vexlo::CGameApp::exec();
}
