// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: what each form chooses or answers, the game file it names, and
// that the built program answers --help, --version and a refusal with no display at all.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "core/levels.h"
#include "man_page.h"
#include "spawned_program.h"

namespace vexlo {
namespace {

// Callers list only the words after the program's name; the name is put first here because the
// parser reads a full argument list, as a program's main gets it. parse({}) is thus the bare
// command.
CommandLineChoice parse(const QStringList& words) {
    return parseCommandLine(QStringList{QStringLiteral("vexlo")} + words);
}

// The size is passed along with the data, so the conversion does not lean on a NUL after the name.
QString levelNameOf(const LevelInfo& level) {
    return QString::fromUtf8(level.name.data(), qsizetype(level.name.size()));
}

TEST(CommandLine, NoArgumentsStartsAtAdvancedAndEveryLevelOfTheTableCanBeChosen) {
    const CommandLineChoice plain = parse({});
    EXPECT_FALSE(plain.finished);
    EXPECT_EQ(plain.levelCommand, ID_LEVEL_ADVANCED);
    for (const LevelInfo& level : LEVELS) {
        const QString name = levelNameOf(level);
        // For the level expert the three forms are "--level expert", "--level=expert" and "-level
        // expert": one dash or two, the value as its own word or joined by an equals sign.
        for (const QStringList& words :
             {QStringList{QStringLiteral("--level"), name}, QStringList{"--level=" + name},
              QStringList{QStringLiteral("-level"), name}}) {
            const CommandLineChoice choice = parse(words);
            EXPECT_FALSE(choice.finished) << words.join(' ').toStdString();
            EXPECT_EQ(choice.levelCommand, level.id) << words.join(' ').toStdString();
            // A level chosen without fault leaves the error empty; a refusal would also have set
            // finished, with status 2.
            EXPECT_TRUE(choice.error.isEmpty());
        }
    }
}

TEST(CommandLine, HelpAndVersionAnswerWithoutAWindow) {
    for (const char* word : {"--help", "-h", "--version", "-v"}) {
        const CommandLineChoice choice = parse({QString::fromUtf8(word)});
        EXPECT_TRUE(choice.finished) << word;
        EXPECT_EQ(choice.exitStatus, 0) << word;
        EXPECT_TRUE(choice.error.isEmpty()) << word;
    }
    EXPECT_EQ(parse({QStringLiteral("--version")}).output, QStringLiteral("vexlo 1.0\n"));
    const QString help = parse({QStringLiteral("--help")}).output;
    // Compared with the function's own text rather than a copy, so rewording the help does not
    // break the test; the loop after it still demands that each level of the table is named.
    EXPECT_EQ(help, commandLineHelp());
    for (const LevelInfo& level : LEVELS) {
        EXPECT_TRUE(help.contains(levelNameOf(level))) << level.name;
    }
    // Help wins over the rest of the line, as elsewhere.
    EXPECT_EQ(
        parse({QStringLiteral("--level"), QStringLiteral("expert"), QStringLiteral("-h")}).output,
        help);
}

// One bad command line and a piece of the answer to it. The piece is searched for inside the error
// line, so a case may leave out the "vexlo: " in front and as much of a long path as it likes.
struct Refusal {
    QStringList words;
    QString names; // what the error line must name
};

TEST(CommandLine, AMistakeIsOneLineNamingTheValidChoicesWithStatusTwo) {
    // LEVEL is the English placeholder, so these cases hold only while the parser answers this
    // process in English. Other languages are checked by running the built program under their
    // locales.
    const QString options = QStringLiteral("--level LEVEL, -h, --help, -v, --version");
    // Joined in the table's order, so the error line must list the levels in that order too.
    QStringList levelList;
    for (const LevelInfo& level : LEVELS) {
        levelList.append(levelNameOf(level));
    }
    const QString levels = levelList.join(QStringLiteral(", "));
    // Near misses sit beside plain mistakes: "Expert" differs from a level only by its capital,
    // "--level=" has a value that is empty where "--level" has none, and "-platform", an option Qt
    // programs usually take, is refused like any unknown one. Where a further word follows, as in
    // "-platform xcb", the error names the option at fault.
    const Refusal cases[] = {
        {{"--fullscreen"}, "'--fullscreen'; the options are " + options},
        {{"-x"}, "'-x'; the options are " + options},
        {{"-platform", "xcb"}, "'-platform'; the options are " + options},
        {{"--level"}, "--level needs a level, one of " + levels},
        {{"--level", "Expert"}, "unknown level 'Expert'; the levels are " + levels},
        {{"--level", "grandmaster"}, "unknown level 'grandmaster'; the levels are " + levels},
        {{"--level="}, "unknown level ''; the levels are " + levels},
        {{"--level", "expert", "--level", "beginner"}, "--level is given more than once"},
        {{"expert"}, "unexpected argument 'expert'; the options are " + options},
        {{"--version=2"}, "--version takes no value; the options are " + options},
        {{"-h=x"}, "-h takes no value; the options are " + options},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.words.join(' ').toStdString());
        const CommandLineChoice choice = parse(refusal.words);
        EXPECT_TRUE(choice.finished);
        // The number is written out to pin what a shell sees; a comparison with EXIT_USAGE would
        // pass whatever value that constant had.
        EXPECT_EQ(choice.exitStatus, 2);
        EXPECT_TRUE(choice.output.isEmpty());
        EXPECT_TRUE(choice.error.startsWith(QStringLiteral("vexlo: ")))
            << choice.error.toStdString();
        // Needed together with the count below: one newline, and that one at the end, leaves no
        // room for a second line or an unfinished one.
        EXPECT_TRUE(choice.error.endsWith('\n'));
        EXPECT_EQ(choice.error.count('\n'), 1) << "one line";
        EXPECT_TRUE(choice.error.contains(refusal.names)) << choice.error.toStdString();
    }
}

// A word that names a file is the game the window opens, with or without a level and after
// "--" too; a word that names no file is refused as any other mistake, before a window opens.
TEST(CommandLine, AWordThatNamesAFileIsTheGameToOpenAndAnyOtherIsRefused) {
    // The folder and all in it are deleted when this object goes out of scope, so each path below
    // is good only within this test.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString kept = scratch.filePath(QStringLiteral("evening.vexlo"));
    const QString dashed = scratch.filePath(QStringLiteral("-dashed"));
    // Both files are created empty and are still accepted below: the command line asks whether a
    // name is a file, not whether a game can be read from it.
    for (const QString& path : {kept, dashed}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QStringList words;
        QString gameFile;
        int32_t level;
    } taken[] = {
        {{}, QString(), ID_LEVEL_ADVANCED},
        {{kept}, kept, ID_LEVEL_ADVANCED},
        {{"--level", "expert", kept}, kept, ID_LEVEL_EXPERT},
        {{kept, "--level=beginner"}, kept, ID_LEVEL_BEGINNER},
        {{"--", dashed}, dashed, ID_LEVEL_ADVANCED},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(c.words.join(' ').toStdString());
        const CommandLineChoice choice = parse(c.words);
        EXPECT_FALSE(choice.finished) << choice.error.toStdString();
        EXPECT_EQ(choice.gameFile, c.gameFile);
        EXPECT_EQ(choice.levelCommand, c.level);
    }
    // A name relative to the working folder is opened from there, whatever the window does.
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back before the test goes on;
    // otherwise later tests would run in a folder that is deleted at the end of this one.
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    // EXPECT and not ASSERT: an ASSERT that failed would leave the test here, before the old
    // folder is restored.
    EXPECT_EQ(parse({QStringLiteral("evening.vexlo")}).gameFile, kept);
    ASSERT_TRUE(QDir::setCurrent(before));

    const QString options = QStringLiteral("--level LEVEL, -h, --help, -v, --version");
    const QString missing = scratch.filePath(QStringLiteral("morning.vexlo"));
    // The table holds only names. The folder, the FIFO and the link it speaks of are made after
    // it, and must exist before the loop parses the first case.
    const Refusal refused[] = {
        {{missing}, "there is no game file '" + missing + "'"},
        {{scratch.path() + "/folder.VEXLO"}, "folder.VEXLO' is a folder, not a game file"},
        {{scratch.path()}, "'" + scratch.path() + "' is a folder, not a game file"},
        {{scratch.path() + "/pipe.vexlo"}, "pipe.vexlo' is a FIFO (a named pipe), not a game file"},
        {{scratch.path() + "/loop.vexlo"}, "loop.vexlo' is a loop of symbolic links, not a game"},
        {{"/dev/zero"}, "'/dev/zero' is a device, not a game file"},
        {{kept, kept}, "unexpected argument '" + kept + "'; the options are " + options},
        {{kept, "expert"}, "unexpected argument 'expert'; the options are " + options},
    };
    ASSERT_TRUE(QDir().mkpath(scratch.path() + "/folder.VEXLO"));
    // Opening a FIFO for reading normally blocks until something writes to it, and nothing does
    // here, so the parser has to tell what it is without such an open or this test would hang. The
    // encoded name is a temporary that lives until the call returns.
    ASSERT_EQ(mkfifo(QFile::encodeName(scratch.path() + "/pipe.vexlo").constData(), 0644), 0);
    // A relative target is looked up from the link's own folder, so this link leads back to itself
    // and can never be resolved.
    ASSERT_EQ(symlink("loop.vexlo", QFile::encodeName(scratch.path() + "/loop.vexlo").constData()),
              0);
    for (const Refusal& refusal : refused) {
        SCOPED_TRACE(refusal.words.join(' ').toStdString());
        const CommandLineChoice choice = parse(refusal.words);
        EXPECT_TRUE(choice.finished);
        EXPECT_EQ(choice.exitStatus, 2);
        // Matters most for the cases that begin with a good file: kept followed by a second word
        // must not leave kept behind as the game to open.
        EXPECT_TRUE(choice.gameFile.isEmpty());
        EXPECT_TRUE(choice.error.startsWith(QStringLiteral("vexlo: ")));
        EXPECT_EQ(choice.error.count('\n'), 1) << "one line";
        EXPECT_TRUE(choice.error.contains(refusal.names)) << choice.error.toStdString();
    }
}

// The status stays -1 when the program does not start, does not end in time or crashes. No test
// expects -1, so each of these shows up as a failure.
struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// The built program with no display to connect to and no platform chosen.
ProgramRun runWithoutDisplay(const QStringList& arguments) {
    // The rest of the tester's environment is kept. QT_QPA_PLATFORM goes along with the displays
    // because a platform set there, such as offscreen, would let a window open without any display
    // and hide a program that tried to open one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromUtf8(name));
    }
    // LC_ALL outranks LANG and the other LC_ variables, so the answers come in English whatever
    // the tester's locale, as the texts compared below require.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VEXLO_BUILT_PROGRAM), arguments);
    ProgramRun run;
    // A program that opened a window instead of answering would run on, so it gets 20 seconds and
    // is then killed. The second wait lets it end before the QProcess is destroyed.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // The exit code means something only after a normal exit; a crash is turned into -1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(CommandLine, TheBuiltProgramAnswersOnATerminalWithNoDisplay) {
    const ProgramRun version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("vexlo 1.0\n"));
    // Even a warning from Qt about the absent display would fail this.
    EXPECT_EQ(version.err, QString());

    const ProgramRun help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, commandLineHelp());

    const ProgramRun wrong = runWithoutDisplay({QStringLiteral("--level"), QStringLiteral("x")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, QString());
    EXPECT_EQ(wrong.err.count('\n'), 1) << wrong.err.toStdString();
}

