// The timed buildings' and the candy factories' costs, on a stepped clock. The toys benchmark's 500-object
// town with 200 of its objects timed buildings (under construction, done and waiting for the tap,
// finishing during the run, upgrading, opened, upgrade complete) and 22 candy factories (2 idle, 16
// producing, 4 done: 20 productions), beside the toys town itself and beside both with their other objects
// opened: a frame (wall time mean and worst of 600 frames, and of the frames where the 1-second steps
// fire; instructions: scripts/bench-instructions buildings Frame); the building base's per-second step
// over the map's buildings; the candy production manager's per-frame step beside the same step with the
// factories found by walking the map and in a keyed index; the hidden production gauge and the hidden
// candy edit bar in a frame; opening the candy screen on a factory with the six products, the first time
// and again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "FullTown.h"
#include "StepTimes.h"
#include "Building/Building.h"
#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "CandyFactory/CandyFactoryGauge.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "SingletonManager.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyFactory/ToyFactoryToyPicture.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Node.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/FileUtils.h"

namespace {

using bench::kFrameDt;
using bench::StepTimes;
using Clock = StepTimes::Clock;

constexpr int kCandyFactoryObject = 4001;
constexpr int64_t kServerStart = 1700000000;  // the stepped clock's start, in server seconds
constexpr int kTimedBuildings = 200;
constexpr int kCandyFactories = 22;
constexpr int kIdleFactories = 2;
constexpr int kDoneFactories = 4;
constexpr int kFactoryIdBase = 910000;
constexpr int kFramesPerSecond = 60;

// --- the town ----------------------------------------------------------------------------------------------

// The candy factory's record and map layout, for content that does not have them yet: the bench's own,
// as the base document and the layout folder will hold them.
const char* const kFactoryRow = R"({"object_id": 4001, "object_type": "CANDY_FACTORY",
    "object_resource_code": "candy_factory", "is_visible": true, "order_seq": 3, "unlock_level": 1,
    "is_storable": true, "is_sellable": true, "build_time": 300, "flash_gem": 10})";
const char* const kFactoryLayout = R"({"layout": 1, "root": {"kind": "Layer", "class": "CandyFactory", "custom": [
    {"name": "width", "type": "int", "value": 2}, {"name": "height", "type": "int", "value": 2}],
    "children": [{"kind": "Node", "member": "node_top"}, {"kind": "Node", "member": "ui_pos"}]},
    "timelines": [{"name": "idle", "duration": 0.5}, {"name": "click", "duration": 0.3}]})";

Json::Value parsed(const std::string& text) {
    Json::Value value;
    SafeJson::parse(text, value);
    return value;
}

bool hasObject(const Json::Value& objects, int objectId) {
    for (const Json::Value& row : objects) {
        if (SafeJson::getInt(row, "object_id") == objectId) return true;
    }
    return false;
}

// Before the town loads its records: the base document as the town reads it, with the factory's row.
Json::Value baseInfoWithFactory() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setContentRoot(PELLMOOR_CONTENT_ROOT);
    Json::Value baseInfo = parsed(files->getStringFromFile("server/base_info.json"));
    if (!hasObject(baseInfo["tb_object"], kCandyFactoryObject)) {
        baseInfo["tb_object"].append(parsed(kFactoryRow));
        files->addOverlayFile("server/base_info.json", baseInfo.toStyledString());
    }
    if (!files->isFileExist("ccbi/candy_factory.ccbi")) files->addOverlayFile("ccbi/candy_factory.ccbi", kFactoryLayout);
    return baseInfo;
}

