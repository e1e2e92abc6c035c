// The toy-holding buildings' costs, on a stepped clock. The toys benchmark's 500-object town with 100 of its
// fountains showcases of 9 toys, one a town hall whose 100 toys walk the map and 20 toy boxes of 10 toys: a
// frame with their 1-second steps running, the first showcase's edit bar up and ticking and the second's
// toy bubble shown, beside the same town with the buildings' steps off and nothing shown (wall time mean and
// worst of 600 frames; instructions: scripts/bench-instructions toybuildings Frame). A 9-toy showcase's coin
// count and gathering (Showcase::getAutogenCoin) beside the same arithmetic on plain values. The town hall
// screen's table (100 toys) and the toy box screen's (200 toys) reloaded and scrolled end to end, beside the
// engine's table view of plain cells of the same size and count: per cell filled again, the time and the
// skeleton and layout files read. ToyMgr::setSortToys over 1,000 toys beside std::sort of the same keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "FullTown.h"
#include "PlayerAtHome.h"
#include "StepTimes.h"
#include "TableSources.h"
#include "Building/Building.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Showcase/Showcase.h"
#include "Showcase/ShowcaseEditUI.h"
#include "Showcase/ShowcaseToyPicture.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxTable.h"
#include "ToyBox/ToyBoxUI.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallTable.h"
#include "TownHall/TownHallTableView.h"
#include "TownHall/TownHallUI.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/TimeSource.h"

