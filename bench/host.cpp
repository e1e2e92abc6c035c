// The host's script player in the gap before a frame, with the new player's script waiting for its log
// lines (none of them written yet): on a quiet frame after a start chain's worth of log (150 lines),
// and on frames that each write one line, once the log holds as many lines as it keeps.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/CollectedInstructions.h"
#include "engine/base/Log.h"
#include "host/InputScript.h"
#include "host/ScriptPlayer.h"
#include "platform/android/log.h"

namespace {

constexpr int kChainLines = 150;
constexpr int kLogCapacity = 4096;  // the lines a log keeps

// Has looked at the lines written so far; out of line, so that a profile tells this first look from the
// frames measured.
[[gnu::noinline]] host::ScriptPlayer newPlayersScript() {
    host::InputScript script;
    std::string error;
    script.load(std::string(PELLMOOR_CONTENT_ROOT_DEFAULT) + "host/new_player.script", error);
    host::ScriptPlayer player(std::move(script));
    player.beforeFrame(0, 0.0);
    return player;
}

std::string lineNumbered(int i) { return "StageInterface::step " + std::to_string(i) + " done, next part of the chain"; }

void quietLogs() {
    for (platform::LogRing* ring : {&engine::engineLog(), &platform::androidLog()}) {
        ring->setEcho(false);
        ring->clear();
    }
}

void BM_ScriptPlayerQuietFrame(benchmark::State& state) {
    quietLogs();
    for (int i = 0; i < kChainLines; ++i) engine::log("%s", lineNumbered(i).c_str());
    host::ScriptPlayer player = newPlayersScript();
    long frame = 1;
    for (auto _ : state) {
        bench::Collected collected;
        player.beforeFrame(frame, frame / 60.0);
        ++frame;
    }
    if (player.isFinished()) state.SkipWithError("the script did not wait for its lines");
    quietLogs();
}
BENCHMARK(BM_ScriptPlayerQuietFrame)->Iterations(20000);

void BM_ScriptPlayerFrameWithOneNewLine(benchmark::State& state) {
    quietLogs();
    for (int i = 0; i < kLogCapacity; ++i) engine::log("%s", lineNumbered(i).c_str());
    host::ScriptPlayer player = newPlayersScript();
    const std::string line = lineNumbered(0);
    long frame = 1;
    for (auto _ : state) {
        engine::log("%s", line.c_str());
        bench::Collected collected;
        player.beforeFrame(frame, frame / 60.0);
        ++frame;
    }
    if (player.isFinished()) state.SkipWithError("the script did not wait for its lines");
    quietLogs();
}
BENCHMARK(BM_ScriptPlayerFrameWithOneNewLine)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
