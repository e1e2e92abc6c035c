// The town's frame budget: one frame of a town of 500 map objects while the camera glides and one
// object glows, without vehicles, with the stage's train running its route, with the train and a car on
// each of the four roads, and without vehicles under both HUDs (energy counting down, the event box open
// with four entries, the ticker showing, the shine timers armed); a frame of the still town with its
// HUDs, alone and with a 30-coin burst and ten output icons in flight; one drag step of a 2 x 2 object in
// move mode over that town (its overlap test and the edit bar's relay); one drag step of a road through a
// run of linked roads (unlinking from two neighbours, linking with two others, each redrawn); and placing
// one object of the home answer (its layout read and its record).
// The walkers' path finder on the full town grid (from the map and that town) between far tiles, from a
// blocked start, to an unreachable target and along a serpentine corridor, beside boost's A* over the same
// cells; and rebuilding that town's walking terrain.
// Instructions per step: scripts/bench-instructions town.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "FullTown.h"
#include "PlayerAtHome.h"
#include "StepTimes.h"
#include "Building/Building.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Hud/HudEventIcon.h"
#include "Hud/HudGlobalMessage.h"
#include "Hud/IconGetEffect.h"
#include "Hud/OutputIcon.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/MapObject.h"
#include "Town/MapObjectLoader.h"
#include "Town/PathFinder.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/Toy.h"
#include "TownObject/Road.h"
#include "TownObject/Vehicle.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/TimeSource.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchInput.h"

namespace {

using bench::fullTown;
using bench::kFountain;
constexpr int kStoneRoad = 3201;
constexpr float kFlickStep = 24.f;
constexpr int kFlickMoves = 4;
// Energy stays below this for the whole run: one point comes every five minutes.
constexpr int kMaxEnergy = 30;
// The ticker shows each message for 5 s with 5 s between: a run of 600 frames sees two.
constexpr int kTickerMessages = 4;
constexpr int kToys[] = {11, 12};  // the content's two toys

void touch(engine::EventTouch::EventCode code, const engine::Vec2& at) {
    engine::TouchInput::getInstance()->touchesInPoints(code, {{0, at}});
}

// A quick drag across the right half of the screen; the map glides on.
void flick(float direction) {
    const engine::Vec2 start(450.f, 200.f);
    touch(engine::EventTouch::EventCode::BEGAN, start);
    engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    for (int move = 1; move <= kFlickMoves; ++move) {
        touch(engine::EventTouch::EventCode::MOVED, start + engine::Vec2(direction * kFlickStep * move, 0.f));
        engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    }
    touch(engine::EventTouch::EventCode::ENDED, start + engine::Vec2(direction * kFlickStep * kFlickMoves, 0.f));
}

// What runs on the map beside the objects: nothing, the train the stage adds, or that train and one car
// on each of the four roads.
enum Vehicles { kNoVehicles = 0, kTheTrain = 1, kTrainAndFourCars = 5 };

void addVehicles(StageTown* stage, int vehicles) {
    if (vehicles == kNoVehicles) return;
    stage->addMoveingObjects();
    if (vehicles != kTrainAndFourCars) return;
    for (const char* road : {"BottonRight", "BottonLeft", "TopLeft", "TopRight"}) {
        stage->addMoveObject("car", "map_bg_car_01.ccbi", "Car", road);
    }
}

// An event running on this device from an hour ago until `end`.
Json::Value runningEvent(int id, const char* type, int64_t end, int rankingFactor) {
    Json::Value event(Json::objectValue);
    event["event_id"] = id;
    event["event_type"] = type;
    event["device_type"].append("android");
    event["start_time"] = static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime() - 3600);
    event["end_time"] = static_cast<Json::Int64>(end);
    Json::Value condition(Json::objectValue);
    if (rankingFactor > 0) condition["ranking_factor"] = rankingFactor;
    event["event_detail"].append(Json::Value(Json::objectValue))["condition"] = condition;
    return event;
}

// The HUD's four kinds of event: an invitation, a settlement, an ended settlement whose ranking runs on,
// and a toy set.
void runFourHudEvents() {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    const int64_t tomorrow = now + 86400;
    Json::Value doc(Json::objectValue);
    Json::Value& sections = doc["eventinfo"];
    sections["FRIEND_INVITE"].append(runningEvent(2, "FRIEND_INVITE", tomorrow, 0));
    sections["TOY_PLACED"].append(runningEvent(3, "TOY_PLACED", tomorrow, 0));
    sections["TOY_PLACED"].append(runningEvent(4, "TOY_PLACED", now - 10, 1));
    sections["TOY_SET"].append(runningEvent(5, "TOY_SET", tomorrow, 0));
    EventMgr::instance()->initInfo(doc);
}

