// The toys' costs. A frame of the 500-object town with 100 toys walking from the toy start object, beside
// the same town without toys (wall time mean and worst of 600 frames, children reordered per frame;
// instructions: scripts/bench-instructions toys Walking); the map layer's path search as the toys ask it
// (to a neighbouring tile), across the town, and to the tile (-1, -1) a toy without a free neighbour would
// ask for, which must end before any grid walk; the frames the home's toy list takes to bring 1,000 toys
// in, one a tick; and at 1,000 toys the toy admin list's reload and its data's rebuild, the collection
// book's toy list scrolled frame by frame and its sorted book (getAllInfo); the representative-toy chooser's
// three orders over 500 toys beside std::sort of keys read once per toy.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "FullTown.h"
#include "PlayerAtHome.h"
#include "StepTimes.h"
#include "Comm/Comm.h"
#include "Data/TbToy.h"
#include "Social/RepresentToySelectTable.h"
#include "Data/DataMgr.h"
#include "Town/IsometricMapUtil.h"
#include "Town/MapObject.h"
#include "Town/PathFinder.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyAdmin/ToyAdminTable.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "ToyCollection/ToyCollectionTable.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Node.h"

namespace {

using bench::kFrameDt;
using bench::StepTimes;
using Clock = StepTimes::Clock;

constexpr int kManyToys = 1000;

int toysOnMap(TownMapLayer* layer) {
    const std::vector<engine::Node*>& onMap = layer->getMapNode()->getChildren();
    return static_cast<int>(std::count_if(onMap.begin(), onMap.end(), [](engine::Node* child) { return dynamic_cast<Toy*>(child) != nullptr; }));
}

// The town's frame; the first second after the toys come out is run before the count.
void BM_TownFrameWithWalkingToys(benchmark::State& state) {
    StageTown* stage = bench::fullTown();
    TownMapLayer* layer = stage->getTownMapLayer();
    bench::placeToyStart(layer);
    layer->makeTerrain();
    bench::walkToys(static_cast<int>(state.range(0)));
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < 60; ++frame) director->mainLoop(kFrameDt);
    const unsigned long long reordersBefore = engine::debug::reorderChildCalls();
    unsigned long long worstReorders = 0;
    StepTimes frames;
    for (auto _ : state) {
        const unsigned long long before = engine::debug::reorderChildCalls();
        const Clock::time_point start = Clock::now();
        {
            bench::Collected collected;
            director->mainLoop(kFrameDt);
        }
        frames.add(Clock::now() - start);
        worstReorders = std::max(worstReorders, engine::debug::reorderChildCalls() - before);
    }
    frames.report(state, "frame");
    state.counters["reorders_per_frame"] = static_cast<double>(engine::debug::reorderChildCalls() - reordersBefore) / static_cast<double>(state.iterations());
    state.counters["reorders_worst"] = static_cast<double>(worstReorders);
    state.counters["toys_on_map"] = toysOnMap(layer);
    state.counters["objects"] = static_cast<double>(layer->getMapObjects().size());
    engine::resetEngine();
}
// The toys' share is the difference to the town without them.
BENCHMARK(BM_TownFrameWithWalkingToys)->ArgName("toys")->Arg(0)->Arg(100)->Iterations(600)->Unit(benchmark::kMicrosecond);

// --- path searches --------------------------------------------------------------------------------------------

enum SearchCase { kToyStep, kAcrossTheTown, kOffTheMapTarget };

using Search = std::pair<engine::Vec2, engine::Vec2>;

// What a walking toy asks: from a tile toys may stand on to the next one it may step to, over the town.
std::vector<Search> toySteps(TownMapLayer* layer) {
    std::vector<Search> searches;
    const int columns = static_cast<int>(layer->getMapColumns());
    const int rows = static_cast<int>(layer->getMapRows());
    for (int row = 1; row < rows; row += 3) {
        for (int column = 1; column < columns; column += 2) {
            if (!layer->isAllowableTilePos("toy", column, row, nullptr)) continue;
            auto direction = static_cast<IsometricMapUtil::DIRECTION>((row + column) % 4 * 2);
            const engine::Vec2 next = layer->getNextAllowableTilePos("toy", column, row, direction, nullptr);
            if (next.x < 0.f || next.y < 0.f) continue;
            searches.emplace_back(engine::Vec2(static_cast<float>(column), static_cast<float>(row)), next);
        }
    }
    return searches;
}

