// The storage box's list: its All tab over 500 stored things (200 toy balls, 100 showcases, 50
// facilities, 150 decorations), filled from the first cell and scrolled to the end by a drag of 20 points a
// frame, beside the engine's table view of plain cells (a picture and a label) of the same size scrolled
// the same way. After a first round, which makes the cells (its layout reads counted apart), per cell
// filled again: the time and the layout files read (instructions per round: scripts/bench-instructions
// storage).
#include <benchmark/benchmark.h>

#include <string>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "PlayerAtHome.h"
#include "StorageBox/StorageBoxTable.h"
#include "StorageBox/StorageBoxTableView.h"
#include "StorageBox/StorageBoxUI.h"
#include "TableSources.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kToyBalls = 200;
constexpr int kShowcases = 100;
constexpr int kFacilities = 50;
constexpr int kDecorations = 150;
constexpr int kEntries = kToyBalls + kShowcases + kFacilities + kDecorations;
constexpr int kBenchToyBase = 80000;
constexpr int kBenchBallBase = 60000;
constexpr int kContentBall = 501;
constexpr int kBenchDecorationBase = 70000;
constexpr const char* kPlainCellPicture = "storage_item_bg.png";

const int kShowcaseKinds[] = {1001, 1002};
const int kFacilityKinds[] = {2001, 4001};
const int kDecorationKinds[] = {3001, 3002, 3003};  // the content's, copied

// The content's toys and toy balls with 200 more of each, every toy a content toy again under a new id
// made from a toy ball of its own.
void addBenchToyBalls(const Json::Value& baseInfo) {
    Json::Value toys = baseInfo["toy_list"];
    Json::Value items = baseInfo["tb_base_item"];
    Json::Value ball;
    for (const Json::Value& item : items)
        if (SafeJson::getInt(item, "item_id") == kContentBall) ball = item;
    const Json::Value contentToys = toys;
    for (int i = 0; i < kToyBalls; ++i) {
        Json::Value toy = contentToys[static_cast<Json::ArrayIndex>(i) % contentToys.size()];
        toy["toy_id"] = kBenchToyBase + i;
        toy["link_item_id"] = kBenchBallBase + i;
        toys.append(toy);
        Json::Value item = ball;
        item["item_id"] = kBenchBallBase + i;
        item["item_code"] = "toyball_bench_" + std::to_string(i);
        items.append(item);
    }
    DataMgr::instance()->setTbToy(toys);
    DataMgr::instance()->setTbItem(items);
}

// A decoration is stored once whatever its level: the content's three again under 150 new ids.
void addBenchDecorations(const Json::Value& baseInfo) {
    Json::Value objects = baseInfo["tb_object"];
    Json::Value contentDecorations(Json::arrayValue);
    for (const Json::Value& row : objects)
        for (int kind : kDecorationKinds)
            if (SafeJson::getInt(row, "object_id") == kind) contentDecorations.append(row);
    for (int i = 0; i < kDecorations; ++i) {
        Json::Value row = contentDecorations[static_cast<Json::ArrayIndex>(i) % contentDecorations.size()];
        row["object_id"] = kBenchDecorationBase + i;
        objects.append(row);
    }
    DataMgr::instance()->setTbObject(objects);
}

// Stored in turn, each kind at levels 1 up, so that every entry is one of its own.
void storeEntries() {
    InventoryMgr* inventory = InventoryMgr::instance();
    int64_t time = 1;
    for (int i = 0; i < kToyBalls; ++i) inventory->setItemCount(kBenchBallBase + i, 1 + i % 3, time++);
    auto store = [&](const int* kinds, int kindCount, int count) {
        for (int i = 0; i < count; ++i)
            inventory->setObjectCount(kinds[i % kindCount], 1 + i / kindCount, 0, 1, 1, 0, time++);
    };
    store(kShowcaseKinds, 2, kShowcases);
    store(kFacilityKinds, 2, kFacilities);
    for (int i = 0; i < kDecorations; ++i) inventory->setObjectCount(kBenchDecorationBase + i, 1, 0, 1, 1, 0, time++);
}

enum Table { kStorageBoxTable, kPlainTable };

// The town with its interface, the 500 entries stored and the storage box's lists read again.
StorageBoxTable* storageTown(engine::Scene* scene) {
    Json::Value baseInfo;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
    addBenchToyBalls(baseInfo);
    addBenchDecorations(baseInfo);
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* stage = StageTown::create();
    scene->addChild(stage);
    Comm::instance()->uninit();
    stage->initMap();
    stage->initUI();
    storeEntries();
    StorageBoxUI* screen = stage->getStorageBoxUI();
    StorageBoxTable* list = screen ? screen->getTable(StorageBoxUI::TAB_ALL) : nullptr;
    if (!list || !list->getTableView()) return nullptr;
    list->reload(StorageBoxUI::TAB_ALL);
    return list;
}

// The manual time is the rounds' of bench::fillAndScroll.
void BM_StorageListFillAndScroll(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    const auto which = static_cast<Table>(state.range(0));
    StorageBoxTable* storage = storageTown(scene);
    if (!storage) {
        state.SkipWithError("no storage list");
        engine::resetEngine();
        return;
    }
    bench::measureRowList(state, storage, scene, which == kPlainTable, kEntries, kPlainCellPicture, "entries");
    engine::resetEngine();
}
BENCHMARK(BM_StorageListFillAndScroll)->ArgName("table")->Arg(kStorageBoxTable)->Arg(kPlainTable)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