// The event box of the bottom HUD's first event slot.
HudEventIcon* eventBoxIcon(StageTown* stage) {
    StageTownHud* hud = stage->getHud();
    auto* icon = hud ? dynamic_cast<HudEventIcon*>(hud->getHeldMember("ccb_event_1")) : nullptr;
    return icon && icon->getIconType() == HudEventIcon::EVENT_BOX ? icon : nullptr;
}

// More messages than a run shows; the queue outlives the engine of the benchmark before.
void queueGlobalMessages() {
    EnvMgr::instance()->setPushGlobalMessage(true);
    HudGlobalMessage::clearMsg();
    for (int i = 0; i < kTickerMessages; ++i) {
        HudGlobalMessage::insertMsg(2000 + i, "player" + std::to_string(i), kToys[i % 2]);
    }
}

// The town as the player sees it over the map: both HUDs as the stage's UI set-up builds them, the
// energy below its maximum so that it counts down every frame, the event box open with four entries, the
// ticker showing a message, and both HUDs' shine timers armed.
void addHuds(StageTown* stage) {
    InventoryMgr* inventory = InventoryMgr::instance();
    inventory->setMaxEnergy(kMaxEnergy);
    inventory->setCurrency(CURRENCY_ENERGY, kMaxEnergy / 2, 0);
    inventory->setEnergyChargingTime(0);
    runFourHudEvents();
    stage->initUI();
    if (HudEventIcon* icon = eventBoxIcon(stage)) icon->showBox();
    queueGlobalMessages();
    if (StageTownHud* hud = stage->getHud()) hud->showGlobalMessage();
}

bool eventBoxOpen(StageTown* stage) {
    HudEventIcon* icon = eventBoxIcon(stage);
    return icon && icon->isShowBox();
}

bool tickerShown(StageTown* stage) {
    StageTownHud* hud = stage->getHud();
    engine::Node* ticker = hud ? hud->getHeldMember("lyr_global_message") : nullptr;
    return ticker && ticker->isVisible();
}

// A touch closes an open event box: it closes before the flick and opens again after it.
void flickPastTheEventBox(StageTown* stage, float direction) {
    HudEventIcon* icon = eventBoxIcon(stage);
    const bool open = icon && icon->isShowBox();
    if (open) icon->hideBox();
    flick(direction);
    if (open) icon->showBox();
}

bool energyCountsDown(StageTown* stage) {
    StageTownMoneyHud* hud = stage->getMoneyHud();
    return hud && hud->isScheduled(schedule_selector(StageTownMoneyHud::updateEnergy));
}

void BM_TownFrameGlidingWithOneGlow(benchmark::State& state) {
    StageTown* stage = fullTown();
    // The clocks move with the frames: a flick's glide takes its speed from the time between its moves,
    // which a slow run (under callgrind's cache simulation) would otherwise stretch until nothing glides.
    engine::TimeSource::getInstance()->setFrameMode();
    TownMapLayer* layer = stage->getTownMapLayer();
    addVehicles(stage, static_cast<int>(state.range(0)));
    const bool huds = state.range(1) != 0;
    if (huds) addHuds(stage);
    layer->getMapObjects().front()->startBling();
    float direction = -1.f;
    flickPastTheEventBox(stage, direction);
    long glidingFrames = 0;
    long eventBoxFrames = 0;
    for (auto _ : state) {
        const engine::Vec2 before = layer->getMapPosition();
        eventBoxFrames += eventBoxOpen(stage);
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
        flickPastTheEventBox(stage, direction);
        state.ResumeTiming();
    }
    state.counters["gliding_share"] = static_cast<double>(glidingFrames) / static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(layer->getMapObjects().size());
    const std::vector<engine::Node*>& onMap = layer->getMapNode()->getChildren();
    state.counters["vehicles"] = static_cast<double>(std::count_if(onMap.begin(), onMap.end(), [](engine::Node* child) { return dynamic_cast<Vehicle*>(child) != nullptr; }));
    state.counters["energy_counting"] = energyCountsDown(stage);
    state.counters["event_box_share"] = static_cast<double>(eventBoxFrames) / static_cast<double>(state.iterations());
    state.counters["ticker_shown"] = tickerShown(stage);
    engine::resetEngine();
}
// The town with its HUDs is measured as a ratio to the bare town without vehicles.
BENCHMARK(BM_TownFrameGlidingWithOneGlow)
    ->ArgNames({"vehicles", "huds"})
    ->Args({kNoVehicles, 0})
    ->Args({kTheTrain, 0})
    ->Args({kTrainAndFourCars, 0})
    ->Args({kNoVehicles, 1})
    ->Iterations(600);

