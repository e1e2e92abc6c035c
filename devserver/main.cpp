// The development server as a program: serves until SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devserver/DevServer.h"

namespace {

void printUsage() {
    std::printf("usage: devserver [--port N] [--fixtures DIR]\n"
                "  --port N        listen on 127.0.0.1:N (default: any free port)\n"
                "  --fixtures DIR  answer from the fixture files in DIR (default: %s)\n",
                PELLMOOR_SERVER_FIXTURES);
}

// Writes the port only on success, so a rejected text leaves the caller's value as it was. Port 0
// passes.
bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // No digits leave end at text, and trailing characters leave it before the terminator, so
    // "80x" fails. A number too large for long is returned as LONG_MAX and fails the range check.
    if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

// false: the program should end, with `status`.
bool parseArguments(int argc, char** argv, devserver::DevServerOptions& options, int& status) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        // An option without its value, or a port that does not parse, falls through to the last
        // branch and is reported there.
        if (std::strcmp(argv[i], "--port") == 0 && hasValue && parsePort(argv[i + 1], options.port)) {
            ++i;
        } else if (std::strcmp(argv[i], "--fixtures") == 0 && hasValue) {
            options.fixtures = argv[++i];
        } else {
            status = std::strcmp(argv[i], "--help") == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
            if (status != EXIT_SUCCESS) std::fprintf(stderr, "devserver: bad argument '%s'\n", argv[i]);
            printUsage();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServerOptions options;
    int status = EXIT_SUCCESS;
    if (!parseArguments(argc, argv, options, status)) return status;

    // The signals are taken by sigwait below, so every server thread must have them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this has to come before the
    // server starts.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed would otherwise end the process; now the write
    // just fails.
    std::signal(SIGPIPE, SIG_IGN);

    devserver::DevServer server;
    if (!server.start(options)) return EXIT_FAILURE;
    std::printf("devserver listening on 127.0.0.1:%d\n", server.port());
    // Output to a pipe is held in a buffer, and main is about to block, so a reader would not see
    // the port.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return EXIT_SUCCESS;
}
