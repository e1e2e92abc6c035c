// Launch to the home answer applied, through the built desktop host (build/<config>/host/pellmoor-host,
// built beside this program), in fast frames against its embedded devserver: once with a fresh writable
// folder (a new player's taps, static data and the resource archive from the devserver) and once with a
// folder a first run has filled (stored login, static data from cache, the archive installed).
// Wall time is the whole process, from its start to its exit; "frames" counts the frames it ran.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// The new player's steps, ending as soon as the home has been applied.
constexpr const char* kScript =
    "when \"AppDelegate::initialize\" +1 tap 568 480\n"
    "when \"LoginPopup onEnter\" +0.5 tap 568 320\n"
    "when \"StageInterface::showDownloadSize\" +0.5 tap 568 480\n"
    "when \"StageTown::onGetUserHome\" end\n";

std::filesystem::path hostProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "host" / "pellmoor-host";
}

struct Workspace {
    std::filesystem::path folder;
    std::string script;
    Workspace() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellmoor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        script = (folder / "home.script").string();
        std::ofstream(script) << kScript;
    }
    ~Workspace() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

struct Run {
    bool reachedHome = false;
    long frames = 0;
    double wallSeconds = 0.0;
};

long framesRun(const std::string& output) {
    const std::size_t at = output.rfind(" frames, ");
    if (at == std::string::npos) return 0;
    const std::size_t start = output.rfind(' ', at - 1);
    return std::atol(output.c_str() + (start == std::string::npos ? 0 : start + 1));
}

Run runHost(const std::string& writable, const std::string& script) {
    const std::string command = "'" + hostProgram().string() + "' --fast --seconds 120 --writable '" + writable +
                                "' --script '" + script + "' 2>&1";
    Run run;
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    const int status = pclose(pipe);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.reachedHome = status == 0 && output.find("StageTown::onGetUserHome") != std::string::npos;
    run.frames = framesRun(output);
    return run;
}

bool report(benchmark::State& state, const Run& run, long& frames) {
    if (!run.reachedHome) {
        state.SkipWithError("the host did not reach the home (is pellmoor-host built beside this program?)");
        return false;
    }
    state.SetIterationTime(run.wallSeconds);
    frames += run.frames;
    return true;
}

void finish(benchmark::State& state, long frames) {
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_LaunchToHomeFreshFolder(benchmark::State& state) {
    Workspace workspace;
    long frames = 0;
    int iteration = 0;
    for (auto _ : state) {
        const std::string writable = (workspace.folder / ("fresh-" + std::to_string(iteration++))).string();
        if (!report(state, runHost(writable, workspace.script), frames)) return;
    }
    finish(state, frames);
}

void BM_LaunchToHomeFromCache(benchmark::State& state) {
    Workspace workspace;
    const std::string writable = (workspace.folder / "cached").string();
    if (!runHost(writable, workspace.script).reachedHome) {
        state.SkipWithError("the first run did not reach the home");
        return;
    }
    long frames = 0;
    for (auto _ : state) {
        if (!report(state, runHost(writable, workspace.script), frames)) return;
    }
    finish(state, frames);
}

}  // namespace

BENCHMARK(BM_LaunchToHomeFreshFolder)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LaunchToHomeFromCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
