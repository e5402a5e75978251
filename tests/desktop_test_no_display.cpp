// SPDX-License-Identifier: GPL-3.0-or-later
// The program started where there is no display: no DISPLAY at all, or one that nobody answers.
// It must say so in one line and end with status 1, not abort with the window system's pages of
// advice. Runs the built program, with no X server.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vexlo {
namespace {

struct Case {
    const char* name;
    const char* display; // nullptr: not set
};

TEST(NoDisplay, VexloSaysSoInOneLineAndExitsWithStatusOne) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const Case cases[] = {
        {"unset", nullptr},
        {"empty", ""},
        {"nobody listening", ":4093"},
        {"not a display name", "no such display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XAUTHORITY"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (c.display != nullptr) {
            environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
        }
        QProcess vexlo;
        vexlo.setProcessEnvironment(environment);
        vexlo.start(QStringLiteral(VEXLO_BUILT_PROGRAM), {});
        ASSERT_TRUE(vexlo.waitForFinished(10000));
        EXPECT_EQ(vexlo.exitStatus(), QProcess::NormalExit) << "it crashed or aborted";
        EXPECT_EQ(vexlo.exitCode(), 1);
        const QString errors = QString::fromUtf8(vexlo.readAllStandardError());
        const QStringList lines = errors.trimmed().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 1) << errors.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("vexlo: "))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("display"))) << lines[0].toStdString();
        if (c.display != nullptr && *c.display != '\0') {
            EXPECT_TRUE(lines[0].contains(QString::fromUtf8(c.display))) << lines[0].toStdString();
        }
        EXPECT_TRUE(vexlo.readAllStandardOutput().isEmpty());
    }
}

} // namespace
} // namespace vexlo
