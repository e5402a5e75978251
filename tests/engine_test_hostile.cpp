// SPDX-License-Identifier: GPL-3.0-or-later
// The engine run as an attacker would run it, in a scratch folder of the test's own: files
// that must not be replaced, output that cannot arrive, signals in the middle of writing,
// things that are no record file, and limits on memory and processes. Every case ends in one
// line and a documented status, never a hang, an abort or a file changed behind a failure.

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/record.h"
#include "spawned_program.h"

namespace vexlo {
namespace {

namespace fs = std::filesystem;
using testing::ProgramRun;
using testing::slurp;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true; // the sanitizer's shadow memory does not fit under a small limit
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

// A command run through the shell, so it can be limited, interrupted or given /dev/full; any
// run that hangs ends after a while with timeout's status 124 instead of holding the suite.
ProgramRun shell(const std::string& script, const std::vector<std::string>& engineArgs) {
    std::vector<std::string> args = {"-c", script, VEXLO_ENGINE_PATH};
    args.insert(args.end(), engineArgs.begin(), engineArgs.end());
    return testing::runProgram("/bin/sh", args);
}

ProgramRun engine(const std::vector<std::string>& args) {
    return shell("exec timeout 60 \"$0\" \"$@\"", args);
}

bool oneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

class Scratch : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string folder = ::testing::TempDir() + "vexlo-hostile-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dir_ = folder;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void file(const std::string& name, const std::string& text, mode_t mode = 0644) const {
        std::ofstream(path(name), std::ios::binary) << text;
        ::chmod(path(name).c_str(), mode);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
            all.push_back(entry.path().filename().string());
        }
        std::sort(all.begin(), all.end());
        return all;
    }
    mode_t modeOf(const std::string& name) const {
        struct stat status {};
        EXPECT_EQ(::lstat(path(name).c_str(), &status), 0);
        return status.st_mode & 07777;
    }

    std::string dir_;
};

const std::vector<std::string> TRAIN = {"train", "--games",   "1", "--seed",
                                        "3",     "--threads", "1", "--out"};

std::vector<std::string> train(const std::string& out) {
    std::vector<std::string> args = TRAIN;
    args.push_back(out);
    return args;
}

using EngineWrites = Scratch;

TEST_F(EngineWrites, TheNewFileKeepsTheModeAndAnyNameTheFolderTakes) {
    file("private.cpp", "earlier\n", 0600);
    const ProgramRun run = engine(train(path("private.cpp")));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(modeOf("private.cpp"), 0600u);
    EXPECT_NE(slurp(path("private.cpp")).find("MASTER_WEIGHT_TABLE"), std::string::npos);

    // As long a name as the folder allows: the temporary one beside it is shortened to fit.
    const long longest = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    const std::string name(static_cast<size_t>(longest > 0 ? longest : NAME_MAX) - 4, 'w');
    const ProgramRun longName = engine(train(path(name + ".cpp")));
    ASSERT_EQ(longName.status, 0) << longName.err;
    EXPECT_EQ(names(), (std::vector<std::string>{"private.cpp", name + ".cpp"}));
}

TEST_F(EngineWrites, AFileTheRenameWouldNotKeepFaithfullyIsRefusedAndLeftAsItWas) {
    file("linked.cpp", "shared\n");
    ASSERT_EQ(::link(path("linked.cpp").c_str(), path("other-name.cpp").c_str()), 0);
    file("read-only.cpp", "protected\n", 0444);
    struct Case {
        std::string name;
        std::string fault;
        std::string kept;
    };
    std::vector<Case> cases = {
        {"linked.cpp", "\" has 2 hard links; replacing it would part it from the others\n",
         "shared\n"},
    };
    // Root may write any file, so only another user sees the refusal.
    if (::geteuid() != 0) {
        cases.push_back(
            {"read-only.cpp", "\" is not writable by you; it is left as it is\n", "protected\n"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = engine(train(path(c.name)));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "vexlo-engine: --out \"" + path(c.name) + c.fault);
        EXPECT_EQ(slurp(path(c.name)), c.kept);
    }
    EXPECT_EQ(slurp(path("other-name.cpp")), "shared\n");
    EXPECT_EQ(names().size(), 3u) << "nothing left beside them";

    // Root's files in a folder anyone may write: another user may rename over them, but a file
    // they may not write, or one that is not theirs, is not theirs to replace.
    if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0) {
        ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
        file("root-only.cpp", "root's\n", 0444);
        file("roots-shared.cpp", "root's\n", 0666);
        const struct {
            std::string name;
            std::string fault;
        } others[] = {
            {"root-only.cpp", "\" is not writable by you; it is left as it is\n"},
            {"roots-shared.cpp", "\" belongs to another user; replacing it would make it yours\n"},
        };
        for (const auto& c : others) {
            SCOPED_TRACE(c.name);
            const ProgramRun run = shell("exec setpriv --reuid=nobody --regid=nogroup "
                                         "--clear-groups timeout 60 \"$0\" \"$@\"",
                                         train(path(c.name)));
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err, "vexlo-engine: --out \"" + path(c.name) + c.fault);
            EXPECT_EQ(slurp(path(c.name)), "root's\n");
        }
        EXPECT_EQ(names().size(), 5u) << "nothing left beside them";
    }

    const ProgramRun empty = engine({"selfplay", "--games", "2", "--records", ""});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err, "vexlo-engine: --records needs a folder name\n");
}

