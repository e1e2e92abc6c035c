// Progress reports: 10,000 reports through MissionMgr::onUpdateMission over a daily list and an achievement
// list of 100 missions each and a running welcome programme of 40 (types spread over the 33, a third with a
// condition), beside a loop over the same 240 missions that only compares each one's type with the report's. Per report, the ratio of the two is
// the cost of the definition look-ups and the matching (instructions per step: scripts/bench-instructions
// missions).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/EnvMgr.h"
#include "Mission/MissionMgr.h"
#include "engine/core/EngineReset.h"

namespace {

constexpr int kMissionsPerList = 100;
constexpr int kWelcomeMissions = 40;
constexpr int kWelcomeEvent = 77;
constexpr int64_t kNow = 1700000000;
constexpr int kReports = 10000;
constexpr int kTypes = MissionInfo::BUY_SHOP_TOWER_ID;

MissionInfo::MISSION_TYPE typeOf(int index) { return static_cast<MissionInfo::MISSION_TYPE>(1 + index % kTypes); }

// Both lists' definitions and answers: far from their goals, so that no report announces anything.
void fillLists() {
    for (const MissionInfo::MISSION_INFO_TYPE kind : {MissionInfo::DAILY, MissionInfo::ACHIEVE}) {
        Json::Value table(Json::arrayValue);
        Json::Value element(Json::objectValue);
        for (int i = 0; i < kMissionsPerList; ++i) {
            const int id = 1000 * (kind + 1) + i;
            Json::Value row(Json::objectValue);
            row["mission_id"] = id;
            row["mission_type"] = MissionInfo::getMissionTypeName(typeOf(i));
            row["condition_conf"]["value"] = i % 3 == 0 ? std::to_string(i) : "";
            table.append(row);
            Json::Value entry(Json::objectValue);
            entry["mission_id"] = id;
            entry["slot"] = i;
            entry["goal"] = 1000000000;
            element["mission_list"].append(entry);
        }
        DataMgr::instance()->setMissionInfo(kind, table);
        MissionMgr::instance()->setMissionData(kind, element);
    }
}

// A welcome programme for new players running now, its missions as far from their goals.
void startWelcomeProgramme() {
    EnvMgr::instance()->setCurrentTime(kNow);
    Json::Value missions(Json::arrayValue);
    for (int i = 0; i < kWelcomeMissions; ++i) {
        Json::Value mission(Json::objectValue);
        mission["mission_id"] = 700 + i;
        mission["mission_target_type"] = "NEW";
        mission["mission_type"] = MissionInfo::getMissionTypeName(typeOf(i));
        mission["mission_condition"]["value"] = i % 3 == 0 ? std::to_string(i) : "";
        mission["mission_count"] = 1000000000;
        mission["order_seq"] = i;
        missions.append(mission);
    }
    Json::Value event(Json::objectValue);
    event["event_id"] = kWelcomeEvent;
    event["event_type"] = "WELCOME_MISSION";
    event["device_type"].append("android");
    event["start_time"] = static_cast<Json::Int64>(kNow - 3600);
    event["end_time"] = static_cast<Json::Int64>(kNow + 86400);
    Json::Value detail(Json::objectValue);
    detail["condition"]["level"] = 1;
    detail["condition"]["limit_day"] = 14;
    detail["condition"]["mission_list"] = missions;
    event["event_detail"].append(detail);
    Json::Value info(Json::objectValue);
    info["eventinfo"]["WELCOME_MISSION"].append(event);
    EventMgr::instance()->initInfo(info);
    Json::Value player(Json::objectValue);
    player["target_type"] = "NEW";
    player["target_start_time"] = static_cast<Json::Int64>(kNow - 60);
    if (auto* welcome = dynamic_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(kWelcomeEvent))) {
        welcome->setData(player);
    }
}

void BM_ProgressReports(benchmark::State& state) {
    bench::startEngine();
    fillLists();
    startWelcomeProgramme();
    for (auto _ : state) {
        bench::Collected collected;
        for (int report = 0; report < kReports; ++report) {
            MissionMgr::instance()->onUpdateMission(typeOf(report), 1, report % 5 == 0 ? report % kMissionsPerList : 0, false);
        }
    }
    state.counters["reports"] = kReports;
    auto* welcome = dynamic_cast<WelcomeMissionEvent*>(EventMgr::instance()->getEventById(kWelcomeEvent));
    const WelcomeMission* first = welcome ? welcome->getMission(700) : nullptr;
    // Proof that the welcome list took the reports: its first mission's progress.
    state.counters["welcome_progress"] = first ? first->value : -1;
    engine::resetEngine();
}
BENCHMARK(BM_ProgressReports)->Iterations(20)->Unit(benchmark::kMillisecond);

// The same walk over the same number of missions, comparing only the type.
void BM_TypeCompareOnly(benchmark::State& state) {
    std::vector<MissionInfo::MISSION_TYPE> types;
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < kMissionsPerList; ++i) types.push_back(typeOf(i));
    }
    for (int i = 0; i < kWelcomeMissions; ++i) types.push_back(typeOf(i));
    std::vector<int> values(types.size(), 0);
    for (auto _ : state) {
        bench::Collected collected;
        for (int report = 0; report < kReports; ++report) {
            const MissionInfo::MISSION_TYPE type = typeOf(report);
            for (std::size_t i = 0; i < types.size(); ++i) {
                if (types[i] == type) ++values[i];
            }
            benchmark::DoNotOptimize(values.data());
        }
    }
    state.counters["reports"] = kReports;
}
BENCHMARK(BM_TypeCompareOnly)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
