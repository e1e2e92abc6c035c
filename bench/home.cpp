// The frames that stand a home on the town stage, once it has been asked for and a few frames have
// passed: the home's own frame (the HUDs and the follow-up requests) and the frames after it that build
// the screens nobody sees yet, until all are built. The first home of a run reads every layout file and
// resolves every name; a later one (a visit, the way back) sets the game's search paths again, as the game
// does, and finds them kept. Per home: the heaviest of its frames, all of them together, and the layout
// files read (instructions: scripts/bench-instructions home).
#include <benchmark/benchmark.h>

#include "CollectedInstructions.h"
#include "PlayerAtHome.h"
#include "StepTimes.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"

namespace {

enum Home { kFirst, kLater };

// The fewest frames between the home's request and its arrival: a home of a few objects.
constexpr int kFramesBeforeTheHome = 5;
// What initUI leaves for later is built within this many frames after the home's own.
constexpr int kFramesAfterTheHome = 4;

StageTown* townAwaitingItsHome() {
    engine::Scene* scene = bench::startTown();
    TutorialMgr::instance()->setOpeningCompleted(true);
    DataMgr::setSearchPath();
    StageTown* stage = StageTown::create();
    scene->addChild(stage);
    // No server here: what the home asks for is dropped.
    Comm::instance()->uninit();
    stage->initMap();
    return stage;
}

// The home asked for and on its way: the frames until it arrives (one a map object in the game).
void awaitHome(StageTown* stage) {
    stage->getTown();
    for (int i = 0; i < kFramesBeforeTheHome; ++i) engine::Director::getInstance()->mainLoop(bench::kFrameDt);
}

// A home stood and its frames run, unmeasured.
void standHome(StageTown* stage) {
    awaitHome(stage);
    stage->onGetUserHome();
    for (int i = 0; i <= kFramesAfterTheHome; ++i) engine::Director::getInstance()->mainLoop(bench::kFrameDt);
}

// The home's frame and the frames after it, each timed.
bench::StepTimes applyHome(StageTown* stage) {
    bench::StepTimes frames;
    engine::Director* director = engine::Director::getInstance();
    {
        const bench::StepTimes::Clock::time_point start = bench::StepTimes::Clock::now();
        bench::Collected collected;
        stage->onGetUserHome();
        director->mainLoop(bench::kFrameDt);
        frames.add(bench::StepTimes::Clock::now() - start);
    }
    for (int i = 0; i < kFramesAfterTheHome; ++i) frames.add(bench::collectedFrame());
    return frames;
}

// The manual time is the home's frames together.
void BM_HomeApply(benchmark::State& state) {
    const auto home = static_cast<Home>(state.range(0));
    double heaviest = 0.0;
    double filesRead = 0.0;
    long homes = 0;
    for (auto _ : state) {
        StageTown* stage = townAwaitingItsHome();
        if (home == kLater) {
            standHome(stage);
            // Away and back: the stage is emptied and the same search paths are set again.
            stage->clear();
            DataMgr::setSearchPath();
        }
        awaitHome(stage);
        const unsigned long long readBefore = engine::debug::layoutFilesRead();
        const bench::StepTimes frames = applyHome(stage);
        filesRead += static_cast<double>(engine::debug::layoutFilesRead() - readBefore);
        heaviest += frames.worst;
        ++homes;
        state.SetIterationTime(frames.total / 1e6);
        engine::resetEngine();
    }
    state.counters["heaviest_frame_us"] = heaviest / static_cast<double>(homes);
    state.counters["layout_files_read"] = filesRead / static_cast<double>(homes);
}
BENCHMARK(BM_HomeApply)->ArgName("home")->Arg(kFirst)->Arg(kLater)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