TEST_F(EngineWrites, TheWeightsAreWrittenOnlyOnceTheSummaryHasArrived) {
    file("weights.cpp", "earlier\n");
    std::vector<std::string> args = train(path("weights.cpp"));
    const ProgramRun run = shell("exec timeout 60 \"$0\" \"$@\" >/dev/full", args);
    EXPECT_EQ(run.status, 3);
    const std::string last = "vexlo-engine: cannot write the output; \"" + path("weights.cpp") +
                             "\" was left as it was\n";
    ASSERT_GE(run.err.size(), last.size()) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last);
    EXPECT_EQ(slurp(path("weights.cpp")), "earlier\n");
    EXPECT_EQ(names(), std::vector<std::string>{"weights.cpp"});
}

TEST_F(EngineWrites, AnInterruptedRunLeavesNoTemporaryFile) {
    // Many quick games on several threads write records all the time, so the signal most
    // often finds a temporary file open.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string records = path("records-" + std::to_string(signal));
        ASSERT_EQ(::mkdir(records.c_str(), 0755), 0);
        std::vector<std::string> words = {VEXLO_ENGINE_PATH, "selfplay", "--games",   "1000000",
                                          "--level",         "beginner", "--threads", "4",
                                          "--records",       records};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        // The signals as a terminal would deliver them, whatever this test inherited.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&defaults, s);
        }
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ), 0);
        posix_spawnattr_destroy(&attributes);
        ::usleep(1'000'000);
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << "ended by the signal, as without a handler";
        size_t games = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(records)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.size(), std::string("game-000001.vexlo").size()) << name;
            EXPECT_TRUE(name.ends_with(".vexlo")) << name;
            ++games;
        }
        EXPECT_GT(games, 0u) << "records were being written";
    }
}

using EngineReads = Scratch;

TEST_F(EngineReads, OnlyARegularFileIsReadAndAtOnce) {
    ASSERT_EQ(::mkfifo(path("pipe.vexlo").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("loop.vexlo", path("loop.vexlo").c_str()), 0);
    ASSERT_EQ(::mkdir(path("folder.vexlo").c_str(), 0755), 0);
    file("sparse.vexlo", "");
    fs::resize_file(path("sparse.vexlo"), uintmax_t{1} << 30);
    file("just-over.vexlo", std::string(MAX_RECORD_BYTES + 1, '#'));
    const struct {
        std::string path;
        std::string fault;
    } cases[] = {
        {path("pipe.vexlo"), "is a FIFO, not a game record file"},
        {"/dev/zero", "is a device, not a game record file"},
        {path("folder.vexlo"), "is a folder, not a game record file"},
        {path("loop.vexlo"), "is a loop of symbolic links, not a game record file"},
        {path("sparse.vexlo"), "is larger than 1 MiB, too large to be a game record"},
        {path("just-over.vexlo"), "is larger than 1 MiB, too large to be a game record"},
    };
    for (const char* command : {"replay", "analyse"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(command) + " " + c.path);
            const ProgramRun run = engine({command, c.path});
            EXPECT_EQ(run.status, 2) << "124 is a hang";
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "vexlo-engine: \"" + c.path + "\" " + c.fault + "\n");
        }
    }
}

// The largest move count a position may give is searched on without overflow (the sanitizer
// build runs these), and one more is refused in one line.
TEST(EngineLimits, TheLargestMoveCountIsSearchedAndALargerOneRefused) {
    const std::string start =
        ".BBBBBB./.JJJJJJ./......../......../......../......../......../......../.JJJJJJ./.RRRRRR.";
    for (const std::string count : {"1000000", "2147483647"}) {
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"computer", start, "level=master", "die=3"},
              std::vector<std::string>{"candidates", "master", start, "die=3"},
              std::vector<std::string>{"computer", start, "level=expert", "die=3"}}) {
            std::vector<std::string> args = command;
            args.push_back("computerMoveCount=" + count);
            SCOPED_TRACE(args[0] + " " + args.back());
            const ProgramRun run = engine(args);
            if (count == "1000000") {
                EXPECT_EQ(run.status, 0) << run.err;
                EXPECT_EQ(run.err, "");
            } else {
                EXPECT_EQ(run.status, 2);
                EXPECT_EQ(run.err, "vexlo-engine: computerMoveCount must lie in 0..1000000, not "
                                   "2147483647\n");
            }
        }
    }
}

// Under a small limit of memory or processes, each command runs on the threads that start,
// or says in one line that memory ran out; it never aborts.
TEST(EngineLimits, OutOfMemoryOrThreadsEndsInOneLineNeverAnAbort) {
    // The sanitizer reserves more address space than the memory limit allows: its build tries
    // the limit of processes alone.
    std::vector<std::string> limits = {"--nproc=30"};
    if (!SANITIZED) {
        limits.push_back("--as=268435456");
    }
    char pattern[] = "/tmp/vexlo-limits-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    // Root is not held to a limit of processes: the runs are another user's then.
    std::string user;
    if (::geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) == 0) {
        ::chmod(folder.c_str(), 0777);
        user = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    }
    const std::vector<std::vector<std::string>> commands = {
        {"match", "--a", "expert", "--b", "hint", "--games", "40", "--threads", "40"},
        {"selfplay", "--games", "40", "--level", "beginner", "--threads", "40"},
        {"train", "--games", "32", "--seed", "1", "--threads", "40", "--out",
         folder + "/weights.cpp"},
    };
    for (const std::string& limit : limits) {
        for (const std::vector<std::string>& command : commands) {
            SCOPED_TRACE(limit + " " + command[0]);
            const ProgramRun run =
                shell("exec prlimit " + limit + " " + user + "timeout 120 \"$0\" \"$@\"", command);
            if (run.status == 4) {
                EXPECT_EQ(run.err.substr(run.err.rfind("vexlo-engine:")),
                          "vexlo-engine: out of memory\n");
            } else {
                EXPECT_EQ(run.status, 0) << run.err;
                EXPECT_TRUE(oneLine(run.out)) << run.out;
            }
        }
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace vexlo