// --- the town as it is played -----------------------------------------------------------------------------

constexpr int kWalkingToys = 100;
// The toys come out one after another, a toy every few frames, so that they do not all choose their steps
// in the same frames.
constexpr int kFramesBetweenToys = 4;

int toysOnMap(TownMapLayer* layer) {
    const std::vector<engine::Node*>& onMap = layer->getMapNode()->getChildren();
    return static_cast<int>(std::count_if(onMap.begin(), onMap.end(), [](engine::Node* child) { return dynamic_cast<Toy*>(child) != nullptr; }));
}

int openedObjects(TownMapLayer* layer) {
    const std::vector<MapObject*> objects = layer->getMapObjects();
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](MapObject* object) {
        auto* building = dynamic_cast<Building*>(object);
        return building && building->isOpened();
    }));
}

// The full town with 100 toys walking from the toy start object under both HUDs, its objects opened or
// under their scaffolds; the toys come out one by one and the first second after the last one is run
// before the count. The worst frame is kept beside the mean.
StageTown* townAsPlayed(bench::TownRecords records) {
    StageTown* stage = fullTown(records);
    TownMapLayer* layer = stage->getTownMapLayer();
    bench::placeToyStart(layer);
    layer->makeTerrain();
    addHuds(stage);
    bench::walkToys(kWalkingToys, kFramesBetweenToys);
    for (int frame = 0; frame < 60; ++frame) engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    return stage;
}

void BM_TownFrameAsPlayed(benchmark::State& state, bench::TownRecords records) {
    StageTown* stage = townAsPlayed(records);
    TownMapLayer* layer = stage->getTownMapLayer();
    bench::StepTimes frames;
    for (auto _ : state) frames.add(bench::collectedFrame());
    frames.report(state, "frame");
    state.counters["objects"] = static_cast<double>(layer->getMapObjects().size());
    state.counters["opened"] = openedObjects(layer);
    state.counters["toys_on_map"] = toysOnMap(layer);
    state.counters["event_box_open"] = eventBoxOpen(stage);
    state.counters["energy_counting"] = energyCountsDown(stage);
    engine::resetEngine();
}
BENCHMARK_CAPTURE(BM_TownFrameAsPlayed, scaffolds, bench::TownRecords::kScaffolds)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TownFrameAsPlayed, opened, bench::TownRecords::kOpened)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The building whose place is nearest the middle of the screen, and a point of it that a finger going down
// there selects (the finger is then lifted off the map by a cancel).
std::pair<Building*, engine::Vec2> buildingInTheMiddle(TownMapLayer* layer) {
    const engine::Vec2 middle(284.f, 160.f);
    const auto worldPlace = [](const Building* b) { return b->getParent()->convertToWorldSpace(b->getPosition()); };
    Building* nearest = nullptr;
    for (MapObject* object : layer->getMapObjects()) {
        auto* building = dynamic_cast<Building*>(object);
        if (building && (!nearest || worldPlace(building).distance(middle) < worldPlace(nearest).distance(middle)))
            nearest = building;
    }
    if (!nearest) return {nullptr, middle};
    for (float up = 0.f; up < 60.f; up += 4.f) {
        const engine::Vec2 point = worldPlace(nearest) + engine::Vec2(0.f, up);
        touch(engine::EventTouch::EventCode::BEGAN, point);
        engine::Director::getInstance()->mainLoop(bench::kFrameDt);
        const bool selected = static_cast<const MapObject*>(nearest)->isSelected();
        touch(engine::EventTouch::EventCode::CANCELLED, point);
        engine::Director::getInstance()->mainLoop(bench::kFrameDt);
        if (selected) return {nearest, point};
    }
    return {nullptr, middle};
}

