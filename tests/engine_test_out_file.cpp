// SPDX-License-Identifier: GPL-3.0-or-later
// Where train writes its weights, run through the real program in a scratch folder of the
// test's own: only a regular file is ever replaced, the new file is one of the program's own
// and never reached through a symbolic link, a path that cannot take the file is reported whole
// before any game is played, and a failed write leaves the file there before as it was.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "spawned_program.h"

namespace vexlo {
namespace {

using testing::ProgramRun;
using testing::slurp;

namespace fs = std::filesystem;

const std::vector<std::string> TRAIN = {"train", "--games", "1", "--seed", "3", "--threads", "1"};

ProgramRun train(const std::string& out) {
    std::vector<std::string> args = TRAIN;
    args.insert(args.end(), {"--out", out});
    return testing::runProgram(VEXLO_ENGINE_PATH, args);
}

// The lines of standard error.
size_t lineCount(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class TrainOut : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string folder = ::testing::TempDir() + "vexlo-out-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dir_ = folder;
        file("victim", "keep\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    void file(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // Every entry of the folder, one level down too, by name: its kind and what it holds or
    // points to.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> entries;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_)) {
            const std::string name = entry.path().string().substr(dir_.size() + 1);
            const fs::file_status status = entry.symlink_status();
            std::string& seen = entries[name];
            if (fs::is_symlink(status)) {
                seen = "link to " + fs::read_symlink(entry.path()).string();
            } else if (fs::is_regular_file(status)) {
                seen = "file: " + slurp(entry.path().string());
            } else if (fs::is_directory(status)) {
                seen = "folder";
            } else if (fs::is_fifo(status)) {
                seen = "fifo";
            } else if (fs::is_socket(status)) {
                seen = "socket";
            } else {
                seen = "other";
            }
        }
        return entries;
    }

    std::string dir_;
};

TEST_F(TrainOut, ATargetThatIsNoRegularFileIsRefusedBeforeAnyGameAndLeftAlone) {
    struct Case {
        std::string name;
        void (*make)(const std::string& path, const std::string& victim);
        std::string shown; // the name as the error line shows it
        std::string reason;
    };
    const auto fifo = [](const std::string& at, const std::string&) {
        ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
    };
    const Case cases[] = {
        {"link-to-the-weights-of-another-run.cpp",
         [](const std::string& at, const std::string& victim) {
             ASSERT_EQ(symlink(victim.c_str(), at.c_str()), 0);
         },
         "link-to-the-weights-of-another-run.cpp", "is a symbolic link"},
        {"dangling",
         [](const std::string& at, const std::string& victim) {
             ASSERT_EQ(symlink((victim + "-absent").c_str(), at.c_str()), 0);
         },
         "dangling", "is a symbolic link"},
        {"a-named-pipe-some-reader-holds-open", fifo, "a-named-pipe-some-reader-holds-open",
         "is a FIFO"},
        {"bad\nname\x1b[2J", fifo, "bad\\x0aname\\x1b[2J", "is a FIFO"},
        {"a-folder",
         [](const std::string& at, const std::string&) { ASSERT_EQ(mkdir(at.c_str(), 0755), 0); },
         "a-folder", "is a folder"},
        {"s",
         [](const std::string& at, const std::string&) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(at.size(), sizeof(address.sun_path));
             at.copy(address.sun_path, at.size());
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             close(fd);
         },
         "s", "is a socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        c.make(path(c.name), path("victim"));
        const std::map<std::string, std::string> before = contents();
        const ProgramRun run = train(path(c.name));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // One line, so no game was played (training reports its progress), naming the whole
        // path however long.
        EXPECT_EQ(run.err, "vexlo-engine: --out \"" + dir_ + "/" + c.shown + "\" " + c.reason +
                               "; only a regular file is replaced\n");
        EXPECT_EQ(contents(), before);
    }

    const std::map<std::string, std::string> before = contents();
    const ProgramRun slash = train(path("weights/"));
    EXPECT_EQ(slash.status, 2);
    EXPECT_EQ(slash.err,
              "vexlo-engine: --out \"" + path("weights/") + "\" names a folder, not a file\n");
    EXPECT_EQ(contents(), before);
}

TEST_F(TrainOut, TheNewFileIsTheProgramsOwnAndReplacesOnlyTheName) {
    // A link at the name a temporary file once had must not be followed, and an earlier
    // regular file is replaced whole, with nothing left beside it.
    ASSERT_EQ(symlink(path("victim").c_str(), path("weights.cpp.part").c_str()), 0);
    file("weights.cpp", "earlier weights\n");
    const ProgramRun run = train(path("weights.cpp"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> after = contents();
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(after["victim"], "file: keep\n");
    EXPECT_EQ(after["weights.cpp.part"], "link to " + path("victim"));
    EXPECT_EQ(after["weights.cpp"].rfind("file: // SPDX-License-Identifier", 0), 0u)
        << after["weights.cpp"].substr(0, 80);
    EXPECT_NE(after["weights.cpp"].find("MASTER_WEIGHT_TABLE"), std::string::npos);
}

TEST_F(TrainOut, AFolderThatCannotTakeTheFileIsReportedBeforeAnyGame) {
    file("a-plain-file-where-a-folder-should-be", "not a folder\n");
    struct Case {
        std::string out;
        std::string fault;
    };
    const Case cases[] = {
        {"a-folder-that-is-not-there/master_weights.cpp",
         ": cannot create a file in the folder \"" + path("a-folder-that-is-not-there") +
             "\" (No such file or directory)"},
        {"a-plain-file-where-a-folder-should-be/master_weights.cpp", ": Not a directory"},
    };
    const std::map<std::string, std::string> before = contents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const ProgramRun run = train(path(c.out));
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "vexlo-engine: cannot write \"" + path(c.out) + "\"" + c.fault + "\n");
        EXPECT_EQ(contents(), before);
    }
}

TEST_F(TrainOut, AFailedWriteKeepsTheEarlierFileAndLeavesNoTemporaryOne) {
    // A limit on the size of a file the program may write, as a full disk would, with the
    // signal that enforces it ignored so that the write itself fails.
    file("weights.cpp", "earlier weights\n");
    const std::map<std::string, std::string> before = contents();
    std::vector<std::string> args = {"-c", "ulimit -f 1; trap '' XFSZ; exec \"$0\" \"$@\"",
                                     VEXLO_ENGINE_PATH};
    args.insert(args.end(), TRAIN.begin(), TRAIN.end());
    args.insert(args.end(), {"--out", path("weights.cpp")});
    const ProgramRun run = testing::runProgram("/bin/sh", args);
    EXPECT_EQ(run.status, 3);
    // The summary arrived before the file was written.
    EXPECT_EQ(run.out.rfind("{\"games\":1,", 0), 0u) << run.out;
    const std::string last = "vexlo-engine: cannot write \"" + path("weights.cpp") +
                             "\": File too large (nothing was replaced)\n";
    ASSERT_GE(run.err.size(), last.size());
    EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last) << run.err;
    EXPECT_GT(lineCount(run.err), 1u) << "the games were played before the write";
    EXPECT_EQ(contents(), before);
}

} // namespace
} // namespace vexlo
