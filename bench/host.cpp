// The host's script player in the gap before a frame, with the new player's script waiting for its log
// lines (none of them written yet): on a quiet frame after a start chain's worth of log (150 lines),
// and on frames that each write one line, once the log holds as many lines as it keeps. And a tap waiting
// for a screen that has not opened, over the full town with its HUDs and 100 walking toys: the player's
// look for it before each frame, beside the game's own frame, so the two counts compare.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/CollectedInstructions.h"
#include "bench/FullTown.h"
#include "bench/PlayerAtHome.h"
#include "engine/base/Log.h"
#include "engine/core/EngineReset.h"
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

constexpr int kWalkingToys = 100;

enum class Measured { kPlayer, kGame };

void BM_TapWaitingOverTheTown(benchmark::State& state, Measured measured) {
    quietLogs();
    StageTown* stage = bench::fullTown(bench::TownRecords::kOpened);
    TownMapLayer* layer = stage->getTownMapLayer();
    bench::placeToyStart(layer);
    bench::walkToys(kWalkingToys);
    stage->initUI();
    for (int frame = 0; frame < 60; ++frame) engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    host::InputScript script;
    std::string error;
    script.parse("at 0 tap on MailUI clear of Toy\n", error);
    host::ScriptPlayer player(std::move(script));
    const auto lookForTheScreen = [&](long frame) { player.beforeFrame(frame, frame / 60.0); };
    const auto runTheFrame = [] { engine::Director::getInstance()->mainLoop(bench::kFrameDt); };
    long frame = 1;
    for (auto _ : state) {
        if (measured == Measured::kPlayer) {
            {
                bench::Collected collected;
                lookForTheScreen(frame);
            }
            runTheFrame();
        } else {
            lookForTheScreen(frame);
            bench::Collected collected;
            runTheFrame();
        }
        ++frame;
    }
    if (player.isFinished()) state.SkipWithError("the tap did not wait for its screen");
    engine::resetEngine();
    quietLogs();
}
BENCHMARK_CAPTURE(BM_TapWaitingOverTheTown, player, Measured::kPlayer)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TapWaitingOverTheTown, game, Measured::kGame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