TEST(CommandLine, TheBuiltProgramRefusesANameThatIsNoFileWithNoDisplay) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString missing = scratch.filePath(QStringLiteral("gone.vexlo"));
    const ProgramRun run = runWithoutDisplay({missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, QString());
    // The whole error output is compared, so nothing may come before or after the one line.
    EXPECT_EQ(run.err, QStringLiteral("vexlo: there is no game file '%1'\n").arg(missing));
}

// The built program, with no display, its standard output caught or lost; `locale` is set as
// LC_ALL and LANG when given.
testing::ProgramRun runWritingTo(const char* argument, testing::StandardOutput output,
                                 const char* locale = nullptr) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromUtf8(name));
    }
    // Without a locale the tester's own stays in force, which suits callers that look only at the
    // status. With one, LANGUAGE is removed first, since it can outrank LC_ALL in the choice of
    // the messages' language.
    if (locale != nullptr) {
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(locale));
        environment.insert(QStringLiteral("LANG"), QString::fromUtf8(locale));
    }
    std::vector<std::string> variables;
    for (const QString& variable : environment.toStringList()) {
        variables.push_back(variable.toStdString());
    }
    return testing::runProgram(VEXLO_BUILT_PROGRAM, {argument}, output, variables);
}

int statusWritingTo(const char* argument, testing::StandardOutput output) {
    return runWritingTo(argument, output).status;
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenExitsThree) {
    // Lost output is neither success nor a refusal, and no signal ends the program unannounced.
    for (const char* argument : {"--help", "--version"}) {
        SCOPED_TRACE(argument);
        EXPECT_EQ(statusWritingTo(argument, testing::StandardOutput::FullDisk), 3);
        // Writing to a pipe that nobody reads raises SIGPIPE, which by default kills the process;
        // status 3 shows that the program lived on to see the failed write and chose its own exit.
        EXPECT_EQ(statusWritingTo(argument, testing::StandardOutput::ClosedPipe), 3);
    }
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenSaysWhyOnStandardError) {
    struct Case {
        const char* argument;
        testing::StandardOutput output;
        const char* locale;
        std::string err; // the line, the system's reason in the C locale's words
    };
    // Copied into a string at once, because strerror may reuse its buffer at the next call.
    const std::string full = std::strerror(ENOSPC);
    const std::string pipe = std::strerror(EPIPE);
    const Case cases[] = {
        {"--help", testing::StandardOutput::FullDisk, "C", "vexlo: write error: " + full + "\n"},
        {"--version", testing::StandardOutput::FullDisk, "C", "vexlo: write error: " + full + "\n"},
        {"--help", testing::StandardOutput::ClosedPipe, "C", "vexlo: write error: " + pipe + "\n"},
        // Only the program's own words are checked in German: the system's may be either.
        {"--help", testing::StandardOutput::FullDisk, "de_DE.UTF-8", "vexlo: Schreibfehler: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.argument) + " " + c.locale);
        const testing::ProgramRun run = runWritingTo(c.argument, c.output, c.locale);
        EXPECT_EQ(run.status, EXIT_WRITE_FAILED);
        // The expected text itself picks the check. One that ends in a newline is the whole line
        // and must match exactly; the German one stops after "Schreibfehler: ", so only the start
        // is compared, and the rest need only be a single finished line.
        if (c.err.ends_with('\n')) {
            EXPECT_EQ(run.err, c.err);
        } else {
            EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
            EXPECT_TRUE(run.err.ends_with('\n')) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

TEST(CommandLine, ARefusalNamesTheLevelOptionAsTheHelpDoesInEachLanguage) {
    const struct {
        const char* locale;
        const char* placeholder; // LEVEL as --help writes it
    } cases[] = {{"C", "LEVEL"}, {"de_DE.UTF-8", "STUFE"}, {"fr_FR.UTF-8", "NIVEAU"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const std::string option = std::string("--level ") + c.placeholder;
        // Both runs use the same locale: under de_DE.UTF-8 the help must show "[--level STUFE]"
        // and the refusal "--level STUFE, -h, --help". A translation changed in only one of the
        // two places fails here.
        const testing::ProgramRun help =
            runWritingTo("--help", testing::StandardOutput::Caught, c.locale);
        EXPECT_NE(help.out.find("[" + option + "]"), std::string::npos) << help.out;
        const testing::ProgramRun refused =
            runWritingTo("--fullscreen", testing::StandardOutput::Caught, c.locale);
        EXPECT_EQ(refused.status, EXIT_USAGE);
        EXPECT_NE(refused.err.find(option + ", -h, --help"), std::string::npos) << refused.err;
    }
}

TEST(CommandLine, TheManualPageListsExactlyTheOptionsAndLevelsTheProgramTakes) {
    const std::string page = testing::readManPage(VEXLO_SOURCE_DIR "/man/vexlo.6");
    // Stops here if no page was read, rather than reporting every option and level as absent from
    // it.
    ASSERT_FALSE(page.empty());
    // Sets, so neither the order nor a repeated mention in the page matters, only which words
    // occur.
    std::set<std::string> taken;
    for (const QString& option : commandLineOptions()) {
        taken.insert(option.toStdString());
        // Each is one the program reads, not one it refuses.
        const CommandLineChoice choice = parse({option, QStringLiteral("expert")});
        // The added "expert" serves as the value of --level; the options that answer at once give
        // 0 with it there as well. An option the parser did not know would give 2.
        EXPECT_EQ(choice.exitStatus, 0) << choice.error.toStdString();
    }
    // Equality works both ways: an option the page leaves out fails, and so does one it still
    // lists after the program has dropped it.
    EXPECT_EQ(testing::manPageOptions(page), taken);

    // The levels named in the paragraph of --level are the table's.
    const std::set<std::string> named = testing::manPageBoldWords(page, "OPTIONS", ".BI --level");
    std::set<std::string> table;
    for (const LevelInfo& level : LEVELS) {
        table.insert(std::string(level.name));
    }
    EXPECT_EQ(named, table);
}

} // namespace
} // namespace vexlo
