// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "app/game_file.h"
#include "app/translations.h"
#include "core/levels.h"

#ifndef VEXLO_VERSION
// This has to be a string literal, because the version output joins it to its neighbours at
// compile time.
#define VEXLO_VERSION "unknown"
#endif

namespace vexlo {

namespace {

// The level a window starts at when the command line names none.
constexpr int32_t DEFAULT_LEVEL = ID_LEVEL_ADVANCED;

// The length is passed along with the data, so the name needs no terminating zero.
QString levelName(const LevelInfo& level) {
    return QString::fromUtf8(level.name.data(), qsizetype(level.name.size()));
}

// The level names of the table, in its order, for the help and the errors.
QString levelNames() {
    QStringList names;
    for (const LevelInfo& level : LEVELS) {
        names.append(levelName(level));
    }
    return names.join(QStringLiteral(", "));
}

// The match is exact, including case. The result points into LEVELS itself, and nullptr means that
// no level has this name.
const LevelInfo* levelNamed(const QString& name) {
    for (const LevelInfo& level : LEVELS) {
        if (levelName(level) == name) {
            return &level;
        }
    }
    return nullptr;
}

// The placeholder is the one --help shows, in the same language.
QString optionList() {
    // These names are written out by hand, as they are in the help text, so a new option has to be
    // added in both places as well as to the parser.
    return QStringLiteral("--level %1, -h, --help, -v, --version")
        .arg(uiText(QT_TRANSLATE_NOOP("vexlo", "LEVEL")));
}

// The third argument, a value name, is what makes the option take a value; help and version have
// none and so are plain switches. The description stays empty because commandLineHelp writes the
// help text.
QCommandLineOption levelOption() {
    return QCommandLineOption(QStringLiteral("level"), QString(), QStringLiteral("LEVEL"));
}
QCommandLineOption helpOption() {
    return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
}
QCommandLineOption versionOption() {
    return QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
}

// The argument that named an option the parser did not know, as the player typed it.
QString asTyped(const QStringList& arguments, const QString& name) {
    // The parser reports unknown names without their dashes, so each argument is stripped the same
    // way for the comparison: "--foo=3" is cut to "--foo", then to "foo", and "--foo" is returned.
    // The program's own name is skipped.
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        // The dash is required so that a plain word "foo" isn't mistaken for the option; if
        // nothing matches, the bare name is returned.
        if (argument.startsWith(QLatin1Char('-')) && bare == name) {
            return argument.section(QLatin1Char('='), 0, 0);
        }
    }
    return name;
}

// Every refusal in parseCommandLine goes through here, so each gets the same prefix, line end and
// exit status, and finished set to true.
CommandLineChoice refused(const QString& line) {
    CommandLineChoice choice;
    choice.finished = true;
    choice.exitStatus = EXIT_USAGE;
    choice.error = QStringLiteral("vexlo: ") + line + QLatin1Char('\n');
    return choice;
}

} // namespace

// Built from the same option objects the parser gets: a one-letter name takes one dash, a longer
// one two, giving --level, -h, --help, -v, --version.
QStringList commandLineOptions() {
    QStringList written;
    for (const QCommandLineOption& option : {levelOption(), helpOption(), versionOption()}) {
        for (const QString& name : option.names()) {
            written.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        }
    }
    return written;
}

// The caller passes the errno value it saved, since later calls may change errno. Both texts go
// into one arg call, so a percent sign in the system's message isn't taken for a placeholder.
QString writeErrorLine(int errnoValue) {
    return QStringLiteral("vexlo: %1: %2\n")
        .arg(uiText(QT_TRANSLATE_NOOP("vexlo", "write error")),
             QString::fromLocal8Bit(std::strerror(errnoValue)));
}

QString commandLineHelp() {
    // The pointer is used unchecked below, so DEFAULT_LEVEL must stay an entry of the level table.
    const LevelInfo* fallback = levelInfo(DEFAULT_LEVEL);
    return uiText(QT_TRANSLATE_NOOP("vexlo",
                                    "Usage: vexlo [--level LEVEL] [FILE]\n"
                                    "Vexlo, a race game for one player against the computer.\n"
                                    "\n"
                                    "  FILE           open the game saved in FILE (a .vexlo file)\n"
                                    "\n"
                                    "Options:\n"
                                    "  --level LEVEL  start at LEVEL, one of\n"
                                    "                 %1 (default %2)\n"
                                    "  -h, --help     show this help and exit\n"
                                    "  -v, --version  show the version and exit\n"))
        .arg(levelNames(), levelName(*fallback));
}