// The record of a timed building by its place among them: five kinds in turn, the opened ones every
// other with a completed upgrade.
void timedRecord(int index, Json::Value& record) {
    record["reg_time"] = static_cast<Json::Int64>(kServerStart - 100);
    switch (index % 5) {
        case 0:  // under construction for an hour
            record["openable_time"] = static_cast<Json::Int64>(kServerStart + 3600);
            break;
        case 1:  // done, waiting for the tap
            record["openable_time"] = static_cast<Json::Int64>(kServerStart - 10);
            break;
        case 2:  // done in the run's first ten seconds: "complete_change" once
            record["openable_time"] = static_cast<Json::Int64>(kServerStart + 1 + index % 10);
            break;
        case 3:  // upgrading for an hour
            record["is_open"] = true;
            record["opened_time"] = static_cast<Json::Int64>(kServerStart - 50);
            record["is_upgrade"] = true;
            record["upgradable_time"] = static_cast<Json::Int64>(kServerStart + 3600);
            break;
        default:  // opened; every other one with its upgrade complete, the balloon up
            record["is_open"] = true;
            record["opened_time"] = static_cast<Json::Int64>(kServerStart - 50);
            if (index % 2 == 1) {
                record["is_upgrade"] = true;
                record["upgradable_time"] = static_cast<Json::Int64>(kServerStart - 5);
            }
            break;
    }
}

// The productions as "tb_candy_produce_get" answers them: the first factories idle, then the done ones,
// two that finish during the run, the others working for minutes.
Json::Value produceAnswer(const std::vector<CandyFactory*>& factories) {
    Json::Value element(Json::objectValue);
    element["result"] = true;
    Json::Value& list = element["candy_produce_list"];
    list = Json::Value(Json::arrayValue);
    for (std::size_t k = kIdleFactories; k < factories.size(); ++k) {
        const auto n = static_cast<int64_t>(k);
        Json::Value entry(Json::objectValue);
        entry["client_action_id"] = static_cast<Json::Int64>(factories[k]->getClientActionId());
        entry["object_id"] = kCandyFactoryObject;
        entry["product_id"] = 301 + static_cast<int>(k % 6);
        entry["start_time"] = static_cast<Json::Int64>(kServerStart - 30);
        int64_t complete = kServerStart + 600 + 60 * n;
        if (k < kIdleFactories + kDoneFactories) complete = kServerStart - 5;
        if (k == kIdleFactories + kDoneFactories || k == kIdleFactories + kDoneFactories + 1) complete = kServerStart + 2 + n;
        entry["complete_time"] = static_cast<Json::Int64>(complete);
        list.append(entry);
    }
    Json::Value answer(Json::objectValue);
    answer["result_list"].append(element);
    return answer;
}

struct BuildingsTown {
    StageTown* stage = nullptr;
    std::vector<CandyFactory*> factories;
    int timed = 0;
    // The 1-second steps seen firing, counted by the probe.
    std::shared_ptr<int> seconds = std::make_shared<int>(0);
};

// The towns measured: the toys benchmark's (its records have no opening, so every object stands under its
// scaffold) and that town with the timed buildings and factories; the same two with the other objects
// opened, as a played town has them, whose difference is what the buildings add.
enum Town { kToysTown, kBuildingsTown, kOpenedTown, kBuildingsInOpenedTown };

bool withBuildings(Town town) { return town == kBuildingsTown || town == kBuildingsInOpenedTown; }

// The town's objects and their records as the bench gives them: with buildings, 22 fountains (2 x 2)
// spread over the town become factories of levels 3, 2 and 1 in turn and three of every five lamps and
// flower beds timed buildings, up to 200; every other object keeps the toys town's record, opened when asked.
void reloadObjects(TownMapLayer* layer, Town kind, BuildingsTown& town) {
    const bool buildings = withBuildings(kind);
    const bool opened = kind == kOpenedTown || kind == kBuildingsInOpenedTown;
    const std::vector<MapObject*> objects = layer->getMapObjects();
    int factories = 0;
    int others = 0;
    for (MapObject* object : objects) {
        const int i = static_cast<int>(object->getClientActionId() - 900000);
        if (i < 0 || i >= bench::kTownObjects) continue;
        Json::Value record(Json::objectValue);
        record["client_action_id"] = 900000 + i;
        record["reg_time"] = 1;
        int objectId = object->getTbObject()->getId();
        const bool fountain = i % 3 == 2;
        if (buildings && fountain && i % 21 == 2 && factories < kCandyFactories) {
            objectId = kCandyFactoryObject;
            record["client_action_id"] = kFactoryIdBase + factories;
            record["reg_time"] = static_cast<Json::Int64>(kServerStart - 1000);
            record["is_open"] = true;
            record["opened_time"] = static_cast<Json::Int64>(kServerStart - 900);
            record["object_level"] = 3 - factories % 3;
            ++factories;
        } else if (buildings && !fountain && others++ % 5 < 3 && town.timed < kTimedBuildings) {
            timedRecord(town.timed++, record);
        } else if (opened) {
            record["is_open"] = true;
            record["opened_time"] = 1;
        }
        MapObject* loaded = bench::replaceObject(layer, object, objectId, record);
        if (auto* factory = dynamic_cast<CandyFactory*>(loaded)) town.factories.push_back(factory);
    }
}

