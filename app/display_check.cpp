// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/translations.h"

namespace vexlo {

namespace {

QtMessageHandler previousHandler = nullptr;
std::string programName = "vexlo";
bool connectionFailed = false;

bool isCategory(const QMessageLogContext& context, const char* name) {
    return context.category != nullptr && std::strcmp(context.category, name) == 0;
}

// The one line, naming what the environment points at, in the installed language.
std::string noDisplayLine() {
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QString line;
    if (x11.isEmpty() && wayland.isEmpty()) {
        line = uiText(
            QT_TRANSLATE_NOOP("vexlo", "no display to open the window on (DISPLAY is not set)"));
    } else {
        const QByteArray named = !x11.isEmpty() ? x11 : wayland;
        line =
            uiText(QT_TRANSLATE_NOOP("vexlo", "cannot open the window: no display answers at %1"))
                .arg(QString::fromLocal8Bit(named));
    }
    return programName + ": " + line.toLocal8Bit().toStdString();
}

// Worded when the handler is installed, while the translation can still be looked up: the
// platform fails inside the window application's constructor, before it has any.
std::string reportLine;

void reportNoDisplay() {
    std::fprintf(stderr, "%s\n", reportLine.c_str());
    std::fflush(stderr);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The platform's account of a display it cannot reach comes in three messages; the first two
    // are kept back and the last, the fatal one, becomes the single line.
    if (isCategory(context, "qt.qpa.xcb") &&
        message.startsWith(QStringLiteral("could not connect to display"))) {
        connectionFailed = true;
        return;
    }
    if (connectionFailed && isCategory(context, "qt.qpa.plugin")) {
        return;
    }
    if (type == QtFatalMsg && message.contains(QStringLiteral("platform plugin"))) {
        reportNoDisplay();
        // Leaving from here, before Qt aborts: nothing is set up yet that would need closing.
        std::_Exit(1);
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

void exitCleanlyWithoutDisplay(const char* program) {
    if (program != nullptr && *program != '\0') {
        const char* slash = std::strrchr(program, '/');
        programName = slash != nullptr ? slash + 1 : program;
    }
    reportLine = noDisplayLine();
    previousHandler = qInstallMessageHandler(handleMessage);
}

} // namespace vexlo