std::vector<Search> searchesOf(SearchCase which, TownMapLayer* layer) {
    const engine::Vec2 nearCorner(3.f, 5.f);
    switch (which) {
        case kToyStep: return toySteps(layer);
        case kAcrossTheTown: return {{nearCorner, engine::Vec2(28.f, 90.f)}};
        case kOffTheMapTarget: return {{nearCorner, engine::Vec2(-1.f, -1.f)}};
    }
    return {};
}

// Searches per second; grid_walks counts the searches that walked the cell grid (the closed mark rises by
// two per walk).
void BM_TownMapLayerFindPath(benchmark::State& state) {
    TownMapLayer* layer = bench::fullTown()->getTownMapLayer();
    layer->makeTerrain();
    const std::vector<Search> searches = searchesOf(static_cast<SearchCase>(state.range(0)), layer);
    if (searches.empty()) {
        state.SkipWithError("no searches");
        engine::resetEngine();
        return;
    }
    PathFinder* finder = PathFinder::instance();
    const int marksBefore = finder->getClosedMark();
    std::size_t next = 0;
    long found = 0;
    long tiles = 0;
    std::vector<std::pair<int, int>> path;
    for (auto _ : state) {
        const Search& search = searches[next];
        next = (next + 1) % searches.size();
        path.clear();
        bench::Collected collected;
        found += layer->findPath(search.first, search.second, path);
        tiles += static_cast<long>(path.size());
    }
    const double count = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["searches"] = static_cast<double>(searches.size());
    state.counters["found_share"] = static_cast<double>(found) / count;
    state.counters["route_tiles"] = static_cast<double>(tiles) / count;
    state.counters["grid_walks_per_search"] = (finder->getClosedMark() - marksBefore) / 2.0 / count;
    engine::resetEngine();
}
BENCHMARK(BM_TownMapLayerFindPath)->ArgName("case")->Arg(kToyStep)->Arg(kAcrossTheTown)->Arg(kOffTheMapTarget)->Iterations(2000);

// --- the home's toy list --------------------------------------------------------------------------------------

// A server answer of one accepted element.
Json::Value answerOf(Json::Value element) {
    element["result"] = true;
    Json::Value answer(Json::objectValue);
    answer["result_list"].append(element);
    return answer;
}

// "tb_toy_all_get" as the server answers it: one element of `count` toys of the toy box, kept off the map.
Json::Value toyListAnswer(int count) {
    const std::vector<int>& kinds = bench::contentToyKinds();
    Json::Value element(Json::objectValue);
    Json::Value& toys = element["toy_list"];
    toys = Json::Value(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value toy(Json::objectValue);
        toy["client_action_id"] = 500000 + i;
        toy["toy_id"] = kinds[static_cast<std::size_t>(i) % kinds.size()];
        toy["reg_time"] = 1699000000 + i;
        toy["toy_level"] = 1 + i % 10;
        toy["toy_exp"] = 0;
        toy["autogen_start_time"] = 1700000000;
        toy["is_locked"] = false;
        toy["map_object_type"] = "TOY_BOX";
        toy["status"] = "NONE";
        toys.append(toy);
    }
    return answerOf(element);
}