// The toys benchmark's town, on the stepped clock, the data managers made as the application makes them;
// its objects loaded again in one frame, as the home answer loads them, so that their 1-second steps and
// timelines fire together, with the bench's probe in the same frames.
BuildingsTown buildingsTown(Town kind) {
    engine::TimeSource::getInstance()->setTestMode(kServerStart * 1000000, 0);
    const Json::Value baseInfo = baseInfoWithFactory();
    Singleton<SingletonManager>::construct<SingletonManager>();
    BuildingsTown town;
    town.stage = bench::fullTown();
    EnvMgr::instance()->setLoginId(1001);
    EnvMgr::instance()->setUserId(1001);
    InventoryMgr::instance()->setLevel(15);
    DataMgr::instance()->setTbCandyProductList(baseInfo["tb_candy_product_list"]);
    reloadObjects(town.stage->getTownMapLayer(), kind, town);
    CandyFactoryDataManager* manager = CandyFactoryDataManager::instance();
    manager->init();
    if (!town.factories.empty()) manager->resCandyProduceState(produceAnswer(town.factories));
    // The stage's per-frame step, which steps the data managers, runs from its interface's making on; the
    // toys town has no interface.
    town.stage->scheduleUpdate();
    engine::Node* probe = engine::Node::create();
    town.stage->addChild(probe);
    probe->schedule([seconds = town.seconds](float) { ++*seconds; }, 1.f, "second");
    engine::Director::getInstance()->mainLoop(kFrameDt);
    return town;
}

void endTown() {
    Singleton<SingletonManager>::destruct();
    engine::resetEngine();
    engine::FileUtils::getInstance()->clearOverlay();
}

// The town's counts, checked by each benchmark's counters.
void reportTown(benchmark::State& state, const BuildingsTown& town) {
    state.counters["objects"] = static_cast<double>(town.stage->getTownMapLayer()->getMapObjects().size());
    state.counters["timed"] = town.timed;
    state.counters["factories"] = static_cast<double>(town.factories.size());
    if (CandyFactoryDataManager* manager = Singleton<CandyFactoryDataManager>::instance()) {
        int productions = 0;
        for (CandyFactory* factory : town.factories) productions += manager->getProduceState(factory->getClientActionId()) ? 1 : 0;
        state.counters["productions"] = productions;
    }
}

// --- the town's frame --------------------------------------------------------------------------------------

// Every frame after a second's warm-up counted; the frames where the 1-second steps fire (seen by the
// town's probe) also apart.
void measureFrames(benchmark::State& state, const std::shared_ptr<int>& seconds) {
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < kFramesPerSecond; ++frame) director->mainLoop(kFrameDt);
    StepTimes frames;
    StepTimes secondFrames;
    StepTimes otherFrames;
    for (auto _ : state) {
        const int before = *seconds;
        const Clock::duration step = bench::collectedFrame();
        frames.add(step);
        (*seconds != before ? secondFrames : otherFrames).add(step);
    }
    frames.report(state, "frame");
    secondFrames.report(state, "second_frame");
    otherFrames.report(state, "other_frame");
    state.counters["second_frames"] = static_cast<double>(secondFrames.steps);
}