namespace {

using bench::kFrameDt;
using bench::StepTimes;

constexpr int64_t kServerStart = 1700000000;  // the stepped clock's start, in server seconds
constexpr int kShowcaseObject = 1001;         // red, up to grade A
constexpr int kTownHallObject = 6001;
constexpr int kToyBoxObject = 7001;
constexpr int kShowcases = 100;
constexpr int kShowcaseToys = 9;
constexpr int kHallToys = 100;
constexpr int kToyBoxes = 20;
constexpr int kBoxToys = 10;
constexpr int kListedBoxToys = 200;
constexpr int kBuildingIdBase = 940000;
constexpr int kToyIdBase = 950000;
constexpr int kRedA = 11;  // the showcase takes the content's red toys of grade A and below
constexpr int kRedB = 24;
constexpr int kFramesPerSecond = 60;
constexpr int kSortedToys = 1000;

struct ToyBuildingsTown {
    StageTown* stage = nullptr;
    std::vector<Showcase*> showcases;
    TownHall* hall = nullptr;
    std::vector<ToyBox*> boxes;
};

// A toy of the registry earning from the clock's start, held by no building yet.
Toy* newToy(int toyId, int level) {
    static int next = 0;
    const int n = next++;
    return ToyMgr::instance()->addToy(kToyIdBase + n, toyId, kServerStart - 1000 + n, level, -1, 0, 0, 0, 0, 0, kServerStart);
}

void fill(ToyBuilding* building, int slots, int toys, const std::vector<int>& kinds) {
    building->setSlotCount(slots);
    for (int i = 0; i < toys; ++i) building->addToy(newToy(kinds[static_cast<std::size_t>(i) % kinds.size()], 1 + i % 10), false);
}

MapObject* openedBuilding(TownMapLayer* layer, MapObject* old, int objectId, int64_t id) {
    return bench::replaceObject(layer, old, objectId, bench::openedRecord(id, kServerStart));
}

// The fountains (every third object) become the showcases, the town hall and the toy boxes, spread over the
// town; the toy start object stands where the home has it.
void placeToyBuildings(ToyBuildingsTown& town) {
    TownMapLayer* layer = town.stage->getTownMapLayer();
    bench::placeToyStart(layer);
    const std::vector<MapObject*> objects = layer->getMapObjects();
    int fountain = 0;
    for (MapObject* object : objects) {
        const int i = static_cast<int>(object->getClientActionId() - 900000);
        if (i < 0 || i >= bench::kTownObjects || i % 3 != 2) continue;
        const int64_t id = kBuildingIdBase + fountain;
        if (fountain < kShowcases) {
            if (auto* showcase = dynamic_cast<Showcase*>(openedBuilding(layer, object, kShowcaseObject, id))) {
                fill(showcase, kShowcaseToys, kShowcaseToys, {kRedA, kRedB});
                town.showcases.push_back(showcase);
            }
        } else if (fountain == kShowcases) {
            if (auto* hall = dynamic_cast<TownHall*>(openedBuilding(layer, object, kTownHallObject, id))) {
                fill(hall, kHallToys, kHallToys, bench::contentToyKinds());
                town.hall = hall;
            }
        } else if (fountain <= kShowcases + kToyBoxes) {
            if (auto* box = dynamic_cast<ToyBox*>(openedBuilding(layer, object, kToyBoxObject, id))) {
                fill(box, kBoxToys, kBoxToys, bench::contentToyKinds());
                town.boxes.push_back(box);
            }
        }
        ++fountain;
    }
}

enum TownKind { kStepsOff, kStepsRunning };

ToyBuildingsTown toyBuildingsTown(TownKind kind) {
    engine::TimeSource::getInstance()->setTestMode(kServerStart * 1000000, 0);
    ToyBuildingsTown town;
    town.stage = bench::fullTown();
    bench::loadTexts();
    EnvMgr::instance()->setLoginId(1001);
    EnvMgr::instance()->setUserId(1001);
    InventoryMgr::instance()->setLevel(15);
    placeToyBuildings(town);
    town.stage->getTownMapLayer()->makeTerrain();
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(kFrameDt);
    if (kind == kStepsOff) {
        for (MapObject* object : town.stage->getTownMapLayer()->getMapObjects())
            if (dynamic_cast<ToyBuilding*>(object)) object->unschedule(schedule_selector(Building::update));
        // The same view as the bar's, so that both towns draw the same objects.
        if (!town.showcases.empty()) town.stage->centerMapPos(town.showcases.front(), engine::Vec2::ZERO, 0.f);
    } else if (town.showcases.size() >= 2) {
        town.stage->showMapObjectEditUI(town.showcases.front());
        town.showcases[1]->showToyPicture();
    }
    // The toys step out and the map settles on the bar's showcase.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) director->mainLoop(kFrameDt);
    return town;
}

void reportTown(benchmark::State& state, const ToyBuildingsTown& town) {
    int stepping = 0;
    int showcaseToys = 0;
    for (Showcase* showcase : town.showcases) {
        stepping += showcase->isScheduled(schedule_selector(Building::update)) ? 1 : 0;
        showcaseToys += static_cast<int>(showcase->getToys().size());
    }
    int boxToys = 0;
    for (ToyBox* box : town.boxes) boxToys += static_cast<int>(box->getToys().size());
    ShowcaseEditUI* bar = town.stage->getShowcaseEditUI();
    ShowcaseToyPicture* bubble = town.showcases.size() >= 2 ? town.showcases[1]->getToyPicture() : nullptr;
    state.counters["objects"] = static_cast<double>(town.stage->getTownMapLayer()->getMapObjects().size());
    state.counters["showcases"] = static_cast<double>(town.showcases.size());
    state.counters["showcases_stepping"] = stepping;
    state.counters["showcase_toys"] = showcaseToys;
    state.counters["hall_toys"] = town.hall ? static_cast<double>(town.hall->getToys().size()) : 0.0;
    state.counters["boxes"] = static_cast<double>(town.boxes.size());
    state.counters["box_toys"] = boxToys;
    state.counters["bar_ticking"] = bar && bar->isVisible() && bar->isScheduled(schedule_selector(MapObjectEditUI::update)) ? 1 : 0;
    state.counters["bubble_shown"] = bubble && bubble->isVisible() ? 1 : 0;
}

// 600 frames, ten of them with the 1-second steps.
void BM_TownFrameWithToyBuildings(benchmark::State& state) {
    ToyBuildingsTown town = toyBuildingsTown(static_cast<TownKind>(state.range(0)));
    StepTimes frames;
    for (auto _ : state) {
        frames.add(bench::collectedFrame());
    }
    frames.report(state, "frame");
    reportTown(state, town);
    engine::resetEngine();
}
BENCHMARK(BM_TownFrameWithToyBuildings)->ArgName("steps")->Arg(kStepsOff)->Arg(kStepsRunning)->Iterations(600)->Unit(benchmark::kMicrosecond);

// --- a showcase's coins ---------------------------------------------------------------------------------------

// The same sum on plain values: each toy's start and hourly rate, the stored coins and the cap.
struct PlainToy {
    int64_t start;
    float perHour;
};

int plainCoins(std::vector<PlainToy>& toys, int fixed, int capacity, int64_t time, bool gather) {
    int64_t total = fixed;
    for (PlainToy& toy : toys) {
        if (toy.start == 0) continue;
        const float coins = toy.perHour / 3600.f * static_cast<float>(time - toy.start);
        total += static_cast<int>(std::clamp<double>(coins, INT_MIN, INT_MAX));
        if (gather) toy.start = time;
    }
    if (total >= capacity) return capacity;
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

enum CoinCase { kShowcaseCount, kShowcaseGather, kPlainCount, kPlainGather };

// Operations per second; each one a second later than the last, so that a gathering has a second to count.
void BM_ShowcaseCoins(benchmark::State& state) {
    ToyBuildingsTown town = toyBuildingsTown(kStepsOff);
    if (town.showcases.empty()) {
        state.SkipWithError("no showcase");
        engine::resetEngine();
        return;
    }
    Showcase* showcase = town.showcases.front();
    std::vector<PlainToy> plain;
    for (Toy* toy : showcase->getToys()) plain.push_back({kServerStart, toy->calcAutogenCoinPerHour()});
    int capacity = 0;
    showcase->getCoinCapacity(capacity);
    const auto which = static_cast<CoinCase>(state.range(0));
    const bool gather = which == kShowcaseGather || which == kPlainGather;
    long time = kServerStart;
    long long coins = 0;
    for (auto _ : state) {
        ++time;
        bench::Collected collected;
        if (which == kShowcaseCount || which == kShowcaseGather) {
            coins += showcase->getAutogenCoin(time, gather);
        } else {
            coins += plainCoins(plain, showcase->getFixedAutogenCoin(), capacity, time, gather);
        }
        benchmark::DoNotOptimize(coins);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["toys"] = static_cast<double>(showcase->getToys().size());
    state.counters["mean_coins"] = static_cast<double>(coins) / static_cast<double>(state.iterations());
    engine::resetEngine();
}
BENCHMARK(BM_ShowcaseCoins)->ArgName("case")->DenseRange(kShowcaseCount, kPlainGather)->Unit(benchmark::kNanosecond);

// --- the screens' tables ----------------------------------------------------------------------------------------

enum TableCase { kTownHallTable, kTownHallPlain, kToyBoxTable, kToyBoxPlain };

// The view's list drawn again from its first cell (the game's tables rebuilt first), then dragged to its end
// by 20 points a frame.
void reloadAndScroll(engine::TableView* view, const std::function<void()>& reload) {
    reload();
    const engine::Vec2 end = view->minContainerOffset();
    const bool across = view->getDirection() == engine::ScrollView::Direction::HORIZONTAL;
    const float from = across ? 0.f : end.y;
    const float to = across ? end.x : 0.f;
    const float step = from < to ? 20.f : -20.f;
    for (float at = from; (step > 0.f) ? at < to : at > to; at += step)
        view->setContentOffset(across ? engine::Vec2(at, 0.f) : engine::Vec2(0.f, at), false);
    view->setContentOffset(across ? engine::Vec2(to, 0.f) : engine::Vec2(0.f, to), false);
}

struct ShownTable {
    engine::TableView* view = nullptr;
    engine::TableViewDataSource* source = nullptr;
    std::function<void()> reload;
};

// The screen opened as its edit bar opens it over the town, its opening run out.
ShownTable shownTable(const ToyBuildingsTown& town, bool townHall) {
    ShownTable shown;
    if (townHall && town.hall) {
        TownHallUI* screen = TownHallUI::createByCCB();
        if (!screen) return shown;
        town.stage->addChild(screen, ZLayer::kBuildingScreen, StageTag::kTownHall);
        TownHallUI::setTownHall(town.hall);
        screen->open();
        TownHallTable* table = screen->getTable();
        if (!table || !table->getTableView()) return shown;
        shown = {table->getTableView(), table, [table] { table->reload(); }};
    } else if (!townHall && !town.boxes.empty()) {
        ToyBox* box = town.boxes.front();
        fill(box, kListedBoxToys, kListedBoxToys - static_cast<int>(box->getToys().size()), bench::contentToyKinds());
        ToyBoxUI* screen = ToyBoxUI::createByCCB();
        if (!screen) return shown;
        town.stage->addChild(screen, ZLayer::kBuildingScreen, StageTag::kToyBox);
        ToyBoxUI::setToyBox(box);
        screen->open();
        ToyBoxTableLayer* table = screen->getTableLayer();
        if (!table || !table->getTableView()) return shown;
        shown = {table->getTableView(), table, [table] { table->reloadData(); }};
    }
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) director->mainLoop(kFrameDt);
    return shown;
}

// The manual time is the rounds' of reloadAndScroll. A first round makes the cells; the counted ones fill again.
void BM_ToyBuildingTableReloadAndScroll(benchmark::State& state) {
    const auto which = static_cast<TableCase>(state.range(0));
    const bool townHall = which == kTownHallTable || which == kTownHallPlain;
    const bool plainCells = which == kTownHallPlain || which == kToyBoxPlain;
    ToyBuildingsTown town = toyBuildingsTown(kStepsOff);
    ShownTable shown = shownTable(town, townHall);
    if (!shown.view) {
        state.SkipWithError("no table");
        TownHallUI::setTownHall(nullptr);
        ToyBoxUI::setToyBox(nullptr);
        engine::resetEngine();
        return;
    }
    const auto cells = static_cast<int>(shown.source->numberOfCellsInTableView(shown.view));
    const engine::Size cellSize = shown.source->tableCellSizeForIndex(shown.view, 1);
    bench::PlainSource plain(cells, cellSize, "toy_box_item_rank_a.png");
    engine::TableView* view = shown.view;
    engine::TableViewDataSource* inner = shown.source;
    std::function<void()> reload = shown.reload;
    if (plainCells) {
        view = engine::TableView::create(&plain, shown.view->getViewSize());
        view->setDirection(shown.view->getDirection());
        shown.view->getParent()->addChild(view);
        inner = &plain;
        reload = [view] { view->reloadData(); };
    }
    bench::CountingSource counting(inner);
    view->setDataSource(&counting);
    reloadAndScroll(view, reload);
    bench::measureFillRounds(state, counting, [view, &reload] { reloadAndScroll(view, reload); });
    state.counters["cells"] = cells;
    view->setDataSource(inner);
    TownHallUI::setTownHall(nullptr);
    ToyBoxUI::setToyBox(nullptr);
    engine::resetEngine();
}
BENCHMARK(BM_ToyBuildingTableReloadAndScroll)->ArgName("table")->DenseRange(kTownHallTable, kToyBoxPlain)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- sorting the toys -------------------------------------------------------------------------------------------

enum SortCase { kSetSortToys, kPlainSort };

// The key of each order as a plain value, ties broken by the client action id as the game breaks them.
std::pair<int64_t, int64_t> plainKey(const Toy* toy, int type) {
    switch (type) {
        case ToyMgr::TOY_SORT_POLL_ASC: return {toy->getRegTime(), toy->getClientActionId()};
        case ToyMgr::TOY_SORT_LEVEL: return {-toy->getLevel(), toy->getClientActionId()};
        case ToyMgr::TOY_SORT_GRADE: {
            const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
            return {record ? -static_cast<int>(record->getGrade()) : 1000, toy->getClientActionId()};
        }
        default: return {toy->getId(), toy->getClientActionId()};
    }
}

// 1,000 toys of the content's kinds at levels 1 to 30 in a shuffled order, sorted each round from it.
void BM_SortToys(benchmark::State& state) {
    bench::startTown();
    std::vector<Toy*> shuffled;
    for (int i = 0; i < kSortedToys; ++i)
        shuffled.push_back(newToy(bench::contentToyKinds()[static_cast<std::size_t>(i * 7) % 10], 1 + (i * 13) % 30));
    std::reverse(shuffled.begin() + kSortedToys / 3, shuffled.end());
    const int type = static_cast<int>(state.range(0));
    const bool plainSort = state.range(1) == kPlainSort;
    std::vector<std::pair<std::pair<int64_t, int64_t>, Toy*>> keyed;
    for (Toy* toy : shuffled) keyed.emplace_back(plainKey(toy, type), toy);
    for (auto _ : state) {
        if (plainSort) {
            auto keys = keyed;
            bench::Collected collected;
            std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            benchmark::DoNotOptimize(keys.data());
        } else {
            std::vector<Toy*> toys = shuffled;
            bench::Collected collected;
            ToyMgr::setSortToys(toys, type);
            benchmark::DoNotOptimize(toys.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kSortedToys);
    engine::resetEngine();
}
BENCHMARK(BM_SortToys)
    ->ArgNames({"order", "sort"})
    ->ArgsProduct({{ToyMgr::TOY_SORT_POLL_ASC, ToyMgr::TOY_SORT_LEVEL, ToyMgr::TOY_SORT_GRADE}, {kSetSortToys, kPlainSort}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
