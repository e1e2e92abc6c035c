// The ranking board: a top answer of 100 entries taken in by the answer's handler (the board's lists, its
// own-rank panel and the list's reload with its opening), with the screen log showing the answer and with
// the answer's level masked; and the board's list of 1,000 entries filled and scrolled from its top to its
// end 20 points a frame, beside the engine's table view of plain cells (a picture and a label) of the same
// size: per cell filled, the time and the layout files read (instructions per step:
// scripts/bench-instructions ranking).
#include <benchmark/benchmark.h>

#include <json/value.h>

#include "CollectedInstructions.h"
#include "Comm/Comm.h"
#include "Frame/ScreenLog.h"
#include "PlayerAtHome.h"
#include "Ranking/RankingTable.h"
#include "Ranking/RankingTableView.h"
#include "Ranking/RankingUI.h"
#include "TableSources.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/extensions/TableView.h"

namespace {

constexpr const char* kPlainCellPicture = "storage_item_bg.png";

enum Table { kRankingTable, kPlainTable };
enum Logging { kLogMasked, kLogShown };

// A top answer of `count` ranked players, the player 57th.
Json::Value topAnswer(int count) {
    Json::Value element(Json::objectValue);
    element["result"] = true;
    element["my_ranking"]["user_id"] = 1001;
    element["my_ranking"]["ranking"] = 57;
    element["my_ranking"]["nickname"] = "Dev";
    for (int i = 1; i <= count; ++i) {
        Json::Value entry(Json::objectValue);
        entry["user_key"] = "key-" + std::to_string(3000 + i);
        entry["user_id"] = Json::Int64(i == 57 ? 1001 : 3000 + i);
        entry["img_url"] = std::to_string(i % 6);
        entry["nickname"] = "Player " + std::to_string(i);
        entry["level"] = 5 + i % 40;
        entry["ranking"] = i;
        entry["score"] = 200000 - i * 150;
        element["ranking_user_list"].append(entry);
    }
    Json::Value answer(Json::objectValue);
    answer["result_list"].append(element);
    return answer;
}

// The town stage holding the toy-collection board; no server, so the board asks for nothing.
RankingUI* openBoard(engine::Scene* scene) {
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* stage = StageTown::create();
    scene->addChild(stage);
    Comm::instance()->uninit();
    stage->initTownMap();
    stage->openRankingUI(RANKING_TOY_COLLECTION_POINT, 0);
    return stage->getRankingUI();
}

void BM_RankingTopAnswer(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    ScreenLog::instance()->attachToScene(scene);
    ScreenLog::instance()->setLevelMask(state.range(0) == kLogShown ? 255 : ScreenLog::LEVEL_ERROR);
    RankingUI* board = openBoard(scene);
    if (!board) {
        state.SkipWithError("no ranking board");
        engine::resetEngine();
        return;
    }
    const Json::Value answer = topAnswer(100);
    for (auto _ : state) {
        Json::Value data = answer;
        bench::Collected collected;
        Comm::instance()->processRankingTopRangeGet(data);
    }
    state.counters["listed"] = static_cast<double>(board->getRankingListSize());
    engine::resetEngine();
}
BENCHMARK(BM_RankingTopAnswer)
    ->ArgNames({"log_shown"})
    ->Arg(kLogMasked)
    ->Arg(kLogShown)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The manual time is the rounds'.
void BM_RankingList(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    RankingUI* board = openBoard(scene);
    RankingTable* table = board ? board->getTable() : nullptr;
    if (!table || !table->getTableView()) {
        state.SkipWithError("no ranking list");
        engine::resetEngine();
        return;
    }
    Json::Value answer = topAnswer(1000);
    board->setRankingInfo(true, answer["result_list"][0]);
    const int listed = static_cast<int>(board->getRankingListSize());
    engine::TableView* view = table->getTableView();
    const engine::Size cellSize = table->tableCellSizeForIndex(view, 1);
    bench::measureColumnList(state, view, table, scene, state.range(0) == kPlainTable, listed + 1, cellSize,
                             kPlainCellPicture, "rows", listed);
    engine::resetEngine();
}
BENCHMARK(BM_RankingList)
    ->ArgNames({"plain"})
    ->Arg(kRankingTable)
    ->Arg(kPlainTable)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
