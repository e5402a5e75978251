// SPDX-License-Identifier: GPL-3.0-or-later
// The program started where there is no display: no DISPLAY at all, or one that nobody answers.
// It must say so in one line and end with status 1, not abort with the window system's pages of
// advice. Runs the built program, with no X server.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace vexlo {
namespace {

// Starts the built program as a child process with no usable display and checks its error output
// and exit status. Both tests copy the current environment, take out what could lead to a real
// display or another Qt platform, and run the same steps for each row of a table. The first checks
// the shape of the message, the second its exact text in English, German and French.
struct Case {
    const char* name;
    const char* display; // nullptr: not set
};

TEST(NoDisplay, VexloSaysSoInOneLineAndExitsWithStatusOne) {
    // An empty folder replaces the session's runtime folder, where a Wayland socket could
    // otherwise be found.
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
        // QT_QPA_PLATFORM goes as well: a value such as offscreen would let the program start
        // without a display and miss the error.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XAUTHORITY"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // A null leaves the variable unset, while an empty string sets it to nothing; both cases
        // are in the table.
        if (c.display != nullptr) {
            environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
        }
        QProcess vexlo;
        vexlo.setProcessEnvironment(environment);
        vexlo.start(QStringLiteral(VEXLO_BUILT_PROGRAM), {});
        // A program that did open a window would keep running, so the wait is limited to ten
        // seconds.
        ASSERT_TRUE(vexlo.waitForFinished(10000));
        EXPECT_EQ(vexlo.exitStatus(), QProcess::NormalExit) << "it crashed or aborted";
        EXPECT_EQ(vexlo.exitCode(), 1);
        const QString errors = QString::fromUtf8(vexlo.readAllStandardError());
        // Without trimming, the closing newline would give split a second, empty entry and the
        // count would be 2.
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

TEST(NoDisplay, TheLineIsInThePlayersLanguage) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const struct {
        const char* locale;
        const char* display; // nullptr: not set
        const char* line;
    } cases[] = {
        {"C", nullptr, "vexlo: no display to open the window on (DISPLAY is not set)"},
        {"de_DE.UTF-8", nullptr,
         "vexlo: kein Bildschirm, auf dem sich das Fenster öffnen ließe (DISPLAY ist nicht "
         "gesetzt)"},
        {"de_DE.UTF-8", ":4093",
         "vexlo: das Fenster lässt sich nicht öffnen: unter :4093 antwortet kein Bildschirm"},
        {"fr_FR.UTF-8", ":4093",
         "vexlo: impossible d'ouvrir la fenêtre\u00a0: aucun écran ne répond à :4093"},
    };
    for (const auto& c : cases) {
        // Adding a null pointer to a std::string is undefined, so an unset display adds an empty
        // text instead.
        SCOPED_TRACE(std::string(c.locale) + (c.display != nullptr ? c.display : ""));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE is removed here too, since for messages it can outrank LC_ALL and would bring
        // in the language of whoever runs the test.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "XAUTHORITY", "LANGUAGE"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(c.locale));
        environment.insert(QStringLiteral("LANG"), QString::fromUtf8(c.locale));
        if (c.display != nullptr) {
            environment.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(c.display));
        }
        QProcess vexlo;
        vexlo.setProcessEnvironment(environment);
        vexlo.start(QStringLiteral(VEXLO_BUILT_PROGRAM), {});
        ASSERT_TRUE(vexlo.waitForFinished(10000));
        EXPECT_EQ(vexlo.exitCode(), 1);
        // Compared untrimmed, so the output must be this line and one newline, with nothing before
        // or after.
        EXPECT_EQ(QString::fromUtf8(vexlo.readAllStandardError()),
                  QString::fromUtf8(c.line) + QLatin1Char('\n'));
    }
}

} // namespace
} // namespace vexlo
