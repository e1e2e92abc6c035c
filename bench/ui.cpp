// The toolkit's hot paths: a touch began routed by the town stage through 500 touch targets on the map
// (a miss, so the whole tree is searched), and a popup opened and closed 1,000 times, which must leave
// no engine objects behind; and the frame of one step of a radial wipe drawing the full circle.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Decoration.h"
#include "UI/CircularNode.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/draw/DrawNode.h"
#include "engine/events/TouchInput.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kTargets = 500;
using bench::kFrameDt;
using bench::startEngine;

void touch(engine::EventTouch::EventCode code, const engine::Vec2& at) {
    engine::TouchInput::getInstance()->touchesInPoints(code, {{0, at}});
}

void BM_TouchBeganThroughStageOf500Targets(benchmark::State& state) {
    engine::Scene* scene = startEngine();
    StageTown* stage = StageTown::create();
    stage->initTownMap();
    scene->addChild(stage);
    for (int i = 0; i < kTargets; ++i) {
        MapObject* object = Decoration::create();
        object->setContentSize(engine::Size(8.f, 8.f));
        stage->getTownMapLayer()->addObject(object);
        object->setPosition(engine::Vec2(static_cast<float>(i % 50) * 10.f, static_cast<float>(i / 50) * 10.f));
    }
    const engine::Vec2 ground(560.f, 310.f);
    for (auto _ : state) {
        touch(engine::EventTouch::EventCode::BEGAN, ground);
        state.PauseTiming();
        touch(engine::EventTouch::EventCode::ENDED, ground);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_TouchBeganThroughStageOf500Targets);

class BenchPopup : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(BenchPopup)

protected:
    BenchPopup() = default;
};

using BenchPopupLoader = LayoutLoader<BenchPopup, UILayerLoader>;

const char* const kPopupLayout = R"({"layout": 1, "root": {"kind": "Layer", "class": "BenchPopup",
    "custom": [{"name": "class_id", "type": "string", "value": "BenchPopup"}], "children": [
      {"kind": "Scale9Sprite", "member": "board", "position": [284, 160], "size": [200, 100]},
      {"kind": "Sprite", "texture": "dummy.png", "position": [284, 200]}]},
    "timelines": [{"name": "open", "duration": 0.25}]})";

BenchPopup* createByCCB() {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    library->registerNodeLoader("BenchPopup", BenchPopupLoader::create());
    auto* reader = new engine::LayoutReader(library);
    reader->autorelease();
    auto* popup = dynamic_cast<BenchPopup*>(reader->readNodeGraphFromFile("bench_popup.ccbi"));
    if (popup) popup->setAnimationManager(reader->getAnimationManager());
    return popup;
}

void openAndClose(engine::Scene* scene) {
    BenchPopup* popup = createByCCB();
    if (!popup) return;
    scene->addChild(popup);
    if (popup->open()) popup->getAnimationManager()->runAnimationsForSequenceNamed("open");
    popup->close();
    engine::Director::getInstance()->mainLoop(kFrameDt);
}

void BM_OpenAndClosePopup(benchmark::State& state) {
    engine::Scene* scene = startEngine();
    engine::FileUtils::getInstance()->addOverlayFile("bench_popup.ccbi", std::string(kPopupLayout));
    // The first round makes what stays: the screen log, the textures.
    openAndClose(scene);
    const std::size_t liveBefore = engine::debug::liveRefCount();
    for (auto _ : state) openAndClose(scene);
    state.counters["live_growth"] =
        static_cast<double>(engine::debug::liveRefCount()) - static_cast<double>(liveBefore);
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_OpenAndClosePopup)->Iterations(1000);

// A sweep of no time draws the whole circle (362 points) at its first step.
void BM_FullCircularSweepStep(benchmark::State& state) {
    engine::Scene* scene = startEngine();
    CircularNode* wipe = CircularNode::create(40.f, engine::Node::create());
    scene->addChild(wipe);
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(kFrameDt);
    for (auto _ : state) {
        state.PauseTiming();
        wipe->start(0.f, false, nullptr);
        state.ResumeTiming();
        bench::Collected collected;
        director->mainLoop(CircularNode::kStepInterval);
    }
    auto* stencil = dynamic_cast<engine::DrawNode*>(wipe->getStencil());
    state.counters["points"] = stencil && !stencil->getPolygons().empty()
                                   ? static_cast<double>(stencil->getPolygons().front().vertices.size())
                                   : 0.0;
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_FullCircularSweepStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
