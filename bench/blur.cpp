// The story background's blur on the device's screen (1136 x 640 pixels): a frame while the blur grows
// (the picture drawn into the first pass, the first pass into the second, the second on screen) and a
// frame of the standing blur once its update has stopped; each reports its off-screen passes and screen
// draws a frame, the frames until the update stops and the bytes the blur holds (the two passes' targets
// and textures, and the picture).
// Instructions per frame: scripts/bench-instructions blur.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "StepTimes.h"
#include "Tutorial/CustomShader/CustomShader_Blur.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr const char* kPicture = "story_bg_town.png";
// More than the about 61 frames the blur grows at 60 frames a second.
constexpr int kStopBound = 600;

double textureBytes(const engine::Texture2D* texture) {
    return texture ? static_cast<double>(texture->getPixelData().size()) : 0.0;
}

// A pass's target keeps its own pixels and hands a copy to its texture.
double passBytes(const EffectPostProcess* pass) {
    if (!pass) return 0.0;
    const engine::RenderTexture* target = pass->getRenderTarget();
    return 4.0 * target->getPixelsWide() * target->getPixelsHigh() + textureBytes(target->getTexture());
}

double bytesHeld(const CustomShader_Blur* blur) {
    const engine::Layer* background = blur->getBackgroundLayer();
    const auto* picture = background && background->getChildrenCount() > 0
                              ? dynamic_cast<const engine::Sprite*>(background->getChildren().front())
                              : nullptr;
    return passBytes(blur->getFirstPass()) + passBytes(blur->getSecondPass()) +
           textureBytes(picture ? picture->getTexture() : nullptr);
}

struct FrameDraws {
    double offscreenPasses = 0.0;  // targets cleared and drawn into
    double screenDraws = 0.0;      // commands the screen's renderer recorded
};

// One frame, with what it drew.
FrameDraws frame() {
    engine::GLContext::getInstance()->clearCalls();
    engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    FrameDraws draws;
    draws.offscreenPasses = static_cast<double>(engine::GLContext::getInstance()->getCallsNamed("glClear").size());
    draws.screenDraws = static_cast<double>(engine::Director::getInstance()->getRenderer()->getCommands().size());
    return draws;
}

CustomShader_Blur* startBlur(engine::Scene* scene) {
    CustomShader_Blur* blur = CustomShader_Blur::create();
    blur->setBackground(kPicture);
    scene->addChild(blur);
    return blur;
}

// Frames until one draws nothing off screen: the update has stopped.
int framesUntilStopped() {
    int frames = 0;
    while (frames < kStopBound && frame().offscreenPasses > 0.0) ++frames;
    return frames;
}

void reportDraws(benchmark::State& state, const FrameDraws& total, double frames) {
    state.counters["offscreen_passes_per_frame"] = total.offscreenPasses / frames;
    state.counters["screen_draws_per_frame"] = total.screenDraws / frames;
}

// A round is one frame of the growing blur; the blur is made anew when it would stop.
void BM_BlurGrowingFrame(benchmark::State& state) {
    engine::Scene* scene = bench::startEngine();
    CustomShader_Blur* blur = startBlur(scene);
    const double held = bytesHeld(blur);
    FrameDraws total;
    bench::StepTimes times;
    for (auto _ : state) {
        if (blur->getStrength() + bench::kFrameDt > 1.f) {
            blur->removeFromParent();
            blur = startBlur(scene);
        }
        const auto start = bench::StepTimes::Clock::now();
        FrameDraws draws;
        {
            bench::Collected collected;
            draws = frame();
        }
        times.add(bench::StepTimes::Clock::now() - start);
        total.offscreenPasses += draws.offscreenPasses;
        total.screenDraws += draws.screenDraws;
    }
    reportDraws(state, total, static_cast<double>(state.iterations()));
    times.report(state, "frame");
    state.counters["bytes_held"] = held;
    blur->removeFromParent();
    blur = startBlur(scene);
    state.counters["frames_until_stop"] = framesUntilStopped();
    state.counters["bytes_held_when_stopped"] = bytesHeld(blur);
    engine::resetEngine();
}
BENCHMARK(BM_BlurGrowingFrame)->Iterations(60)->Unit(benchmark::kMicrosecond);

// A round is one frame of the blur standing at full strength.
void BM_BlurStandingFrame(benchmark::State& state) {
    engine::Scene* scene = bench::startEngine();
    CustomShader_Blur* blur = startBlur(scene);
    framesUntilStopped();
    FrameDraws total;
    bench::StepTimes times;
    for (auto _ : state) {
        const auto start = bench::StepTimes::Clock::now();
        FrameDraws draws;
        {
            bench::Collected collected;
            draws = frame();
        }
        times.add(bench::StepTimes::Clock::now() - start);
        total.offscreenPasses += draws.offscreenPasses;
        total.screenDraws += draws.screenDraws;
    }
    reportDraws(state, total, static_cast<double>(state.iterations()));
    times.report(state, "frame");
    state.counters["bytes_held"] = bytesHeld(blur);
    engine::resetEngine();
}
BENCHMARK(BM_BlurStandingFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
