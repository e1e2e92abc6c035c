// The toy-ball exchanger's offer row over 50 offers (each a toy ball of its own, linked to one of the
// content's toys, asking two kinds of blocks), filled from its first card and scrolled to its end by a drag of
// 20 points a frame, beside the engine's table view of plain cells (a picture and a label) of the same size
// scrolled the same way. A card loads its toy's figure on every fill; after a first round, which makes the
// cards, per fill: the time and the layout and skeleton files read (instructions per round:
// scripts/bench-instructions exchanger).
#include <benchmark/benchmark.h>

#include <string>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Exchanger/ExchangerTable.h"
#include "Exchanger/ExchangerTableView.h"
#include "Exchanger/ToyExchangerUI.h"
#include "Frame/SafeJson.h"
#include "PlayerAtHome.h"
#include "TableSources.h"
#include "Util/CommonUtil.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/extensions/TableView.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr int kOffers = 50;
constexpr int kBenchToyBase = 81000;
constexpr int kBenchBallBase = 61000;
constexpr int kContentBall = 501;
constexpr int kRed2 = 702;
constexpr int kTinyBlue = 711;
constexpr int kRounds = 20;
constexpr const char* kPlainCellPicture = "storage_item_bg.png";

// The content's toys and toy balls with 50 more of each, every toy a content toy again under a new id made
// from a toy ball of its own; each ball an offer of one small red block and five tiny blue ones.
void addBenchOffers(const Json::Value& baseInfo) {
    Json::Value toys = baseInfo["toy_list"];
    Json::Value items = baseInfo["tb_base_item"];
    Json::Value ball;
    for (const Json::Value& item : items)
        if (SafeJson::getInt(item, "item_id") == kContentBall) ball = item;
    const Json::Value contentToys = baseInfo["toy_list"];
    Json::Value offers(Json::arrayValue);
    for (int i = 0; i < kOffers; ++i) {
        Json::Value toy = contentToys[static_cast<Json::ArrayIndex>(i) % contentToys.size()];
        toy["toy_id"] = kBenchToyBase + i;
        toy["link_item_id"] = kBenchBallBase + i;
        toys.append(toy);
        Json::Value item = ball;
        item["item_id"] = kBenchBallBase + i;
        item["item_code"] = "toyball_bench_" + std::to_string(i);
        items.append(item);
        Json::Value offer;
        offer["item_id"] = kBenchBallBase + i;
        offer["block_id_1"] = kRed2;
        offer["block_count_1"] = 1;
        offer["block_id_2"] = kTinyBlue;
        offer["block_count_2"] = 5;
        offer["order_seq"] = i + 1;
        offer["is_visible"] = true;
        offers.append(offer);
    }
    DataMgr* data = DataMgr::instance();
    data->setTbToy(toys);
    data->setTbItem(items);
    data->setBlockAssemblyInfo(baseInfo["tb_block_assembly_list"]);
    data->setBlockExchangeInfo(offers);
}

enum Table { kExchangerTable, kPlainTable };

// The exchanger's screen over the 50 offers, every other card payable.
ExchangerTable* exchangerRow(engine::Scene* scene) {
    Json::Value baseInfo;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
    Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
    addBenchOffers(baseInfo);
    InventoryMgr::instance()->setItemCount(kRed2, 1, 1);
    InventoryMgr::instance()->setItemCount(kTinyBlue, 5, 1);
    ToyExchangerUI* screen = ToyExchangerUI::createByCCB();
    if (!screen) return nullptr;
    scene->addChild(screen);
    screen->open();
    auto* row = CommonUtil::getChildByName<ExchangerTable>(screen, "table_layer");
    return row && row->getTableView() ? row : nullptr;
}

// The manual time is the rounds' of bench::fillAndScroll.
void BM_ExchangerRowFillAndScroll(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    const auto which = static_cast<Table>(state.range(0));
    ExchangerTable* row = exchangerRow(scene);
    if (!row) {
        state.SkipWithError("no offer row");
        Singleton<ExchangerDataManager>::destruct();
        engine::resetEngine();
        return;
    }
    bench::measureRowList(state, row, scene, which == kPlainTable, kOffers, kPlainCellPicture, "offers");
    Singleton<ExchangerDataManager>::destruct();
    engine::resetEngine();
}
BENCHMARK(BM_ExchangerRowFillAndScroll)
    ->ArgName("table")
    ->Arg(kExchangerTable)
    ->Arg(kPlainTable)
    ->Iterations(kRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