// The town as played with a finger tapping a building in the middle of the screen: down before one frame,
// up before the next, again and again (the first tap takes the building into move mode, the next puts it
// back). Each frame counts with the touch handled before it, as the host counts a frame.
void BM_TownFrameWithATapOnABuilding(benchmark::State& state) {
    StageTown* stage = townAsPlayed(bench::TownRecords::kOpened);
    const auto [building, point] = buildingInTheMiddle(stage->getTownMapLayer());
    if (!building) {
        state.SkipWithError("no building in the middle of the screen takes a tap");
        engine::resetEngine();
        return;
    }
    bool down = true;
    bench::StepTimes frames;
    for (auto _ : state) {
        const bench::StepTimes::Clock::time_point start = bench::StepTimes::Clock::now();
        {
            bench::Collected collected;
            touch(down ? engine::EventTouch::EventCode::BEGAN : engine::EventTouch::EventCode::ENDED, point);
            engine::Director::getInstance()->mainLoop(bench::kFrameDt);
        }
        frames.add(bench::StepTimes::Clock::now() - start);
        down = !down;
    }
    frames.report(state, "frame");
    state.counters["in_move_mode"] = building->inMovable() ? 1 : 0;
    engine::resetEngine();
}
BENCHMARK(BM_TownFrameWithATapOnABuilding)->Iterations(600)->Unit(benchmark::kMicrosecond);

// --- reward fly-ins ------------------------------------------------------------------------------------------

// A gain of 999 coins or more bursts into all 30 coin icons.
constexpr int kBurstCoins = 1000;
constexpr int kOutputIconFlights = 10;

// The fly-ins on the stage: coin bursts and output icons.
int flyInsOn(StageTown* stage) {
    const std::vector<engine::Node*>& children = stage->getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](engine::Node* child) {
        return dynamic_cast<IconGetEffect*>(child) != nullptr || dynamic_cast<OutputIcon*>(child) != nullptr;
    }));
}

// A coin reward's burst and ten output icons, experience and gems taking turns, from the middle of the screen.
void startFlyIns(StageTown* stage) {
    const engine::Vec2 from(284.f, 160.f);
    stage->showEffect(from, "CURRENCY", CURRENCY_COIN, kBurstCoins, false, 0.f);
    for (int i = 0; i < kOutputIconFlights; ++i) {
        if (i % 2 == 0) {
            stage->showExpEffect(from, 1, 0.f);
        } else {
            stage->showGemEffect(from, 1, 0.f, true);
        }
    }
}

// The still town with its HUDs, and with the fly-ins: every frame from their call until the last icon has
// landed and gone, then the next round starts off the clock.
void BM_StillTownFrameWithHuds(benchmark::State& state) {
    const bool flyIns = state.range(0) != 0;
    StageTown* stage = fullTown();
    addHuds(stage);
    // The screens a home leaves for the frames after it are the home's, not the still town's.
    stage->finishHiddenScreens();
    engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    if (flyIns) startFlyIns(stage);
    const int flights = flyInsOn(stage);
    long rounds = 1;
    for (auto _ : state) {
        {
            bench::Collected collected;
            engine::Director::getInstance()->mainLoop(bench::kFrameDt);
        }
        if (!flyIns || flyInsOn(stage) > 0) continue;
        state.PauseTiming();
        startFlyIns(stage);
        ++rounds;
        state.ResumeTiming();
    }
    state.counters["flights"] = flights;
    state.counters["frames_per_round"] = static_cast<double>(state.iterations()) / static_cast<double>(rounds);
    engine::resetEngine();
}
BENCHMARK(BM_StillTownFrameWithHuds)->ArgName("fly_ins")->Arg(0)->Arg(1)->Iterations(600);

engine::Touch* touchAt(const engine::Vec2& location) {
    engine::Touch* finger = engine::Touch::create();
    finger->setTouchInfo(0, location, location);
    return finger;
}

// The object taken by a finger at `grab`, then each step moves the finger to the other of two points.
void dragBetween(benchmark::State& state, MapObject* object, const engine::Vec2& grab, const std::array<engine::Vec2, 2>& steps) {
    engine::Touch* finger = touchAt(grab);
    finger->retain();
    object->quonTouchBegan(finger);
    std::size_t next = 0;
    for (auto _ : state) {
        finger->setTouchInfo(0, steps[next], steps[next]);
        next = 1 - next;
        bench::Collected collected;
        benchmark::DoNotOptimize(object->quonTouchMoved(finger));
    }
    state.SetItemsProcessed(state.iterations());
    finger->release();
}

