// The crane game's lobby and its support-toy picker over a town, with 300 owned toys (a third of them resting
// from an earlier game, a third bringing bonuses). The picker's cell fill: a fresh picker opened as a lobby
// card opens it (its toys sorted, the rows in view made), its list scrolled from the first row to the last
// (every row filled) and closed; and the lobby's redraw of its three team cards, each with its toy's figure.
// Both with the engine's parsed-file cache and with it emptied before each round (every layout and skeleton
// read and parsed again). Per round: the time, the rows filled, the layout and skeleton files read.
// Instructions per round: scripts/bench-instructions lobby.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "FullTown.h"
#include "PlayerAtHome.h"
#include "TableSources.h"
#include "BlockGame/BlockGameLobbySelectToyTableLayer.h"
#include "BlockGame/BlockGameLobbySelectToyTableView.h"
#include "BlockGame/BlockGameLobbySelectToyUI.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/BlockGameMgr.h"
#include "Frame/EnvMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EngineReset.h"
#include "engine/core/TimeSource.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr int64_t kServerStart = 1700000000;
constexpr int kToys = 300;
constexpr int kFirstToyId = 7000;  // bench::addToys numbers its toys from here

// The town, the toys with their block-toy records and the lobby open with its team.
BlockGameLobbyUI* lobbyOverTown() {
    engine::TimeSource::getInstance()->setTestMode(kServerStart * 1000000, 0);
    StageTown* stage = bench::fullTown();
    bench::loadTexts();
    EnvMgr::instance()->setCurrentTime(kServerStart);
    bench::addToys(kToys);
    Json::Value records(Json::arrayValue);
    const std::vector<int>& kinds = bench::contentToyKinds();
    for (int i = 0; i + 1 < kToys; i += 3) {
        Json::Value bonus;
        bonus["toy_client_action_id"] = Json::Int64(kFirstToyId + i);
        bonus["toy_id"] = kinds[static_cast<std::size_t>(i) % kinds.size()];
        bonus["bonus_count"] = 1 + i % 3;
        bonus["bonus_gauge"] = 5 + i % 20;
        records.append(bonus);
        Json::Value resting;
        resting["toy_client_action_id"] = Json::Int64(kFirstToyId + i + 1);
        resting["toy_id"] = kinds[static_cast<std::size_t>(i + 1) % kinds.size()];
        resting["remain_time"] = Json::Int64(kServerStart + 600 + i);
        records.append(resting);
    }
    BlockGameMgr::instance()->setBlockToy(records);
    stage->openBlockGameLobbyUI();
    engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    return dynamic_cast<BlockGameLobbyUI*>(stage->getChildByTag(StageTag::kBlockGameLobby));
}

void emptyParsedFiles(bool cached) {
    if (!cached) engine::FileUtils::getInstance()->purgeCachedEntries();
}

// The list from its first row to its last, a row's height at a time.
void scrollEndToEnd(engine::TableView* view) {
    const float end = view->minContainerOffset().y;
    for (float at = end; at < 0.f; at += BlockGameLobbySelectToyTableLayer::kRowHeight) {
        view->setContentOffset(engine::Vec2(0.f, at), false);
    }
    view->setContentOffset(engine::Vec2(0.f, 0.f), false);
}

struct Reads {
    unsigned long long layouts = engine::debug::layoutFilesRead();
    unsigned long long skeletons = engine::debug::skeletonFilesRead();
};

void report(benchmark::State& state, const Reads& before, double took, long rows) {
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["round_us"] = took * 1e6 / rounds;
    state.counters["rows_per_round"] = static_cast<double>(rows) / rounds;
    state.counters["layout_reads_per_round"] = static_cast<double>(engine::debug::layoutFilesRead() - before.layouts) / rounds;
    state.counters["skeleton_reads_per_round"] =
        static_cast<double>(engine::debug::skeletonFilesRead() - before.skeletons) / rounds;
}

void BM_PickerCellFill(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool cached = state.range(0) == 1;
    BlockGameLobbyUI* lobby = lobbyOverTown();
    StageTown* stage = StageTown::instance();
    if (!lobby || !stage) {
        state.SkipWithError("no lobby");
        engine::resetEngine();
        return;
    }
    const Reads before;
    long rows = 0;
    std::chrono::duration<double> took{0};
    for (auto _ : state) {
        emptyParsedFiles(cached);
        const Clock::time_point start = Clock::now();
        {
            bench::Collected collected;
            BlockGameLobbySelectToyUI* picker = BlockGameLobbySelectToyUI::createByCCB();
            if (stage->addScreen(picker, ZLayer::kPopup, StageTag::kBlockGameLobbySelectToy)) picker->open();
            BlockGameLobbySelectToyTableLayer* list = picker ? picker->getTableLayer() : nullptr;
            if (list && list->getTableView()) {
                bench::CountingSource counting(list);
                list->getTableView()->setDataSource(&counting);
                scrollEndToEnd(list->getTableView());
                list->getTableView()->setDataSource(list);
                rows += counting.fills;
            }
            if (picker) picker->close();
        }
        const std::chrono::duration<double> one = Clock::now() - start;
        took += one;
        state.SetIterationTime(one.count());
        engine::AutoreleasePool::getInstance()->clear();
    }
    report(state, before, took.count(), rows);
    engine::resetEngine();
}
BENCHMARK(BM_PickerCellFill)->ArgName("cached")->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LobbyTeamCardsRedrawn(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool cached = state.range(0) == 1;
    BlockGameLobbyUI* lobby = lobbyOverTown();
    if (!lobby) {
        state.SkipWithError("no lobby");
        engine::resetEngine();
        return;
    }
    const Reads before;
    std::chrono::duration<double> took{0};
    for (auto _ : state) {
        emptyParsedFiles(cached);
        const Clock::time_point start = Clock::now();
        {
            bench::Collected collected;
            lobby->refresh();
        }
        const std::chrono::duration<double> one = Clock::now() - start;
        took += one;
        state.SetIterationTime(one.count());
        engine::AutoreleasePool::getInstance()->clear();
    }
    report(state, before, took.count(), 0);
    engine::resetEngine();
}
BENCHMARK(BM_LobbyTeamCardsRedrawn)->ArgName("cached")->Arg(0)->Arg(1)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
