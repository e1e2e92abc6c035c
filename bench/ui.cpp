// The toolkit's hot paths: a touch began routed by the town stage through 500 touch targets on the map
// (a miss, so the whole tree is searched), and a popup opened and closed 1,000 times, which must leave
// no engine objects behind.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchEngine.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownObject/Decoration.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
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

}  // namespace

BENCHMARK_MAIN();