void BM_DragStepOf2x2OverTheTown(benchmark::State& state) {
    StageTown* stage = fullTown();
    TownMapLayer* layer = stage->getTownMapLayer();
    MapObject* fountain = layer->addMapObject(DataMgr::instance()->getTbObject(kFountain), 1);
    fountain->setTilePos(10, 30);
    fountain->setMovable();
    const engine::Vec2 grab = layer->convertMapPosToLayerPos(fountain->getPosition());
    // Two tiles apart, so that every step lands on another tile.
    dragBetween(state, fountain, grab, {grab + engine::Vec2(60.f, 0.f), grab + engine::Vec2(60.f, 30.f)});
    engine::resetEngine();
}
BENCHMARK(BM_DragStepOf2x2OverTheTown)->Iterations(2000);

// A column of stone roads (each row's tile shares an edge with the next row's) with two gaps two rows
// apart, right of the 500 objects; the dragged road fills one gap, then the other.
constexpr int kRunColumn = 27;
constexpr int kRunFirstRow = 30;
constexpr int kRunRows = 17;
constexpr int kGapRows[] = {kRunFirstRow + 6, kRunFirstRow + 8};

int linksOf(Road* road, const std::vector<Road*>& run) {
    return static_cast<int>(std::count_if(run.begin(), run.end(), [road](Road* piece) { return road->getLinkedRoad(piece).first == piece; }));
}

void BM_DragStepOfRoadThroughLinkedRoads(benchmark::State& state) {
    StageTown* stage = fullTown();
    TownMapLayer* layer = stage->getTownMapLayer();
    TbObject* stone = DataMgr::instance()->getTbObject(kStoneRoad);
    std::vector<Road*> run;
    for (int row = kRunFirstRow; row < kRunFirstRow + kRunRows; ++row) {
        if (row == kGapRows[0] || row == kGapRows[1]) continue;
        auto* piece = dynamic_cast<Road*>(layer->addMapObject(stone, 1));
        if (!piece) continue;
        piece->setTilePos(kRunColumn, row);
        run.push_back(piece);
    }
    auto* road = dynamic_cast<Road*>(layer->addMapObject(stone, 1));
    if (!road) {
        state.SkipWithError("no stone road");
        engine::resetEngine();
        return;
    }
    // Where a finger stands over the road on each gap; it takes the road up two columns right of the run.
    std::array<engine::Vec2, 2> steps;
    int validGaps = 0;
    for (int gap = 0; gap < 2; ++gap) {
        road->setTilePos(kRunColumn, kGapRows[gap]);
        steps[gap] = layer->getMapNode()->convertToWorldSpace(road->getPosition());
        validGaps += !road->isInvalidPos();
    }
    road->setTilePos(kRunColumn + 2, kGapRows[0]);
    road->setMovable();
    dragBetween(state, road, layer->getObjectPosOnLayer(road), steps);
    state.counters["gap_row"] = road->getTilePos().y;
    state.counters["valid_gaps"] = validGaps;
    state.counters["links"] = linksOf(road, run);
    engine::resetEngine();
}
BENCHMARK(BM_DragStepOfRoadThroughLinkedRoads)->Iterations(2000);

void BM_PlaceOneHomeObject(benchmark::State& state) {
    engine::Scene* scene = bench::startEngine();
    bench::loadGameRecords();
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

// --- walking routes --------------------------------------------------------------------------------------

using Tile = std::pair<int, int>;
using Tiles = std::vector<Tile>;

enum RouteCase { kFarTiles, kBlockedStart, kUnreachableTarget, kSerpentine };

struct RouteTask {
    Tile from;
    Tile to;
};

// The far corners of the town's open ground; (0, 0) lies under the map's "toy" border.
constexpr Tile kNearCorner{3, 5};
constexpr Tile kFarCorner{28, 90};
constexpr Tile kUnderTheBorder{0, 0};

Tile southEast(Tile t) { return {t.second % 2 ? t.first + 1 : t.first, t.second + 1}; }
Tile southWest(Tile t) { return {t.second % 2 ? t.first : t.first - 1, t.second + 1}; }

// The neighbours of a tile through its four edges.
Tiles edgeNeighbours(Tile t) {
    const int east = t.second % 2 ? t.first + 1 : t.first;
    return {{east, t.second - 1}, {east - 1, t.second - 1}, {east, t.second + 1}, {east - 1, t.second + 1}};
}

// Zigzag runs of 24 tiles down the whole map; every other tile blocked, so the way through is unique.
RouteTask serpentineGrid(PathFinder* finder, int columns, int rows) {
    finder->initialize(columns, rows);
    Tiles corridor{{2, 1}};
    for (int run = 0; corridor.back().second + 1 < rows - 1; ++run) {
        for (int step = 0; step < 24 && corridor.back().second + 1 < rows - 1; ++step) {
            corridor.push_back(run % 2 ? southWest(corridor.back()) : southEast(corridor.back()));
        }
    }
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const bool open = std::find(corridor.begin(), corridor.end(), Tile{column, row}) != corridor.end();
            finder->setTerrain(column, row, open);
        }
    }
    return {corridor.front(), corridor.back()};
}

