// The touch tests of map objects over a tree of 500 sprites: by box, and per pixel.
#include <benchmark/benchmark.h>

#include <vector>

#include "Util/NodeUtil.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeSource.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr int kGroups = 50;
constexpr int kSpritesPerGroup = 10;
// The side of a sprite on the scene. The texture is twice this in pixels, to match the content
// scale factor of 2 set in startScene.
constexpr float kSide = 32.f;  // points

engine::Scene* startScene() {
    // Whatever an earlier benchmark left in the engine is dropped before the director and view are
    // set up.
    engine::resetEngine();
    engine::TimeSource::getInstance()->setTestMode(0, 0);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::createWithRect("Pellmoor", engine::Rect(0.f, 0.f, 1136.f, 640.f));
    view->setDesignResolutionSize(568.f, 320.f, engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    director->setContentScaleFactor(2.f);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // One frame of no duration passes before the scene is handed over, so the tree is built on a
    // scene already running.
    director->mainLoop(0.f);
    return scene;
}

// A picture whose lower-left quarter is transparent, as the corners of a building's picture are.
engine::Texture2D* buildingTexture() {
    const int side = static_cast<int>(kSide * 2.f);
    std::vector<unsigned char> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Row 0 is the top of the picture while the scene's y grows upwards, so columns 0 to
            // 31 of rows 32 to 63 become the quarter at a sprite's small x and small y.
            const unsigned char alpha = x < side / 2 && y >= side / 2 ? 0 : 255;
            pixels.insert(pixels.end(), {120, 80, 40, alpha});
        }
    }
    auto* texture = new engine::Texture2D();
    // The pool now holds the reference from new, so the sprites must take up the texture before
    // the pool is next cleared. buildTown makes them without running a frame in between.
    texture->autorelease();
    texture->initWithData(pixels.data(), side, side);
    return texture;
}

// 50 groups of 10 sprites side by side; the last sprite stands at the far end of the walk.
engine::Node* buildTown(engine::Scene* scene) {
    engine::Texture2D* texture = buildingTexture();
    engine::Node* town = engine::Node::create();
    scene->addChild(town);
    for (int g = 0; g < kGroups; ++g) {
        engine::Node* group = engine::Node::create();
        town->addChild(group);
        for (int s = 0; s < kSpritesPerGroup; ++s) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
            const int index = g * kSpritesPerGroup + s;
            // Rows of 25, filled from the bottom left: index 499 is column 24 of row 19, centred
            // on (784, 624). The groups keep their default position, so these are also positions
            // in the town.
            sprite->setPosition((index % 25) * kSide + kSide / 2.f, (index / 25) * kSide + kSide / 2.f);
            group->addChild(sprite);
        }
    }
    return town;
}

// The centre of the last sprite, and its transparent lower-left corner.
const engine::Vec2 kLastOpaque(24.f * kSide + kSide * 0.75f, 19.f * kSide + kSide * 0.75f);
// The last sprite spans 768 to 800 across and 608 to 640 up. This point, (776, 616), is 8 points
// in from its left and lower edges, where alpha is 0; kLastOpaque, (792, 632), is in the opaque
// upper right quarter.
const engine::Vec2 kLastClear(24.f * kSide + kSide * 0.25f, 19.f * kSide + kSide * 0.25f);
// No sprite reaches below 0 on either axis, so this point is outside every box.
const engine::Vec2 kNowhere(-100.f, -100.f);

// The test is a template argument, so one loop serves both the box and the pixel test, provided
// they share this signature.
template <bool (*Test)(engine::Node*, const engine::Vec2&, engine::Node*)>
void runHitTest(benchmark::State& state, const engine::Vec2& point) {
    engine::Node* town = buildTown(startScene());
    bool hit = false;
    for (auto _ : state) {
        hit = Test(town, point, nullptr);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["sprites"] = kGroups * kSpritesPerGroup;
    // Town and point stay the same, so the last round's answer stands for the run and shows
    // whether the case measured the hit or the miss it is named for.
    state.counters["hit"] = hit ? 1 : 0;
    engine::resetEngine();
}

void BM_BoxHitMissesAll(benchmark::State& state) { runHitTest<NodeUtil::getSelectedRect>(state, kNowhere); }
void BM_BoxHitOnLastSprite(benchmark::State& state) { runHitTest<NodeUtil::getSelectedRect>(state, kLastOpaque); }
void BM_PixelHitMissesAll(benchmark::State& state) { runHitTest<NodeUtil::getSelected>(state, kNowhere); }
void BM_PixelHitOnLastSprite(benchmark::State& state) { runHitTest<NodeUtil::getSelected>(state, kLastOpaque); }
void BM_PixelHitOnClearCornerOfLastSprite(benchmark::State& state) {
    // The point is inside the last sprite's box but on a clear pixel, so the box alone cannot
    // settle the answer.
    runHitTest<NodeUtil::getSelected>(state, kLastClear);
}

BENCHMARK(BM_BoxHitMissesAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxHitOnLastSprite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixelHitMissesAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixelHitOnLastSprite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixelHitOnClearCornerOfLastSprite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
