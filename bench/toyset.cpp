// The toy-set screen with 10 running sets (three to five of the content's toys each, some got, every third
// set complete, every fourth rewarding a toy ball). The opening: the screen read, opened and its list
// scrolled from the first set to the last, so every row is filled once with its toys' figures, with the
// engine's parsed-file cache and with it emptied before each round. Per opening: the time, the rows filled,
// the figures built and the skeleton files read. A frame of the open screen, whose rows in view each update
// their time left: with the server clock a second further every frame (the label's text changes every
// frame) and as it runs (a second every 60 frames), mean and worst. Instructions per step:
// scripts/bench-instructions toyset.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "PlayerAtHome.h"
#include "StepTimes.h"
#include "TableSources.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Toy/Toy.h"
#include "ToySetEvent/ToySetEventTable.h"
#include "ToySetEvent/ToySetEventUI.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EngineReset.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr int64_t kServerStart = 1700000000;
constexpr int kSets = 10;
constexpr int kFirstSetId = 9600;
constexpr int kContentBall = 501;
constexpr int kFramesPerRound = 120;

// The ten sets as the static event data, each with the player's data.
void runTenSets() {
    const std::vector<int>& kinds = bench::contentToyKinds();
    Json::Value doc;
    for (int s = 0; s < kSets; ++s) {
        Json::Value entry;
        entry["event_id"] = kFirstSetId + s;
        entry["event_type"] = "TOY_SET";
        entry["device_type"].append("android");
        entry["start_time"] = Json::Int64(kServerStart - 3600);
        entry["end_time"] = Json::Int64(kServerStart + 86400 * (s + 1));
        Json::Value detail;
        const int toys = 3 + s % 3;
        for (int k = 0; k < toys; ++k) {
            detail["condition"]["toy_id_" + std::to_string(k + 1)] = kinds[static_cast<std::size_t>(s + k) % kinds.size()];
        }
        Json::Value reward;
        reward["product_type"] = s % 4 == 3 ? "ITEM" : "CURRENCY";
        reward["product_id"] = s % 4 == 3 ? kContentBall : 2;
        reward["product_value"] = s % 4 == 3 ? 1 : 100 * (s + 1);
        detail["reward"]["event_reward_list"].append(reward);
        entry["event_detail"].append(detail);
        doc["eventinfo"]["TOY_SET"].append(entry);
    }
    EventMgr::instance()->initInfo(doc);
    for (int s = 0; s < kSets; ++s) {
        auto* set = dynamic_cast<ToySetEvent*>(EventMgr::instance()->getEventById(kFirstSetId + s));
        if (!set) continue;
        Json::Value data;
        data["is_received_reward"] = false;
        for (std::size_t k = 0; k < set->toy_ids.size(); ++k) {
            Json::Value info;
            info["toy_id"] = set->toy_ids[k];
            info["is_get"] = s % 3 == 2 || k % 2 == 0;
            data["toy_get_info"].append(info);
        }
        set->setUserData(data);
    }
}

engine::Scene* townWithTenSets() {
    engine::TimeSource::getInstance()->setTestMode(kServerStart * 1000000, 0);
    engine::Scene* scene = bench::startTown();
    EnvMgr::instance()->setCurrentTime(kServerStart);
    runTenSets();
    return scene;
}

ToySetEventUI* openScreen(engine::Scene* scene) {
    ToySetEventUI* screen = ToySetEventUI::createByCCB();
    if (!screen) return nullptr;
    scene->addChild(screen);
    screen->open();
    return screen;
}

int figuresUnder(const engine::Node* node) {
    int count = dynamic_cast<const Toy*>(node) ? 1 : 0;
    for (const engine::Node* child : node->getChildren()) count += figuresUnder(child);
    return count;
}

// Counts the figures in every cell the table fills, as bench::CountingSource counts the cells.
class FigureCountingSource : public bench::CountingSource {
public:
    using CountingSource::CountingSource;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        engine::TableViewCell* cell = CountingSource::tableCellAtIndex(table, idx);
        if (cell) figures += figuresUnder(cell);
        return cell;
    }
    long figures = 0;
};

// From the first row to the last, a row at a time.
void scrollEndToEnd(ToySetEventTable* list) {
    engine::TableView* view = list->getTableView();
    const float rowHeight = list->tableCellSizeForIndex(view, 0).height;
    for (float at = view->getContentOffset().y + rowHeight; at <= 0.f; at += rowHeight) {
        view->setContentOffset(engine::Vec2(0.f, at), false);
    }
}

void BM_ToySetScreenOpening(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const bool cached = state.range(0) == 1;
    engine::Scene* scene = townWithTenSets();
    const unsigned long long skeletonsBefore = engine::debug::skeletonFilesRead();
    bench::StepTimes openings;
    long rows = 0;
    long figures = 0;
    for (auto _ : state) {
        if (!cached) engine::FileUtils::getInstance()->purgeCachedEntries();
        const Clock::time_point start = Clock::now();
        {
            bench::Collected collected;
            ToySetEventUI* screen = openScreen(scene);
            ToySetEventTable* list = screen ? screen->getTable() : nullptr;
            if (list && list->getTableView()) {
                // The rows in view were filled by the opening.
                rows += static_cast<long>(list->getTableView()->getUsedCell().size());
                figures += figuresUnder(list->getTableView());
                FigureCountingSource counting(list);
                list->getTableView()->setDataSource(&counting);
                scrollEndToEnd(list);
                list->getTableView()->setDataSource(list);
                rows += counting.fills;
                figures += counting.figures;
            }
            if (screen) screen->close();
        }
        const Clock::duration one = Clock::now() - start;
        openings.add(one);
        state.SetIterationTime(std::chrono::duration<double>(one).count());
        engine::AutoreleasePool::getInstance()->clear();
    }
    const auto rounds = static_cast<double>(state.iterations());
    openings.report(state, "opening");
    state.counters["rows_per_opening"] = static_cast<double>(rows) / rounds;
    state.counters["figures_per_opening"] = static_cast<double>(figures) / rounds;
    state.counters["skeleton_reads_per_opening"] = static_cast<double>(engine::debug::skeletonFilesRead() - skeletonsBefore) / rounds;
    engine::resetEngine();
}
BENCHMARK(BM_ToySetScreenOpening)->ArgName("cached")->Arg(0)->Arg(1)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// A round is 120 frames of the open screen, its toys popped in before the first.
void BM_ToySetScreenFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int framesPerSecond = state.range(0) == 1 ? 1 : 60;
    engine::Scene* scene = townWithTenSets();
    ToySetEventUI* screen = openScreen(scene);
    engine::Director* director = engine::Director::getInstance();
    for (int f = 0; f < kFramesPerRound; ++f) director->mainLoop(bench::kFrameDt);
    if (!screen || !screen->getParent()) {
        state.SkipWithError("no toy-set screen");
        engine::resetEngine();
        return;
    }
    bench::StepTimes frames;
    int64_t now = kServerStart;
    long frame = 0;
    for (auto _ : state) {
        Clock::duration round{0};
        for (int f = 0; f < kFramesPerRound; ++f, ++frame) {
            if (frame % framesPerSecond == 0) EnvMgr::instance()->setCurrentTime(++now);
            const Clock::duration one = bench::collectedFrame();
            frames.add(one);
            round += one;
        }
        state.SetIterationTime(std::chrono::duration<double>(round).count());
    }
    frames.report(state, "frame");
    engine::resetEngine();
}
BENCHMARK(BM_ToySetScreenFrame)
    ->ArgName("second_every_frame")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
