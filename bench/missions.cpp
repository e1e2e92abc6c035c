// Progress reports: 10,000 reports through MissionMgr::onUpdateMission over a daily list and an achievement
// list of 100 missions each (types spread over the 33, a third with a condition), beside a loop over the
// same missions that only compares each one's type with the report's. Per report, the ratio of the two is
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
#include "Mission/MissionMgr.h"
#include "engine/core/EngineReset.h"

namespace {

constexpr int kMissionsPerList = 100;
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

void BM_ProgressReports(benchmark::State& state) {
    bench::startEngine();
    fillLists();
    for (auto _ : state) {
        bench::Collected collected;
        for (int report = 0; report < kReports; ++report) {
            MissionMgr::instance()->onUpdateMission(typeOf(report), 1, report % 5 == 0 ? report % kMissionsPerList : 0, false);
        }
    }
    state.counters["reports"] = kReports;
    engine::resetEngine();
}
BENCHMARK(BM_ProgressReports)->Iterations(20)->Unit(benchmark::kMillisecond);

// The same walk over the same number of missions, comparing only the type.
void BM_TypeCompareOnly(benchmark::State& state) {
    std::vector<MissionInfo::MISSION_TYPE> types;
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < kMissionsPerList; ++i) types.push_back(typeOf(i));
    }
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