// Only the frames where the 1-second steps fire: the 59 frames between them run uncounted.
void measureSecondFrames(benchmark::State& state, const std::shared_ptr<int>& seconds) {
    engine::Director* director = engine::Director::getInstance();
    for (const int first = *seconds; *seconds == first;) director->mainLoop(kFrameDt);
    StepTimes frames;
    long missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int frame = 1; frame < kFramesPerSecond; ++frame) director->mainLoop(kFrameDt);
        const int before = *seconds;
        state.ResumeTiming();
        frames.add(bench::collectedFrame());
        missed += *seconds == before ? 1 : 0;
    }
    frames.report(state, "frame");
    // Frames counted in which the steps did not fire: the count is then not the per-second frame's.
    state.counters["missed"] = static_cast<double>(missed);
}

void BM_TownFrameWithBuildings(benchmark::State& state) {
    BuildingsTown town = buildingsTown(static_cast<Town>(state.range(0)));
    measureFrames(state, town.seconds);
    reportTown(state, town);
    endTown();
}
BENCHMARK(BM_TownFrameWithBuildings)->ArgName("town")->DenseRange(kToysTown, kBuildingsInOpenedTown)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_TownSecondFrameWithBuildings(benchmark::State& state) {
    BuildingsTown town = buildingsTown(static_cast<Town>(state.range(0)));
    measureSecondFrames(state, town.seconds);
    reportTown(state, town);
    endTown();
}
BENCHMARK(BM_TownSecondFrameWithBuildings)->ArgName("town")->DenseRange(kToysTown, kBuildingsInOpenedTown)->Iterations(20)->Unit(benchmark::kMicrosecond);

// --- the building base's per-second step --------------------------------------------------------------------

