// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <cerrno>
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
            errno = 0;
            const bool written =
                std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) &&
                std::fflush(stdout) == 0;
            // Taken before anything else is written, which may set it again.
            const int reason = errno;
            std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
            // Output that could not be written (a full disk, a closed pipe) has a status of
            // its own, as with vexlo-engine, and a line that says why.
            if (!written) {
                const QByteArray line =
                    vexlo::writeErrorLine(reason != 0 ? reason : EIO).toLocal8Bit();
                std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
                return vexlo::EXIT_WRITE_FAILED;
            }
            return choice.exitStatus;
        }
        level = choice.levelCommand;
        gameFile = choice.gameFile;
        // Only a game needs the display; without one, say so in a line instead of aborting.
        vexlo::exitCleanlyWithoutDisplay(argc > 0 ? argv[0] : nullptr);
    }
    vexlo::CGameApp app(argc, argv);
    translations.install();
    if (!app.initInstance(level, gameFile)) {
        return 1;
    }
    return vexlo::CGameApp::exec();
}