// Each round: the answer handled over the 500-object town, then frames until every toy is in the registry.
void BM_FramesUntil1000ToysAreIn(benchmark::State& state) {
    bench::fullTown();
    engine::Director* director = engine::Director::getInstance();
    const Json::Value answer = toyListAnswer(kManyToys);
    long frames = 0;
    StepTimes frameTimes;
    for (auto _ : state) {
        state.PauseTiming();
        ToyMgr::instance()->clearAll();
        // The allocator gathers the last round's freed toys here, off the clock, not in a measured frame.
        malloc_trim(0);
        Json::Value data = answer;
        state.ResumeTiming();
        Comm::instance()->processTbToyAllGet(data);
        // One toy a tick: a round that needs ten times that has lost toys.
        for (long round = 0; ToyMgr::instance()->getToyCount() < kManyToys && round < 10L * kManyToys; ++round) {
            const Clock::time_point start = Clock::now();
            director->mainLoop(kFrameDt);
            frameTimes.add(Clock::now() - start);
            ++frames;
        }
    }
    state.counters["frames_until_all_in"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["toys"] = ToyMgr::instance()->getToyCount();
    frameTimes.report(state, "frame");
    engine::resetEngine();
}
BENCHMARK(BM_FramesUntil1000ToysAreIn)->Iterations(3)->Unit(benchmark::kMillisecond);

// --- the toy admin list at 1,000 toys ------------------------------------------------------------------------

// 1,000 toys kept in the three kinds of toy building, listed by the admin data.
void addAdminToys() {
    const char* kinds[] = {"SHOWCASE", "TOWN_HALL", "TOY_BOX"};
    bench::addToys(kManyToys);
    int i = 0;
    for (Toy* toy : ToyMgr::instance()->getToys()) toy->setMapObjectType(kinds[i++ % 3]);
}

// The manual time is the reload's: the view's list made and sorted, the rows in view filled, their
// reveal started (the toy choice's BM_ToyGridReload form).
void BM_ToyAdminReload(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
    addAdminToys();
    ToyAdminDataManager::instance()->initToyList();
    ToyAdminTable* table = ToyAdminTable::create();
    // The toy lists' table size.
    table->setContentSize(engine::Size(420.f, 232.f));
    table->onNodeLoaded(table, nullptr);
    scene->addChild(table);
    if (!table->getTableView()) {
        state.SkipWithError("no table view");
        Singleton<ToyAdminDataManager>::destruct();
        engine::resetEngine();
        return;
    }
    const auto sort = static_cast<ToyAdminDataManager::SortType>(state.range(0));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        table->reloadData(ToyAdminDataManager::TAB_ALL, sort, COLOR_ALL, false);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        engine::AutoreleasePool::getInstance()->clear();
    }
    state.counters["listed"] = ToyAdminDataManager::instance()->getToyCnt(ToyAdminDataManager::TAB_ALL, sort, COLOR_ALL);
    state.counters["rows_in_view"] = static_cast<double>(table->getTableView()->getUsedCell().size());
    state.SetItemsProcessed(state.iterations());
    Singleton<ToyAdminDataManager>::destruct();
    engine::resetEngine();
}
BENCHMARK(BM_ToyAdminReload)->ArgName("sort")->Arg(ToyAdminDataManager::SORT_LEVEL)->Arg(ToyAdminDataManager::SORT_GRADE)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The admin data's list rebuilt from the registry, as after a sold toy.
void BM_ToyAdminDataRebuild(benchmark::State& state) {
    bench::startTown();
    Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
    addAdminToys();
    ToyAdminDataManager* data = ToyAdminDataManager::instance();
    for (auto _ : state) {
        bench::Collected collected;
        data->initToyList();
    }
    state.counters["listed"] = data->getToyCnt(ToyAdminDataManager::TAB_ALL, ToyAdminDataManager::SORT_LEVEL, COLOR_ALL);
    Singleton<ToyAdminDataManager>::destruct();
    engine::resetEngine();
}
BENCHMARK(BM_ToyAdminDataRebuild)->Unit(benchmark::kMicrosecond);

// --- the collection book at 1,000 toys ------------------------------------------------------------------------

// A toy book of 1,000 entries over the content's toys, every third one collected.
Json::Value toyBookAnswer() {
    const std::vector<int>& kinds = bench::contentToyKinds();
    Json::Value element(Json::objectValue);
    element["collection_type"] = "TOY_BOOK";
    Json::Value& entries = element["collection_list"];
    entries = Json::Value(Json::arrayValue);
    for (int i = 0; i < kManyToys; ++i) {
        Json::Value entry(Json::objectValue);
        entry["collection_id"] = 1 + i;
        entry["toy_id"] = kinds[static_cast<std::size_t>(i) % kinds.size()];
        entry["status"] = i % 3 == 0 ? "GET" : "NONE";
        entries.append(entry);
    }
    return answerOf(element);
}

ToyCollectionDataManager* bookOf1000() {
    Singleton<ToyCollectionDataManager>::construct<ToyCollectionDataManager>();
    ToyCollectionDataManager* books = ToyCollectionDataManager::instance();
    books->resGetInfo(toyBookAnswer());
    return books;
}

// The whole book sorted, and one colour's book built and sorted.
void BM_CollectionGetAllInfo(benchmark::State& state) {
    bench::startTown();
    ToyCollectionDataManager* books = bookOf1000();
    const auto colour = static_cast<COLOR_TYPE>(state.range(0));
    std::size_t entries = 0;
    for (auto _ : state) {
        bench::Collected collected;
        entries = books->getAllInfo(true, colour)->m_collectionList.size();
    }
    state.counters["entries"] = static_cast<double>(entries);
    Singleton<ToyCollectionDataManager>::destruct();
    engine::resetEngine();
}
BENCHMARK(BM_CollectionGetAllInfo)->ArgName("colour")->Arg(COLOR_ALL)->Arg(COLOR_RED)->Unit(benchmark::kMicrosecond);

