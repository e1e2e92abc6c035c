// The devserver program: flags, the printed port, and the end on SIGTERM.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/devserver/HttpClient.h"

// Handed to posix_spawn so that the child runs with this process's own environment.
extern char** environ;

namespace devserver_test {
namespace {

// The program started with `arguments`, its standard output readable from `output`.
struct Program {
    // Stays -1 when the spawn failed and goes back to -1 once the child has been reaped, so a
    // positive value means there is still a process to end.
    pid_t pid = -1;
    // The pipe's read end, owned by this object; -1 when no pipe could be made.
    int output = -1;

    explicit Program(std::vector<std::string> arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's write end. These file actions run in the
        // child, in the order they were added, before the program starts.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // The program's path must be in front before the pointers below are taken, since inserting
        // may move the strings they point into.
        arguments.insert(arguments.begin(), PELLMOOR_DEVSERVER_PROGRAM);
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy of the write end. Were this one left open, reading after the
        // child's exit would never meet the end of the stream, and firstLine would sit out its
        // poll.
        close(pipeEnds[1]);
        output = pipeEnds[0];
    }

    ~Program() {
        // The check matters: kill with -1 would signal every process this user may signal.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (output >= 0) close(output);
    }

    // The first line it prints, waiting at most a few seconds for it.
    std::string firstLine() {
        std::string line;
        char c = 0;
        pollfd readable{output, POLLIN, 0};
        while (line.size() < 256 && poll(&readable, 1, 5000) > 0 && read(output, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    // Its exit status, or -1 when it did not exit normally.
    int exitStatus() {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, 0);
        // The number is free for reuse once the child is reaped, so the destructor must not signal
        // it.
        pid = -1;
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST(DevServerProgram, PrintsItsPortServesAndEndsCleanlyOnSigterm) {
    // Port 0 lets the system pick a free port, so the real one can only be learned from the
    // printed line.
    Program program({"--port", "0"});
    ASSERT_GT(program.pid, 0);
    const std::string line = program.firstLine();
    const std::string prefix = "devserver listening on 127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    HttpClient client;
    EXPECT_EQ(client.get("http://127.0.0.1:" + line.substr(prefix.size()) + "/api/version").status, 200);
    kill(program.pid, SIGTERM);
    // A process killed by the signal itself did not exit normally and would give -1, so 0 shows
    // that the program handled SIGTERM and returned.
    EXPECT_EQ(program.exitStatus(), 0);
}

TEST(DevServerProgram, AnswersBadFlagsWithUsageAndFailure) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    // Usage is expected on standard output in all cases; only asking for it with --help counts as
    // success. 70000 is a number but lies above 65535, the highest port.
    const Case cases[] = {
        {{"--help"}, 0},
        {{"--port", "http"}, 1},
        {{"--port", "70000"}, 1},
        {{"--fixtures"}, 1},
        {{"--verbose"}, 1},
    };
    for (const Case& c : cases) {
        Program program(c.arguments);
        EXPECT_EQ(program.firstLine().rfind("usage: devserver", 0), 0u) << c.arguments[0];
        EXPECT_EQ(program.exitStatus(), c.status) << c.arguments[0];
    }
}

}  // namespace
}  // namespace devserver_test
