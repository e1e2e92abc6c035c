// The town's frame under the tutorial overlay: the full town alone, and the same town with the overlay
// over its curtain, a story dialogue typing out a long sentence and a scripted zoom step rescaling the map
// every frame. Under scripts/bench-instructions the ratio of the two counts is the overlay's share.
#include <benchmark/benchmark.h>

#include <string>

#include "FullTown.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialStep.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EngineReset.h"

namespace {

// Longer than ten seconds of typing at a character every 0.03 s.
std::string longSentence() {
    std::string text;
    while (text.size() < 400) text += "The toy factory makes a toy ball, and the showcase shows the toy. ";
    return text;
}

// A zoom far slower than the measured frames, so every frame rescales the map.
sTutorialEventProgress slowZoom() {
    sTutorialEventProgress step;
    step.type = "STEP_ZOOM";
    step.eventType = TUTORIAL_EVENT_STEP;
    step.pos_x = 1.2f;
    step.pos_y = 100.f;
    return step;
}

void BM_TownFrameUnderTheTutorialOverlay(benchmark::State& state) {
    StageTown* stage = bench::fullTown(bench::TownRecords::kOpened);
    const bool overlaid = state.range(0) != 0;
    sStoryEventProgress talk;
    talk.talk_text = longSentence();
    const sTutorialEventProgress zoom = slowZoom();
    engine::RefPtr<TutorialStep> step;
    if (overlaid) {
        TutorialLayer* overlay = stage->createTutorialLayer();
        overlay->openStoryEventUI(&talk);
        step = TutorialStep::createByType(zoom.type);
        overlay->addChild(step.get());
        step->execute(&zoom);
    }
    for (int frame = 0; frame < 60; ++frame) engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    bench::StepTimes frames;
    for (auto _ : state) frames.add(bench::collectedFrame());
    frames.report(state, "frame");
    state.counters["map_scale"] = stage->getTownMapLayer()->getMapScale();
    step.reset();
    engine::resetEngine();
}
// 600 frames: ten seconds of typing and zooming.
BENCHMARK(BM_TownFrameUnderTheTutorialOverlay)
    ->ArgName("overlay")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