// One step of every building on the map, as the frame where the steps fire runs them (without the
// scheduler); the per-building figure is the step's.
void BM_BuildingSecondStep(benchmark::State& state) {
    BuildingsTown town = buildingsTown(static_cast<Town>(state.range(0)));
    std::vector<Building*> buildings;
    for (MapObject* object : town.stage->getTownMapLayer()->getMapObjects()) {
        if (auto* building = dynamic_cast<Building*>(object)) buildings.push_back(building);
    }
    for (auto _ : state) {
        bench::Collected collected;
        for (Building* building : buildings) building->update(1.f);
    }
    state.counters["buildings"] = static_cast<double>(buildings.size());
    state.counters["per_building_ns"] = benchmark::Counter(static_cast<double>(state.iterations() * buildings.size()),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    reportTown(state, town);
    endTown();
}
BENCHMARK(BM_BuildingSecondStep)->ArgName("town")->DenseRange(kToysTown, kBuildingsInOpenedTown)->Unit(benchmark::kMicrosecond);

// --- the candy production manager's per-frame step ---------------------------------------------------------

enum ManagerStep { kManagerUpdate, kWalkLookup, kKeyedLookup };

// The manager's step as it is; the same step with each factory found by walking the map objects
// (TownMapLayer::getMapObject); and with each found in an index by client action id, made once.
void BM_CandyManagerStep(benchmark::State& state) {
    BuildingsTown town = buildingsTown(kBuildingsTown);
    CandyFactoryDataManager* manager = CandyFactoryDataManager::instance();
    TownMapLayer* layer = town.stage->getTownMapLayer();
    std::vector<int64_t> ids;
    for (CandyFactory* factory : town.factories) {
        if (manager->getProduceState(factory->getClientActionId())) ids.push_back(factory->getClientActionId());
    }
    std::unordered_map<int64_t, CandyFactory*> index;
    for (CandyFactory* factory : town.factories) index[factory->getClientActionId()] = factory;
    const auto which = static_cast<ManagerStep>(state.range(0));
    const int64_t current = EnvMgr::instance()->getCurrentTime();
    long changes = 0;
    for (auto _ : state) {
        bench::Collected collected;
        if (which == kManagerUpdate) {
            manager->update();
            continue;
        }
        for (int64_t id : ids) {
            const CandyFactoryDataManager::ProduceState* produce = manager->getProduceState(id);
            const auto wanted = produce->completeTime - current > 0 ? CandyFactoryDataManager::PRODUCING : CandyFactoryDataManager::DONE;
            CandyFactory* factory = nullptr;
            if (which == kWalkLookup) {
                factory = dynamic_cast<CandyFactory*>(layer->getMapObject(id));
            } else {
                const auto found = index.find(id);
                factory = found == index.end() ? nullptr : found->second;
            }
            if (factory && factory->getState() != wanted) {
                factory->setState(wanted);
                ++changes;
            }
        }
    }
    state.counters["productions"] = static_cast<double>(ids.size());
    state.counters["changes"] = static_cast<double>(changes);
    state.counters["map_objects"] = static_cast<double>(layer->getMapObjects().size());
    endTown();
}
BENCHMARK(BM_CandyManagerStep)->ArgName("step")->Arg(kManagerUpdate)->Arg(kWalkLookup)->Arg(kKeyedLookup)->Unit(benchmark::kNanosecond);

// --- the hidden gauge and edit bar ---------------------------------------------------------------------------

enum HiddenCandyUI { kNoCandyUI, kHiddenEditBar, kHiddenEditBarAndGauge };

// The stage's gauge as the candy edit bar leaves it: made on first use for a producing factory, shown,
// then hidden when the bar closes.
CandyFactoryGauge* hiddenGauge(const BuildingsTown& town) {
    auto* gauge = dynamic_cast<CandyFactoryGauge*>(town.stage->getChildByTag(StageTag::kCandyFactoryGauge));
    if (!gauge) {
        gauge = CandyFactoryGauge::createByCCB();
        if (!gauge) return nullptr;
        town.stage->addScreen(gauge, ZLayer::kHud, StageTag::kCandyFactoryGauge);
    }
    CandyFactory* producing = town.factories.back();
    gauge->setNodePos(producing->getUiPosNode());
    gauge->setBuilding(producing);
    gauge->start(producing->getClientActionId());
    engine::Director::getInstance()->mainLoop(kFrameDt);
    gauge->hideUI();
    return gauge;
}

// The town's frame without the candy edit bar (kept aside), with it hidden as every town has it, and with
// the hidden gauge too: the differences are what the hidden ones cost a frame.
void BM_TownFrameHiddenCandyUI(benchmark::State& state) {
    BuildingsTown town = buildingsTown(kBuildingsTown);
    const auto which = static_cast<HiddenCandyUI>(state.range(0));
    CandyFactoryEditUI* bar = town.stage->getCandyFactoryEditUI();
    if (!bar || town.factories.empty() || (which == kHiddenEditBarAndGauge && !hiddenGauge(town))) {
        state.SkipWithError("no candy edit bar, factory or gauge");
        endTown();
        return;
    }
    bar->retain();
    if (which == kNoCandyUI) bar->removeFromParent();
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < kFramesPerSecond; ++frame) director->mainLoop(kFrameDt);
    StepTimes frames;
    for (auto _ : state) {
        frames.add(bench::collectedFrame());
    }
    frames.report(state, "frame");
    if (!bar->getParent()) town.stage->addChild(bar, ZLayer::kEditBar);
    bar->release();
    endTown();
}
BENCHMARK(BM_TownFrameHiddenCandyUI)->ArgName("hidden")->Arg(kNoCandyUI)->Arg(kHiddenEditBar)->Arg(kHiddenEditBarAndGauge)->Iterations(600)->Unit(benchmark::kMicrosecond);

// --- opening the candy screen --------------------------------------------------------------------------------