// The order of the checks decides which message wins: parse errors, then help, version, the file
// word and last the level. So "--help --level nosuch" prints the help, but "--help --nosuch" is
// refused.
CommandLineChoice parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-level" reads as "--level", not as the short options l, e, v, e, l.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption level = levelOption();
    const QCommandLineOption help = helpOption();
    const QCommandLineOption version = versionOption();
    parser.addOptions({level, help, version});

    // parse only reports failure, whereas process would print its own message and exit the
    // program.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            return refused(
                uiText(QT_TRANSLATE_NOOP("vexlo", "unknown option '%1'; the options are %2"))
                    .arg(asTyped(arguments, unknown.front()), optionList()));
        }
        // The one option with a value came without one, or an option without one got a value.
        if (arguments.back() == QStringLiteral("--level") ||
            arguments.back() == QStringLiteral("-level")) {
            // Nothing can follow the last argument, so a bare --level there is the case of the
            // missing value.
            return refused(uiText(QT_TRANSLATE_NOOP("vexlo", "--level needs a level, one of %1"))
                               .arg(levelNames()));
        }
        // For "--help=yes" the part before the equals sign is "--help", and the message names just
        // that. --level is passed over because it may carry a value.
        for (const QString& argument : arguments.mid(1)) {
            const QString name = argument.section(QLatin1Char('='), 0, 0);
            if (argument.contains(QLatin1Char('=')) && name != QStringLiteral("--level") &&
                name != QStringLiteral("-level")) {
                return refused(
                    uiText(QT_TRANSLATE_NOOP("vexlo", "%1 takes no value; the options are %2"))
                        .arg(name, optionList()));
            }
        }
        // A failure that fits none of the cases above keeps the parser's own text.
        return refused(parser.errorText() + QLatin1Char(' ') +
                       uiText(QT_TRANSLATE_NOOP("vexlo", "The options are %1")).arg(optionList()));
    }
    if (parser.isSet(help)) {
        CommandLineChoice choice;
        choice.finished = true;
        choice.output = commandLineHelp();
        return choice;
    }
    if (parser.isSet(version)) {
        CommandLineChoice choice;
        choice.finished = true;
        choice.output = QStringLiteral("vexlo " VEXLO_VERSION "\n");
        return choice;
    }
    // One word besides the options names a kept game. A word that names no file is a mistake
    // of the command line, refused here before any window opens; what a file holds is for the
    // window to judge, where Open Game would say it too.
    const QStringList words = parser.positionalArguments();
    CommandLineChoice choice;
    if (!words.isEmpty()) {
        const QString& name = words.front();
        // encodeName gives the bytes the file system uses for the name, which the file check needs
        // instead of a QString.
        const FileKind kind = fileKindAt(QFile::encodeName(name).toStdString());
        if (kind != FileKind::Missing && kind != FileKind::RegularFile) {
            return refused(uiText(QT_TRANSLATE_NOOP("vexlo", "'%1' is %2, not a game file"))
                               .arg(name, fileKindText(kind)));
        }
        if (kind == FileKind::Missing) {
            // A word that withGameSuffix leaves unchanged is taken as a game file's name, so the
            // message speaks of a file; another word is reported as a stray argument.
            if (withGameSuffix(name) == name) {
                return refused(
                    uiText(QT_TRANSLATE_NOOP("vexlo", "there is no game file '%1'")).arg(name));
            }
            return refused(
                uiText(QT_TRANSLATE_NOOP("vexlo", "unexpected argument '%1'; the options are %2"))
                    .arg(name, optionList()));
        }
        // The first word has passed by now, so the second is the one named as unexpected. With two
        // words and the first missing, the first is reported instead.
        if (words.size() > 1) {
            return refused(
                uiText(QT_TRANSLATE_NOOP("vexlo", "unexpected argument '%1'; the options are %2"))
                    .arg(words.at(1), optionList()));
        }
        // An absolute path still names the same file if the working directory changes later.
        choice.gameFile = QFileInfo(name).absoluteFilePath();
    }
    choice.levelCommand = DEFAULT_LEVEL;
    // values returns each occurrence, where value would quietly take the last; this is how a
    // repeated --level is noticed, even when both name the same level.
    const QStringList levels = parser.values(level);
    if (levels.size() > 1) {
        return refused(uiText(QT_TRANSLATE_NOOP("vexlo", "--level is given more than once")));
    }
    if (levels.size() == 1) {
        const LevelInfo* chosen = levelNamed(levels.front());
        if (chosen == nullptr) {
            return refused(
                uiText(QT_TRANSLATE_NOOP("vexlo", "unknown level '%1'; the levels are %2"))
                    .arg(levels.front(), levelNames()));
        }
        choice.levelCommand = chosen->id;
    }
    return choice;
}

} // namespace vexlo
