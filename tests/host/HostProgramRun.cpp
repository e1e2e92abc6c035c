/*
 * Starts the host program as a child process, collects its output through a pipe, and offers
 * helpers to check that output and prepare server data. The run reads until the child closes the
 * pipe or the deadline passes, kills it in the second case, and then collects its exit status.
 */
#include "tests/host/HostProgramRun.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

// POSIX leaves it to the program to declare this; it hands the test's own environment to the
// child.
extern char** environ;

namespace host_test {

// The output is read as it comes, so that a full pipe never holds the program up.
HostRun runHost(std::vector<std::string> arguments, double wallSeconds) {
    HostRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams share one pipe, so the text keeps the order in which the child wrote it.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    arguments.insert(arguments.begin(), PELLMOOR_HOST_PROGRAM);
    std::vector<char*> argv;
    // Take the pointers only after the insert above, which may move the strings and leave earlier
    // pointers dangling.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read below would never see the end of the output.
    close(pipeEnds[1]);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wallSeconds));
    bool overdue = false;
    char buffer[4096];
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (spawned) {
        // Worked out anew on each pass, so a program that keeps printing cannot push the deadline
        // back.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int ready = left > 0 ? poll(&readable, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            overdue = true;
            break;
        }
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    if (overdue) {
        // Has to come before the `waitpid` below, which would otherwise block for as long as the
        // child runs.
        kill(pid, SIGKILL);
        char note[96];
        std::snprintf(note, sizeof note, "\n[test] the host had not ended after %.0f s of wall time\n", wallSeconds);
        run.output += note;
    }
    int status = 0;
    // A killed child did not exit normally, so its status stays -1, but waiting still reaps it.
    if (spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

void expectInOrder(const std::string& output, const std::vector<std::string>& steps) {
    std::size_t from = 0;
    for (const std::string& step : steps) {
        const std::size_t at = output.find(step, from);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << step << "\n" << output;
        // The search goes on behind the match, so a text listed twice must appear twice.
        from = at + step.size();
    }
}

std::string fixturesWithStoreGems(const std::filesystem::path& folder) {
    const std::filesystem::path fixtures = folder / "server";
    std::filesystem::copy(std::string(PELLMOOR_CONTENT_ROOT_DEFAULT) + "server", fixtures,
                          std::filesystem::copy_options::recursive);
    for (const char* name : {"user_home_get.json", "user_home_get_new_player.json"}) {
        const std::filesystem::path homeFile = fixtures / "actions" / name;
        std::ostringstream homeText;
        // A file that cannot be read leaves the text empty, and the missing gem count below then
        // reports it.
        homeText << std::ifstream(homeFile).rdbuf();
        std::string home = homeText.str();
        const std::string gems = "\"free_gem\": 40,";
        const std::size_t at = home.find(gems);
        if (at == std::string::npos) {
            // ADD_FAILURE and not an ASSERT, which cannot be used in a function that returns a
            // value.
            ADD_FAILURE() << name << " holds no " << gems;
            return "";
        }
        home.replace(at, gems.size(), "\"free_gem\": 140,");
        std::ofstream(homeFile) << home;
    }
    return fixtures.string() + "/";
}

}  // namespace host_test
