// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a built program as a shell would, so a test sees its exit status (a signal too) and its
// two streams exactly, or sends its standard output where writing must fail.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vexlo::testing {

struct ProgramRun {
    int status = -1; // the exit status, or 128 + the signal that ended the program
    std::string out;
    std::string err;
};

// Where standard output goes: caught for the test, a full disk, or a pipe nobody reads.
enum class StandardOutput { Caught, FullDisk, ClosedPipe };

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `environment` holds NAME=VALUE words; empty, the test's own environment.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             StandardOutput output = StandardOutput::Caught,
                             std::vector<std::string> environment = {}) {
    char outPath[] = "/tmp/vexlo-test-out-XXXXXX";
    char errPath[] = "/tmp/vexlo-test-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    ProgramRun run;
    if (outFd < 0 || errFd < 0) {
        ADD_FAILURE() << "cannot create temporary files";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output == StandardOutput::ClosedPipe && pipe(pipeEnds) == 0) {
        close(pipeEnds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    } else if (output == StandardOutput::FullDisk) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    }
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    char** env = environment.empty() ? environ : envp.data();
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        ADD_FAILURE() << "cannot start " << program;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) {
        close(pipeEnds[1]);
    }
    close(outFd);
    close(errFd);
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    unlink(outPath);
    unlink(errPath);
    return run;
}

} // namespace vexlo::testing
