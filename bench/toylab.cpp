// The toy labs' share of a town frame: the opened town of 500 objects with 20 of them toy labs, every lab
// idle or every lab crossing two toys for an hour (its figures standing, its balloon working, its gauge
// following it every frame and counting down every second, hidden as the edit bar is closed).
// Instructions per frame: scripts/bench-instructions toylab; the crossing labs are read as a ratio to the
// idle ones.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "FullTown.h"
#include "StepTimes.h"
#include "Frame/EnvMgr.h"
#include "Toy/ToyMgr.h"
#include "ToyLab/ToyCrossInfo.h"
#include "ToyLab/ToyLab.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"

namespace {

constexpr int kLabs = 20;
constexpr int kLabObject = 9201;  // the content's toy lab
constexpr int kBear = 11;
constexpr int kBearBall = 501;
constexpr int64_t kFirstToy = 700000;
constexpr int64_t kCrossSeconds = 3600;

// Every 25th object of the town becomes a lab, spread over its rows.
std::vector<ToyLab*> placeLabs(TownMapLayer* layer) {
    std::vector<ToyLab*> labs;
    const std::vector<MapObject*> objects = layer->getMapObjects();
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    for (int i = 0; i < kLabs && i * 25 < static_cast<int>(objects.size()); ++i) {
        const int64_t id = 950000 + i;
        auto* lab = dynamic_cast<ToyLab*>(bench::replaceObject(layer, objects[i * 25], kLabObject, bench::openedRecord(id, now)));
        if (lab) labs.push_back(lab);
    }
    return labs;
}

// The lab crossing two bears of its own, started a minute ago.
ToyCrossInfo crossOf(const ToyLab& lab, int index) {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    const int64_t left = kFirstToy + 2 * index;
    ToyMgr::instance()->addToy(left, kBear, 0, 6, -1, 0, 0, 0, 0, 0, 0);
    ToyMgr::instance()->addToy(left + 1, kBear, 0, 7, -1, 0, 0, 0, 0, 0, 0);
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(lab.getClientActionId());
    record["toy_id1"] = kBear;
    record["toy_id2"] = kBear;
    record["toy_client_action_id1"] = static_cast<Json::Int64>(left);
    record["toy_client_action_id2"] = static_cast<Json::Int64>(left + 1);
    record["result_toy_ball_id"] = kBearBall;
    record["start_time"] = static_cast<Json::Int64>(now - 60);
    record["complete_time"] = static_cast<Json::Int64>(now - 60 + kCrossSeconds);
    ToyCrossInfo info;
    info.deserialize(record);
    return info;
}

int crossingLabs(const std::vector<ToyLab*>& labs) {
    int crossing = 0;
    for (const ToyLab* lab : labs) crossing += lab->getState() == TOYLAB_STATE_CROSSING && lab->getCrossGauge() != nullptr;
    return crossing;
}

void BM_TownFrameWithTwentyLabs(benchmark::State& state) {
    StageTown* stage = bench::fullTown(bench::TownRecords::kOpened);
    const bool crossing = state.range(0) != 0;
    std::vector<ToyLab*> labs = placeLabs(stage->getTownMapLayer());
    for (int i = 0; i < static_cast<int>(labs.size()); ++i) {
        if (crossing) labs[i]->setCrossInfo(crossOf(*labs[i], i));
        labs[i]->refresh();
    }
    for (int frame = 0; frame < 60; ++frame) engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    bench::StepTimes frames;
    for (auto _ : state) frames.add(bench::collectedFrame());
    frames.report(state, "frame");
    state.counters["labs"] = static_cast<double>(labs.size());
    state.counters["crossing"] = crossingLabs(labs);
    engine::resetEngine();
}
// 600 frames: ten seconds, so each gauge counts down ten times.
BENCHMARK(BM_TownFrameWithTwentyLabs)->ArgName("crossing")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