// The toy book's list dragged through at 12 points a frame, end to end and back; each step is the offset
// set and the frame run.
void BM_CollectionBookScrollFrame(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    bookOf1000();
    ToyCollectionUI* screen = ToyCollectionUI::createByCCB();
    if (screen) {
        scene->addChild(screen);
        screen->open();
    }
    ToyCollectionTableView* view = screen && screen->getTable() ? screen->getTable()->getTableView() : nullptr;
    if (!view) {
        state.SkipWithError("no collection list");
        Singleton<ToyCollectionDataManager>::destruct();
        engine::resetEngine();
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    // The reveal ends before the drag.
    for (int frame = 0; frame < 120; ++frame) director->mainLoop(kFrameDt);
    const float lowest = view->minContainerOffset().y;
    float step = 12.f;
    float y = lowest;
    for (auto _ : state) {
        if (y + step > 0.f || y + step < lowest) step = -step;
        y += step;
        bench::Collected collected;
        view->setContentOffset(engine::Vec2(0.f, y));
        director->mainLoop(kFrameDt);
    }
    state.counters["rows"] = static_cast<double>(screen->getTable()->numberOfCellsInTableView(view));
    state.counters["rows_in_view"] = static_cast<double>(view->getUsedCell().size());
    state.SetItemsProcessed(state.iterations());
    Singleton<ToyCollectionDataManager>::destruct();
    engine::resetEngine();
}
BENCHMARK(BM_CollectionBookScrollFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// --- the representative-toy chooser's orders at 500 toys ------------------------------------------------------

constexpr int kChooserToys = 500;

// 500 toys of the content's kinds at levels 1 to 30, registered in a scrambled order, in the registry's order.
std::vector<Toy*> chooserToys() {
    bench::addToys(kChooserToys);
    std::vector<Toy*> toys;
    for (int i = 0; i < ToyMgr::instance()->getToyCount(); ++i) {
        Toy* toy = ToyMgr::instance()->getToyFromIndex(i);
        toy->setRegTime(1700000000 + (i * 7919) % kChooserToys);
        toys.push_back(toy);
    }
    return toys;
}

// One sort of the chooser's list by the order (0 PLACE, 1 LEVEL, 2 RANK) from the registry's order.
void BM_RepresentToySort(benchmark::State& state) {
    bench::startTown();
    const std::vector<Toy*> start = chooserToys();
    const int mode = static_cast<int>(state.range(0));
    std::vector<Toy*> toys;
    for (auto _ : state) {
        toys = start;
        bench::Collected collected;
        RepresentToySelectTable::sortToys(toys, mode);
    }
    state.SetItemsProcessed(state.iterations() * kChooserToys);
    engine::resetEngine();
}
BENCHMARK(BM_RepresentToySort)->ArgName("order")->Arg(0)->Arg(1)->Arg(2)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The same orders over keys read once per toy (registration, level, grade), as the floor of the sorts above.
struct ToyKey {
    int64_t regTime;
    int level;
    bool known;
    int grade;
};

void BM_RepresentToySortPrecomputedKeys(benchmark::State& state) {
    bench::startTown();
    std::vector<ToyKey> start;
    for (const Toy* toy : chooserToys()) {
        const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
        start.push_back({toy->getRegTime(), toy->getLevel(), record != nullptr, record ? record->getGrade() : 0});
    }
    const auto place = [](const ToyKey& a, const ToyKey& b) { return a.regTime > b.regTime; };
    const auto level = [&](const ToyKey& a, const ToyKey& b) { return a.level == b.level ? place(a, b) : a.level > b.level; };
    const auto rank = [&](const ToyKey& a, const ToyKey& b) {
        if (a.known != b.known) return a.known;
        return a.grade == b.grade ? place(a, b) : a.grade > b.grade;
    };
    const int mode = static_cast<int>(state.range(0));
    std::vector<ToyKey> keys;
    for (auto _ : state) {
        keys = start;
        bench::Collected collected;
        if (mode == 0) std::sort(keys.begin(), keys.end(), place);
        if (mode == 1) std::sort(keys.begin(), keys.end(), level);
        if (mode == 2) std::sort(keys.begin(), keys.end(), rank);
    }
    state.SetItemsProcessed(state.iterations() * kChooserToys);
    engine::resetEngine();
}
BENCHMARK(BM_RepresentToySortPrecomputedKeys)->ArgName("order")->Arg(0)->Arg(1)->Arg(2)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
