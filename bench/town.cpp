// The town's frame budget: one frame of a town of 500 map objects while the camera glides and one
// object glows; one drag step of a 2 x 2 object in move mode over that town (its overlap test and the
// edit bar's relay); and placing one object of the home answer (its layout read and its record).
// Instructions per step: scripts/bench-instructions town.
#include <benchmark/benchmark.h>

#include <string>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Town/MapObject.h"
#include "Town/MapObjectLoader.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchInput.h"

namespace {

constexpr int kObjects = 500;
constexpr int kColumnsUsed = 25;
// The game's own decorations: two of 1 x 1, one of 2 x 2 drawn from a batch node.
constexpr int kLamp = 3001;
constexpr int kFlowerBed = 3002;
constexpr int kFountain = 3003;
constexpr float kFlickStep = 24.f;
constexpr int kFlickMoves = 4;

void loadGameRecords() {
    Json::Value baseInfo;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
    DataMgr::instance()->setTbObject(baseInfo["tb_object"]);
    DataMgr::instance()->loadFactor(baseInfo["factor_list"]);
}

// The town stage with its map, its edit bars, and 500 placed decorations in rows four apart.
StageTown* fullTown() {
    engine::Scene* scene = bench::startEngine();
    loadGameRecords();
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* stage = StageTown::create();
    scene->addChild(stage);
    stage->initMap();
    stage->createMapObjectEditUI();
    TownMapLayer* layer = stage->getTownMapLayer();
    const int kinds[] = {kLamp, kFlowerBed, kFountain};
    for (int i = 0; i < kObjects; ++i) {
        MapObject* object = layer->addMapObject(DataMgr::instance()->getTbObject(kinds[i % 3]), 1);
        if (!object) continue;
        Json::Value record(Json::objectValue);
        record["client_action_id"] = 900000 + i;
        record["reg_time"] = 1;
        record["pos_x"] = 1 + i % kColumnsUsed;
        record["pos_y"] = 4 + (i / kColumnsUsed) * 4;
        object->deserialize(record);
    }
    engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    return stage;
}

void touch(engine::EventTouch::EventCode code, const engine::Vec2& at) {
    engine::TouchInput::getInstance()->touchesInPoints(code, {{0, at}});
}

// A quick drag across the middle of the screen; the map glides on after it.
void flick(float direction) {
    const engine::Vec2 start(284.f, 160.f);
    touch(engine::EventTouch::EventCode::BEGAN, start);
    engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    for (int move = 1; move <= kFlickMoves; ++move) {
        touch(engine::EventTouch::EventCode::MOVED, start + engine::Vec2(direction * kFlickStep * move, 0.f));
        engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    }
    touch(engine::EventTouch::EventCode::ENDED, start + engine::Vec2(direction * kFlickStep * kFlickMoves, 0.f));
}

void BM_TownFrameGlidingWithOneGlow(benchmark::State& state) {
    StageTown* stage = fullTown();
    TownMapLayer* layer = stage->getTownMapLayer();
    layer->getMapObjects().front()->startBling();
    float direction = -1.f;
    flick(direction);
    long glidingFrames = 0;
    for (auto _ : state) {
        const engine::Vec2 before = layer->getMapPosition();
        {
            bench::Collected collected;
            engine::Director::getInstance()->mainLoop(bench::kFrameDt);
        }
        if (layer->getMapPosition() != before) {
            ++glidingFrames;
            continue;
        }
        // The glide has ended: the next one goes back the other way, off the clock.
        state.PauseTiming();
        direction = -direction;
        flick(direction);
        state.ResumeTiming();
    }
    state.counters["gliding_share"] = static_cast<double>(glidingFrames) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(layer->getMapObjects().size());
    engine::resetEngine();
}
BENCHMARK(BM_TownFrameGlidingWithOneGlow)->Iterations(600);

engine::Touch* touchAt(const engine::Vec2& location) {
    engine::Touch* finger = engine::Touch::create();
    finger->setTouchInfo(0, location, location);
    return finger;
}

void BM_DragStepOf2x2OverTheTown(benchmark::State& state) {
    StageTown* stage = fullTown();
    TownMapLayer* layer = stage->getTownMapLayer();
    MapObject* fountain = layer->addMapObject(DataMgr::instance()->getTbObject(kFountain), 1);
    fountain->setTilePos(10, 30);
    fountain->setMovable();
    const engine::Vec2 grab = layer->convertMapPosToLayerPos(fountain->getPosition());
    engine::Touch* finger = touchAt(grab);
    finger->retain();
    fountain->quonTouchBegan(finger);
    // Two tiles apart, so that every step lands on another tile.
    const engine::Vec2 steps[] = {grab + engine::Vec2(60.f, 0.f), grab + engine::Vec2(60.f, 30.f)};
    int next = 0;
    for (auto _ : state) {
        finger->setTouchInfo(0, steps[next], steps[next]);
        next = 1 - next;
        bench::Collected collected;
        benchmark::DoNotOptimize(fountain->quonTouchMoved(finger));
    }
    state.SetItemsProcessed(state.iterations());
    finger->release();
    engine::resetEngine();
}
BENCHMARK(BM_DragStepOf2x2OverTheTown)->Iterations(2000);

void BM_PlaceOneHomeObject(benchmark::State& state) {
    engine::Scene* scene = bench::startEngine();
    loadGameRecords();
    TownMapLayer* layer = TownMapLayer::create();
    scene->addChild(layer);
    Json::Value record(Json::objectValue);
    record["object_id"] = kFountain;
    record["client_action_id"] = 200102;
    record["reg_time"] = 1;
    record["pos_x"] = 8;
    record["pos_y"] = 40;
    record["object_level"] = 1;
    for (auto _ : state) {
        MapObject* object = nullptr;
        {
            bench::Collected collected;
            object = layer->addMapObject(DataMgr::instance()->getTbObject(kFountain), 0);
            if (object) object->deserialize(record);
        }
        state.PauseTiming();
        layer->removeMapObject(object);
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_PlaceOneHomeObject)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