// The screen opened from the edit bar of an idle level 3 factory whose list holds the six products, then
// closed and its closing frames run, uncounted; false when it did not open.
bool openAndCloseCandyScreen(const BuildingsTown& town, Clock::duration& took) {
    CandyFactoryDataManager::instance()->setCurMapObject(town.factories.front());
    const Clock::time_point start = Clock::now();
    {
        bench::Collected collected;
        town.stage->openCandyFactoryUI();
    }
    took = Clock::now() - start;
    CandyFactoryUI* screen = town.stage->getCandyFactoryUI();
    if (!screen || !screen->isOpen()) return false;
    screen->close();
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < kFramesPerSecond && screen->isOpen(); ++frame) director->mainLoop(kFrameDt);
    director->mainLoop(kFrameDt);
    return true;
}

// The manual time is the opening's. Each round a new town whose stage reads the screen's layout at the opening.
void BM_OpenCandyScreenFirstTime(benchmark::State& state) {
    StepTimes opening;
    bool opened = true;
    std::size_t products = 0;
    for (auto _ : state) {
        BuildingsTown town = buildingsTown(kBuildingsTown);
        Clock::duration took{};
        opened = openAndCloseCandyScreen(town, took) && opened;
        opening.add(took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        products = CandyFactoryDataManager::instance()->getProductInfos(town.factories.front()->getClientActionId()).size();
        endTown();
    }
    if (!opened) state.SkipWithError("the candy screen did not open");
    state.counters["products"] = static_cast<double>(products);
    opening.report(state, "open");
}
BENCHMARK(BM_OpenCandyScreenFirstTime)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The stage's kept screen opened again.
void BM_OpenCandyScreenAgain(benchmark::State& state) {
    BuildingsTown town = buildingsTown(kBuildingsTown);
    Clock::duration took{};
    bool opened = openAndCloseCandyScreen(town, took);
    StepTimes opening;
    for (auto _ : state) {
        opened = openAndCloseCandyScreen(town, took) && opened;
        opening.add(took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    if (!opened) state.SkipWithError("the candy screen did not open");
    opening.report(state, "open");
    endTown();
}
BENCHMARK(BM_OpenCandyScreenAgain)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- the toy factories' town --------------------------------------------------------------------------------

constexpr int kToyFactoryObject = 2001;  // the content's "factory_wood", four toy-ball slots
constexpr int kToyFactories = 20;
constexpr int kToyFactoryIdBase = 920000;
constexpr int kSlotToyIdBase = 930000;
constexpr int kBear = 11;  // made from toy ball 501

// The toys town as it is; with 20 of its fountains toy factories, their 1-second steps and bubbles
// stopped; and those factories counting down, every bubble made and the last one shown.
enum ToyFactoryTown { kNoToyFactories, kToyFactoriesStill, kToyFactoriesMaking };

// Four bears being made, each ending in an hour or more, so that nothing finishes during the run.
Json::Value makingSlots(int64_t factoryId, int factory) {
    Json::Value list(Json::arrayValue);
    for (int slot = 0; slot < ToyFactory::kSlots; ++slot) {
        Json::Value entry(Json::objectValue);
        entry["slot_id"] = slot;
        entry["map_object_client_action_id"] = static_cast<Json::Int64>(factoryId);
        entry["client_action_id"] = kSlotToyIdBase + factory * ToyFactory::kSlots + slot;
        entry["reg_time"] = static_cast<Json::Int64>(kServerStart - 60);
        entry["start_time"] = static_cast<Json::Int64>(kServerStart - 60);
        entry["end_time"] = static_cast<Json::Int64>(kServerStart + 3600 + 600 * slot);
        entry["status"] = "REGISTERED";
        entry["toy_id"] = kBear;
        list.append(entry);
    }
    return list;
}

// Every third object of the toys town is a fountain (i % 3 == 2); every eighth of those, 20 in all, spread
// over its rows.
std::vector<ToyFactory*> placeToyFactories(TownMapLayer* layer) {
    std::vector<ToyFactory*> factories;
    const std::vector<MapObject*> objects = layer->getMapObjects();
    for (MapObject* object : objects) {
        const int i = static_cast<int>(object->getClientActionId() - 900000);
        if (i < 0 || i >= bench::kTownObjects || i % 24 != 2 || static_cast<int>(factories.size()) == kToyFactories)
            continue;
        const int64_t id = kToyFactoryIdBase + static_cast<int64_t>(factories.size());
        Json::Value record = bench::openedRecord(id, kServerStart);
        record["map_toy_list"] = makingSlots(id, static_cast<int>(factories.size()));
        auto* factory = dynamic_cast<ToyFactory*>(bench::replaceObject(layer, object, kToyFactoryObject, record));
        if (!factory) continue;
        // All four slots usable, whatever the level's balance gives.
        factory->setSlotCount(ToyFactory::kSlots);
        factories.push_back(factory);
    }
    return factories;
}

struct ToyFactoriesTown {
    StageTown* stage = nullptr;
    std::vector<ToyFactory*> factories;
    std::shared_ptr<int> seconds = std::make_shared<int>(0);
};

ToyFactoriesTown toyFactoriesTown(ToyFactoryTown kind) {
    engine::TimeSource::getInstance()->setTestMode(kServerStart * 1000000, 0);
    ToyFactoriesTown town;
    town.stage = bench::fullTown();
    EnvMgr::instance()->setLoginId(1001);
    EnvMgr::instance()->setUserId(1001);
    InventoryMgr::instance()->setLevel(15);
    if (kind != kNoToyFactories) town.factories = placeToyFactories(town.stage->getTownMapLayer());
    for (ToyFactory* factory : town.factories) {
        if (kind == kToyFactoriesStill) {
            factory->unschedule(schedule_selector(Building::update));
            continue;
        }
        factory->showToyPicture();
        factory->hideToyPicture();
    }
    if (kind == kToyFactoriesMaking && !town.factories.empty()) town.factories.back()->showToyPicture();
    engine::Node* probe = engine::Node::create();
    town.stage->addChild(probe);
    probe->schedule([seconds = town.seconds](float) { ++*seconds; }, 1.f, "second");
    engine::Director::getInstance()->mainLoop(kFrameDt);
    return town;
}

// The factories' slots still making, their slot bubbles made and the one shown, read by the counters.
void reportToyFactories(benchmark::State& state, const ToyFactoriesTown& town) {
    int making = 0;
    int pictures = 0;
    int shown = 0;
    for (ToyFactory* factory : town.factories) making += factory->getMakingCount();
    for (engine::Node* child : town.stage->getChildren()) {
        if (!dynamic_cast<ToyFactoryToyPicture*>(child)) continue;
        ++pictures;
        shown += child->isVisible() ? 1 : 0;
    }
    state.counters["objects"] = static_cast<double>(town.stage->getTownMapLayer()->getMapObjects().size());
    state.counters["factories"] = static_cast<double>(town.factories.size());
    state.counters["making"] = making;
    state.counters["bubbles"] = pictures;
    state.counters["bubbles_shown"] = shown;
}

// 600 frames, ten of them with the 1-second steps.
void BM_TownFrameWithToyFactories(benchmark::State& state) {
    ToyFactoriesTown town = toyFactoriesTown(static_cast<ToyFactoryTown>(state.range(0)));
    measureFrames(state, town.seconds);
    reportToyFactories(state, town);
    engine::resetEngine();
}
BENCHMARK(BM_TownFrameWithToyFactories)->ArgName("town")->DenseRange(kNoToyFactories, kToyFactoriesMaking)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_TownSecondFrameWithToyFactories(benchmark::State& state) {
    ToyFactoriesTown town = toyFactoriesTown(static_cast<ToyFactoryTown>(state.range(0)));
    measureSecondFrames(state, town.seconds);
    reportToyFactories(state, town);
    engine::resetEngine();
}
BENCHMARK(BM_TownSecondFrameWithToyFactories)->ArgName("town")->DenseRange(kNoToyFactories, kToyFactoriesMaking)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