// The full town's terrain, as the map layer makes it, set up for one case.
RouteTask routeTask(RouteCase which) {
    PathFinder* finder = PathFinder::instance();
    TownMapLayer* layer = fullTown()->getTownMapLayer();
    const int columns = static_cast<int>(layer->getMapColumns());
    const int rows = static_cast<int>(layer->getMapRows());
    layer->makeTerrain();
    switch (which) {
        case kFarTiles: return {kNearCorner, kFarCorner};
        case kBlockedStart: return {kUnderTheBorder, kFarCorner};
        case kUnreachableTarget:
            // Open ground walled in on its four sides: every reachable cell is searched first.
            for (const Tile& wall : edgeNeighbours(kFarCorner)) finder->setTerrain(wall.first, wall.second, false);
            return {kNearCorner, kFarCorner};
        case kSerpentine: return serpentineGrid(finder, columns, rows);
    }
    return {};
}

Tile centreCell(Tile t) {
    int x = 0;
    int y = 0;
    PathFinder::convertFromTilePos(t.first, t.second, x, y);
    return {x + 2, y + 2};
}

int stepCost(Tile a, Tile b) { return a.first != b.first && a.second != b.second ? 14 : 10; }

// The tiles whose centres a route of cells passes, the start left out.
Tiles tilesOf(const std::vector<Tile>& cells) {
    Tiles tiles;
    for (const Tile& c : cells) {
        if (c.first % 2 == 0 && c.second % 2 == 0) tiles.emplace_back((c.first - 2) / 4, (c.second - 2) / 2);
    }
    return tiles;
}

std::vector<Tile> lastRouteCells() {
    const std::vector<int>& flat = PathFinder::instance()->getPathCells();
    std::vector<Tile> cells;
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) cells.emplace_back(flat[i], flat[i + 1]);
    return cells;
}

int routeCost(Tile start, const std::vector<Tile>& cells) {
    int cost = 0;
    for (const Tile& c : cells) {
        cost += stepCost(start, c);
        start = c;
    }
    return cost;
}

// The same cells as a boost graph: a move into a walkable cell, eight neighbours, no corner cutting.
using CellGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, int>>;

struct CellGrid {
    int width = 0;
    int height = 0;
    std::size_t vertex(Tile c) const { return static_cast<std::size_t>(c.second) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c.first); }
    Tile cell(std::size_t v) const { return {static_cast<int>(v % static_cast<std::size_t>(width)), static_cast<int>(v / static_cast<std::size_t>(width))}; }
};

CellGraph cellGraph(const CellGrid& grid) {
    const PathFinder* finder = PathFinder::instance();
    CellGraph graph(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height));
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || finder->isBlocked(x + dx, y + dy)) continue;
                    if (dx != 0 && dy != 0 && (finder->isBlocked(x + dx, y) || finder->isBlocked(x, y + dy))) continue;
                    boost::add_edge(grid.vertex({x, y}), grid.vertex({x + dx, y + dy}), stepCost({0, 0}, {dx, dy}), graph);
                }
            }
        }
    }
    return graph;
}

struct GoalReached {};

struct StopAtGoal : boost::default_astar_visitor {
    std::size_t goal;
    explicit StopAtGoal(std::size_t g) : goal(g) {}
    void examine_vertex(std::size_t v, const CellGraph&) const {
        if (v == goal) throw GoalReached{};
    }
};

