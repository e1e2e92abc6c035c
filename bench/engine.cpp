// One frame of a scene of 1,000 nodes, each moving back and forth forever and updated every frame.
#include <benchmark/benchmark.h>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionTween.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeSource.h"

namespace {

constexpr int kNodes = 1000;
constexpr float kFrameDt = 1.f / 60.f;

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
    view->setDesignResolutionSize(568.f, 320.f, engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0.f);
    return scene;
}

void addWalkers(engine::Scene* scene) {
    for (int i = 0; i < kNodes; ++i) {
        Walker* walker = Walker::create();
        walker->setPosition(static_cast<float>(i % 50) * 10.f, static_cast<float>(i / 50) * 15.f);
        scene->addChild(walker, i % 7);
        auto* there = engine::MoveBy::create(1.0, engine::Vec2(20.f, 0.f));
        auto* back = engine::MoveBy::create(1.0, engine::Vec2(-20.f, 0.f));
        walker->runAction(engine::RepeatForever::create(engine::Sequence::create(there, back, nullptr)));
        walker->scheduleUpdate();
    }
}

void BM_FrameOf1000MovingNodes(benchmark::State& state) {
    engine::Scene* scene = startScene();
    addWalkers(scene);
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(kFrameDt);
    for (auto _ : state) director->mainLoop(kFrameDt);
    state.counters["nodes"] = kNodes;
    engine::resetEngine();
}
BENCHMARK(BM_FrameOf1000MovingNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
