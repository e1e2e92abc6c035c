// The item shop's decoration list: a reload of 30 decorations (the window's opening: the whole list, the
// cells in view redrawn and dropping in) and a scroll through 100 (from the first cell to the end by a drag
// of 20 points a frame), each beside the engine's table view of plain cells (a picture and a label) of the
// same size, and each with the parsed-layout cache and without it (the cache emptied before every cell
// filled). After a first round, which makes the cells, per cell filled: the time and the layout files read
// (instructions per round: scripts/bench-instructions shop). Then one decoration cell's refresh with its
// footprint measured anew (a sample object built) beside one whose footprint the list keeps.
#include <benchmark/benchmark.h>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "CollectedInstructions.h"
#include "PlayerAtHome.h"
#include "Shop/ShopTable.h"
#include "Shop/ShopTableItem.h"
#include "Shop/ShopTableView.h"
#include "Shop/ShopUI.h"
#include "StepTimes.h"
#include "TableSources.h"
#include "Town/MapObjectFootprints.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/extensions/TableView.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kBenchDecorationBase = 70000;
constexpr const char* kPlainCellPicture = "storage_item_bg.png";
const int kDecorationKinds[] = {3001, 3002, 3003};  // the content's, copied

enum Table { kShopTable, kPlainTable };
enum Cache { kWithCache, kWithoutCache };
enum Round { kReload, kScroll };
enum Footprint { kMeasuredAnew, kKept };

// The content's decorations and `count` more, copies of its three under new ids at 20 coins, all in the shop.
void addBenchDecorations(int count) {
    Json::Value baseInfo;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
    Json::Value objects = baseInfo["tb_object"];
    Json::Value kinds(Json::arrayValue);
    for (const Json::Value& row : objects)
        for (int kind : kDecorationKinds)
            if (SafeJson::getInt(row, "object_id") == kind) kinds.append(row);
    Json::Value prices(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value row = kinds[static_cast<Json::ArrayIndex>(i) % kinds.size()];
        row["object_id"] = kBenchDecorationBase + i;
        row["order_seq"] = 100 + i;
        objects.append(row);
        Json::Value price;
        price["object_id"] = kBenchDecorationBase + i;
        price["type"] = "CURRENCY";
        price["type_id"] = 2;
        price["value"] = 20;
        prices.append(price);
    }
    DataMgr::instance()->setTbObject(objects);
    DataMgr::instance()->setTbObjectPriceMake(prices);
}

// The town with its interface and the shop's decoration list over `count` bench decorations.
ShopTable* shopTown(engine::Scene* scene, int count) {
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* stage = StageTown::create();
    scene->addChild(stage);
    Comm::instance()->uninit();
    stage->initMap();
    stage->initUI();
    addBenchDecorations(count);
    ShopUI* shop = stage->getShopUI();
    ShopTable* list = shop ? shop->getTable(ShopUI::DECORATION) : nullptr;
    if (!list || !list->getTableView()) return nullptr;
    list->reload(ShopUI::DECORATION);
    return list;
}

// Passes everything on; without the cache, every parsed layout is forgotten before a cell is filled.
class CacheSwitch : public engine::TableViewDataSource {
public:
    CacheSwitch(engine::TableViewDataSource* inner, bool cached) : m_inner(inner), m_cached(cached) {}
    ssize_t numberOfCellsInTableView(engine::TableView* table) override { return m_inner->numberOfCellsInTableView(table); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override {
        return m_inner->tableCellSizeForIndex(table, idx);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        if (!m_cached) engine::LayoutReader::forgetParsedFiles();
        return m_inner->tableCellAtIndex(table, idx);
    }

private:
    engine::TableViewDataSource* m_inner;
    bool m_cached;
};

// The manual time is the rounds'.
void BM_ShopDecorationList(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    const auto which = static_cast<Table>(state.range(0));
    const auto cache = static_cast<Cache>(state.range(1));
    const auto round = static_cast<Round>(state.range(2));
    const int entries = round == kReload ? 30 : 100;
    ShopTable* shop = shopTown(scene, entries);
    if (!shop) {
        state.SkipWithError("no shop list");
        engine::resetEngine();
        return;
    }
    const engine::Size cellSize = shop->tableCellSizeForIndex(nullptr, 1);
    const int listed = static_cast<int>(shop->numberOfCellsInTableView(nullptr));
    bench::PlainSource plain(listed, cellSize, kPlainCellPicture);
    engine::TableView* view = shop->getTableView();
    engine::TableViewDataSource* inner = shop;
    if (which == kPlainTable) {
        view = engine::TableView::create(&plain, shop->getContentSize());
        view->setDirection(engine::ScrollView::Direction::HORIZONTAL);
        scene->addChild(view);
        inner = &plain;
    }
    CacheSwitch switched(inner, cache == kWithCache);
    bench::CountingSource counting(&switched);
    view->setDataSource(&counting);
    // The shop's reload is its own (index list, redraw and drop-in); the plain table's a redraw.
    auto one = [&] {
        if (round == kScroll) {
            bench::fillAndScroll(view);
        } else if (which == kShopTable) {
            shop->reload(ShopUI::DECORATION);
        } else {
            view->reloadData();
        }
    };
    const unsigned long long readsAtStart = engine::debug::layoutFilesRead();
    one();
    const unsigned long long readsAfterFirst = engine::debug::layoutFilesRead();
    bench::measureFillRounds(state, counting, one);
    state.counters["entries"] = listed;
    state.counters["first_round_layout_reads"] = static_cast<double>(readsAfterFirst - readsAtStart);
    view->setDataSource(inner);
    engine::resetEngine();
}
BENCHMARK(BM_ShopDecorationList)
    ->ArgNames({"table", "uncached", "scroll"})
    ->ArgsProduct({{kShopTable, kPlainTable}, {kWithCache, kWithoutCache}, {kReload, kScroll}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One refresh of the decoration list's first cell, its footprint measured anew or kept by the list's keeper.
void BM_ShopCellRefreshFootprint(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    const auto footprint = static_cast<Footprint>(state.range(0));
    ShopTable* shop = shopTown(scene, 30);
    engine::TableViewCell* cell = shop ? shop->getTableView()->cellAtIndex(0) : nullptr;
    auto* item = cell ? dynamic_cast<ShopTableItem*>(cell->getChildByTag(ShopTable::kItemTag)) : nullptr;
    if (!item) {
        state.SkipWithError("no decoration cell");
        engine::resetEngine();
        return;
    }
    MapObjectFootprints kept;
    MapObjectFootprints* footprints = footprint == kKept ? &kept : nullptr;
    item->refresh(footprints);
    bench::StepTimes times;
    for (auto _ : state) {
        const auto start = bench::StepTimes::Clock::now();
        {
            bench::Collected collected;
            item->refresh(footprints);
        }
        times.add(bench::StepTimes::Clock::now() - start);
        engine::AutoreleasePool::getInstance()->clear();
    }
    times.report(state, "refresh");
    engine::resetEngine();
}
BENCHMARK(BM_ShopCellRefreshFootprint)
    ->ArgNames({"kept"})
    ->Arg(kMeasuredAnew)
    ->Arg(kKept)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