// Octile distance: never more than the cost left, so boost's route is a cheapest one.
struct Octile : boost::astar_heuristic<CellGraph, int> {
    CellGrid grid;
    Tile goal;
    Octile(CellGrid g, Tile t) : grid(g), goal(t) {}
    int operator()(std::size_t v) const {
        const Tile c = grid.cell(v);
        const int dx = std::abs(c.first - goal.first);
        const int dy = std::abs(c.second - goal.second);
        return 10 * std::max(dx, dy) + 4 * std::min(dx, dy);
    }
};

// The cells of boost's route from the first step to the goal; empty when there is none.
std::vector<Tile> boostRoute(const CellGraph& graph, const CellGrid& grid, Tile from, Tile to, int& cost) {
    const std::size_t count = boost::num_vertices(graph);
    std::vector<std::size_t> parent(count);
    std::vector<int> distance(count);
    const std::size_t start = grid.vertex(from);
    const std::size_t goal = grid.vertex(to);
    cost = 0;
    try {
        boost::astar_search(graph, start, Octile(grid, to),
                            boost::predecessor_map(boost::make_iterator_property_map(parent.begin(), boost::get(boost::vertex_index, graph)))
                                .distance_map(boost::make_iterator_property_map(distance.begin(), boost::get(boost::vertex_index, graph)))
                                .visitor(StopAtGoal(goal)));
    } catch (const GoalReached&) {
        std::vector<Tile> cells;
        for (std::size_t v = goal; v != start; v = parent[v]) cells.push_back(grid.cell(v));
        std::reverse(cells.begin(), cells.end());
        cost = distance[goal];
        return cells;
    }
    return {};
}

void BM_PathFinderOnTheTownGrid(benchmark::State& state) {
    const RouteTask task = routeTask(static_cast<RouteCase>(state.range(0)));
    PathFinder* finder = PathFinder::instance();
    bool found = false;
    Tiles route;
    for (auto _ : state) {
        route.clear();
        bench::Collected collected;
        found = finder->findPath(task.from.first, task.from.second, task.to.first, task.to.second, route);
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["found"] = found;
    state.counters["route_tiles"] = static_cast<double>(route.size());
    state.counters["route_cost"] = found ? routeCost(centreCell(task.from), lastRouteCells()) : 0;
    state.counters["cells"] = static_cast<double>(finder->getWidthCells()) * finder->getHeightCells();
    engine::resetEngine();
}
BENCHMARK(BM_PathFinderOnTheTownGrid)->ArgName("case")->Arg(kFarTiles)->Arg(kBlockedStart)->Arg(kUnreachableTarget)->Arg(kSerpentine)->Iterations(200);

void BM_BoostAStarOnTheTownGrid(benchmark::State& state) {
    const RouteTask task = routeTask(static_cast<RouteCase>(state.range(0)));
    PathFinder* finder = PathFinder::instance();
    const CellGrid grid{finder->getWidthCells(), finder->getHeightCells()};
    const CellGraph graph = cellGraph(grid);
    const Tile from = centreCell(task.from);
    const Tile to = centreCell(task.to);
    int cost = 0;
    std::vector<Tile> cells;
    for (auto _ : state) {
        bench::Collected collected;
        cells = boostRoute(graph, grid, from, to, cost);
        benchmark::DoNotOptimize(cells.data());
    }
    // Against the path finder's own answer on the same terrain.
    Tiles ours;
    const bool found = finder->findPath(task.from.first, task.from.second, task.to.first, task.to.second, ours);
    state.counters["found"] = !cells.empty();
    state.counters["same_answer"] = found == !cells.empty();
    state.counters["same_tiles"] = found && ours == tilesOf(cells);
    state.counters["route_tiles"] = static_cast<double>(tilesOf(cells).size());
    state.counters["route_cost"] = cost;
    engine::resetEngine();
}
BENCHMARK(BM_BoostAStarOnTheTownGrid)->ArgName("case")->Arg(kFarTiles)->Arg(kBlockedStart)->Arg(kUnreachableTarget)->Arg(kSerpentine)->Iterations(200);

void BM_MakeTerrainOf500ObjectTown(benchmark::State& state) {
    TownMapLayer* layer = fullTown()->getTownMapLayer();
    for (auto _ : state) {
        bench::Collected collected;
        layer->makeTerrain();
    }
    state.counters["objects"] = static_cast<double>(layer->getMapObjects().size());
    engine::resetEngine();
}
BENCHMARK(BM_MakeTerrainOf500ObjectTown)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
