// The lucky-cross popup's share of a town frame: the opened town of 500 objects alone, and with the popup
// open over it showing ten event cards (each its toy's figure and its once-a-second countdown; the row
// scrolls, as ten cards are wider than the table). Instructions per frame: scripts/bench-instructions
// luckycross; the open popup is read as a ratio to the town alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <json/value.h>

#include "BenchEngine.h"
#include "FullTown.h"
#include "StepTimes.h"
#include "Frame/EnvMgr.h"
#include "ToyLab/ToyLabCrossEventPopup.h"
#include "ToyLab/ToyLabMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"

namespace {

constexpr int kCards = 10;
constexpr int kToys[] = {11, 12};  // the content's toys with toy balls

// Ten events, colour and toy ones by turns, running for a day.
Json::Value tenEvents() {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    Json::Value element(Json::objectValue);
    for (int i = 0; i < kCards; ++i) {
        Json::Value event(Json::objectValue);
        event["event_id"] = 910000 + i;
        event["event_toy_id"] = kToys[i % 2];
        event["start_date"] = static_cast<Json::Int64>(now - 600 + i);
        event["end_date"] = static_cast<Json::Int64>(now + 86400 + i);
        if (i % 2 == 0) {
            event["color_list"].append("RED");
            event["color_list"].append("BLUE");
            element["color"].append(event);
        } else {
            event["toy_id1"] = kToys[0];
            event["toy_id2"] = kToys[1];
            element["toy"].append(event);
        }
    }
    return element;
}

void BM_TownFrameWithTheLuckyCrossPopup(benchmark::State& state) {
    StageTown* stage = bench::fullTown(bench::TownRecords::kOpened);
    const bool open = state.range(0) != 0;
    int cards = 0;
    if (open) {
        ToyLabMgr::instance()->setCrossEventInfo(tenEvents());
        ToyLabCrossEventPopup* popup = ToyLabCrossEventPopup::createByCCB();
        if (popup && stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyLabCrossEvent) && popup->open())
            cards = static_cast<int>(popup->getEvents().size());
    }
    for (int frame = 0; frame < 60; ++frame) engine::Director::getInstance()->mainLoop(bench::kFrameDt);
    bench::StepTimes frames;
    for (auto _ : state) frames.add(bench::collectedFrame());
    frames.report(state, "frame");
    state.counters["cards"] = cards;
    engine::resetEngine();
}
// 600 frames: ten seconds, so each card counts down ten times.
BENCHMARK(BM_TownFrameWithTheLuckyCrossPopup)->ArgName("popup")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
