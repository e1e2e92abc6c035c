// Whole frames (Director::mainLoop) of the engine stand-in: a scene of 1,000 nodes, each moving back and
// forth forever and updated every frame; and a scene of 500 textured sprites, all still or all moving.
// A screenshot-sized render texture of a HUD's worth of labels, with the glyphs cached or rasterised anew.
// Instructions per frame: scripts/bench-instructions engine (warm-up frames left out).
#include <benchmark/benchmark.h>

#include <vector>

#include "CollectedInstructions.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionTween.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeSource.h"
#include "engine/image/Image.h"
#include "engine/label/Label.h"
#include "engine/render/FontFaces.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

// Measures the engine's frame cost on scenes of known size. Each benchmark gets a fresh running
// scene from startScene, fills it, repeats the measured step and resets the engine at the end, so
// nothing carries over to the next one. The node and sprite cases share runFrames, which drives
// the director; the label case draws its scene straight into a render texture instead. A
// bench::Collected object lives just as long as the measured step in each iteration, which keeps
// the set-up outside its scope.
constexpr int kNodes = 1000;
constexpr int kSprites = 500;
constexpr float kFrameDt = 1.f / 60.f;

// Its update does next to nothing, so the frame's time goes to the engine's own scheduling,
// actions and traversal rather than to the node.
class Walker : public engine::Node {
public:
    ENGINE_CREATE_FUNC(Walker)
    void update(float dt) override { _walked += dt; }

private:
    float _walked = 0.f;
};

engine::Scene* startScene() {
    engine::resetEngine();
    engine::TimeSource::getInstance()->setTestMode(0, 0);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithRect("Pellmoor", engine::Rect(0.f, 0.f, 1136.f, 640.f));
    // 1136 / 568 and 640 / 320 are both 2, so the design area fills the view exactly and NO_BORDER
    // crops nothing.
    view->setDesignResolutionSize(568.f, 320.f, engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // A frame of zero length while the scene is still empty, so starting the scene isn't part of
    // the measured frames.
    director->mainLoop(0.f);
    return scene;
}

// The two moves cancel out: 20 points right in one second, 20 back in the next. The nodes
// therefore don't drift away, however many iterations are run. Each call makes a new action, one
// for each node.
engine::Action* backAndForth() {
    auto* there = engine::MoveBy::create(1.0, engine::Vec2(20.f, 0.f));
    auto* back = engine::MoveBy::create(1.0, engine::Vec2(-20.f, 0.f));
    return engine::RepeatForever::create(engine::Sequence::create(there, back, nullptr));
}

void addWalkers(engine::Scene* scene) {
    for (int i = 0; i < kNodes; ++i) {
        Walker* walker = Walker::create();
        // Rows of 50: node 123 stands in column 23 of row 2, at (230, 30).
        walker->setPosition(static_cast<float>(i % 50) * 10.f, static_cast<float>(i / 50) * 15.f);
        // The z-orders run 0 to 6 in turn, so the order of adding isn't the drawing order and the
        // children need sorting.
        scene->addChild(walker, i % 7);
        walker->runAction(backAndForth());
        walker->scheduleUpdate();
    }
}

// One shared 32x32 texture, as a town's tiles and props share their atlases.
void addSprites(engine::Scene* scene, bool moving) {
    const std::vector<unsigned char> rgba(32 * 32 * 4, 0xff);
    engine::Image image;
    image.initWithRawData(rgba.data(), 32, 32);
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(&image, "tile");
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        // 25 columns by 20 rows; the last sprite is at (528, 304), so all positions lie within the
        // 568 x 320 design area.
        sprite->setPosition(static_cast<float>(i % 25) * 22.f, static_cast<float>(i / 25) * 16.f);
        scene->addChild(sprite, i % 5);
        if (moving) sprite->runAction(backAndForth());
    }
}

void runFrames(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(kFrameDt);  // first sorts and starts settle here
    for (auto _ : state) {
        bench::Collected collected;
        director->mainLoop(kFrameDt);
    }
    // Ends the scene built by startScene; the callers touch only the benchmark's state after this.
    engine::resetEngine();
}

void BM_FrameOf1000MovingNodes(benchmark::State& state) {
    addWalkers(startScene());
    runFrames(state);
    state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_FrameOf1000MovingNodes)->Unit(benchmark::kMicrosecond);

void BM_FrameOf500StillSprites(benchmark::State& state) {
    addSprites(startScene(), false);
    runFrames(state);
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_FrameOf500StillSprites)->Unit(benchmark::kMicrosecond);

void BM_FrameOf500MovingSprites(benchmark::State& state) {
    addSprites(startScene(), true);
    runFrames(state);
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_FrameOf500MovingSprites)->Unit(benchmark::kMicrosecond);

// Forty short labels, outlined like the HUD's numbers, over a 1136 x 640 pixel target.
void BM_RenderTextureOf40Labels(benchmark::State& state) {
    const bool cached = state.range(0) == 1;
    engine::Scene* scene = startScene();
    // Set before the labels and the target are made, so that the target's 568 x 320 points come to
    // 1136 x 640 pixels.
    engine::Director::getInstance()->setContentScaleFactor(2.f);
    const char* texts[] = {"Lv.3", "1,189", "15", "99", "03:44", "Toys 2 / 4", "Placed", "Bear"};
    for (int i = 0; i < 40; ++i) {
        // Sizes 12, 14 and 16 in turn over eight texts give 24 different pairs; label 24 is the
        // first to repeat one, that of label 0.
        engine::Label* label = engine::Label::createWithSystemFont(texts[i % 8], "Helvetica", 12.f + i % 3 * 2.f);
        label->enableOutline(engine::Color4B::BLACK, 1);
        label->setPosition(static_cast<float>(30 + i % 5 * 110), static_cast<float>(20 + i / 5 * 36));
        scene->addChild(label);
    }
    engine::RenderTexture* target = engine::RenderTexture::create(568, 320);
    // Held by the benchmark itself for the whole loop, and given back before the engine is reset.
    target->retain();
    for (auto _ : state) {
        // Without the cache the font faces are dropped before each pass, ahead of the Collected
        // object, so its scope covers the new rasterising but not the clean-up.
        if (!cached) engine::FontFaces::destroyInstance();
        bench::Collected collected;
        target->beginWithClear(0.f, 0.f, 0.f, 1.f);
        scene->visit();
        target->end();
    }
    target->release();
    engine::resetEngine();
}
BENCHMARK(BM_RenderTextureOf40Labels)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
