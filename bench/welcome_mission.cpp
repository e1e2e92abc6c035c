// The welcome window opened over a programme of 40 missions, the player's progress spread over the three
// row states: reading its layout and a sample row, the display order, the rows in view built and filled,
// the time left and the bonus, and the first frame (instructions per step: scripts/bench-instructions
// welcome_mission).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include <json/value.h>

#include "CollectedInstructions.h"
#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/EnvMgr.h"
#include "PlayerAtHome.h"
#include "WelcomeMission/WelcomeMissionTableView.h"
#include "WelcomeMission/WelcomeMissionUI.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"

namespace {

constexpr int64_t kNow = 1700000000;
constexpr int kEventId = 9501;
constexpr int kMissions = 40;

// A programme of `count` missions for new players, each with two rewards.
Json::Value programme(int count) {
    Json::Value entry;
    entry["event_id"] = kEventId;
    entry["event_type"] = "WELCOME_MISSION";
    entry["device_type"].append("android");
    entry["start_time"] = Json::Int64(kNow - 3600);
    entry["end_time"] = Json::Int64(kNow + 7 * 86400);
    Json::Value& condition = entry["event_detail"][0]["condition"];
    condition["level"] = 1;
    condition["limit_day"] = 14;
    for (int i = 0; i < count; ++i) {
        Json::Value mission;
        mission["mission_id"] = 8000 + i;
        mission["mission_target_type"] = "NEW";
        mission["mission_type"] = i % 2 ? "FEED_TOY_COUNT" : "BUY_SHOP_SHOWCASE_ID";
        mission["mission_condition"]["value"] = "0";
        mission["mission_count"] = 5;
        mission["order_seq"] = i + 1;
        for (int k = 0; k < 2; ++k) {
            Json::Value reward;
            reward["product_type"] = "CURRENCY";
            reward["product_id"] = 2;
            reward["product_value"] = 100 * (k + 1);
            mission["reward_list"].append(reward);
        }
        condition["mission_list"].append(mission);
    }
    Json::Value bonus;
    bonus["product_type"] = "CURRENCY";
    bonus["product_id"] = 2;
    bonus["product_value"] = 1000;
    entry["event_detail"][0]["reward"]["event_reward_list"].append(bonus);
    Json::Value doc;
    doc["eventinfo"]["WELCOME_MISSION"].append(entry);
    return doc;
}

// A third complete and waiting, a third rewarded, the rest under way.
Json::Value progress(int count) {
    Json::Value data;
    data["target_type"] = "NEW";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(8000 + i);
        data["mission"][id] = i % 3 == 2 ? 2 : 5;
        data["mission_reward"][id] = i % 3 == 1;
    }
    return data;
}

void BM_WelcomeScreenOpen(benchmark::State& state) {
    engine::Scene* scene = bench::startTown();
    EnvMgr::instance()->setCurrentTime(kNow);
    const int count = static_cast<int>(state.range(0));
    EventMgr::instance()->initInfo(programme(count));
    auto* event = dynamic_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(kEventId));
    if (!event) {
        state.SkipWithError("no welcome programme");
        engine::resetEngine();
        return;
    }
    event->setData(progress(count));
    engine::Director* director = engine::Director::getInstance();
    std::size_t rowsInView = 0;
    for (auto _ : state) {
        WelcomeMissionUI* screen = nullptr;
        {
            bench::Collected collected;
            screen = WelcomeMissionUI::createByCCB();
            if (screen) {
                scene->addChild(screen);
                screen->open();
            }
            director->mainLoop(bench::kFrameDt);
        }
        state.PauseTiming();
        if (screen && screen->getTableView()) rowsInView = screen->getTableView()->getUsedCell().size();
        if (screen) screen->close();
        // The next order needs progress to have changed: the screen keeps the sorted list as it is.
        event->needs_reorder = true;
        engine::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
    state.counters["missions"] = count;
    state.counters["rows_in_view"] = static_cast<double>(rowsInView);
    engine::resetEngine();
}
BENCHMARK(BM_WelcomeScreenOpen)->Arg(kMissions)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
