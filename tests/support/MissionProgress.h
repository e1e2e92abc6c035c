#pragma once
// What the game reported to the mission manager, read where the game keeps it: a daily mission of the
// reported type and condition, far from its goal, whose value is the progress the features reported.
//
//     testkit::watchMission(MissionInfo::FEED_TOY_COUNT);     // before the feeding
//     EXPECT_EQ(testkit::missionProgress(MissionInfo::FEED_TOY_COUNT), 1);
//
// Every watched mission of a test is one daily list (watching another starts them all again at 0); a daily
// list the server sends replaces it. The game's reset forgets them.
#include <string>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Mission/MissionData.h"
#include "Mission/MissionMgr.h"
#include "Util/GameReset.h"

namespace testkit {

namespace mission_progress {

constexpr int kFirstId = 990001;
constexpr int kGoal = 1000000000;

inline Json::Value& rows() {
    static Json::Value watched(Json::arrayValue);
    return watched;
}

inline int idOf(MissionInfo::MISSION_TYPE type, const std::string& condition) {
    const Json::Value& watched = rows();
    for (Json::ArrayIndex i = 0; i < watched.size(); ++i) {
        if (watched[i]["mission_type"].asString() == MissionInfo::getMissionTypeName(type) &&
            watched[i]["condition_conf"]["value"].asString() == condition) {
            return kFirstId + static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace mission_progress

// A daily mission of the type and condition (a number, grade or colour as the static table writes it);
// every mission watched so far starts again at 0.
inline void watchMission(MissionInfo::MISSION_TYPE type, const std::string& condition = "") {
    Json::Value& watched = mission_progress::rows();
    if (watched.empty()) GameReset::atReset([] { mission_progress::rows() = Json::Value(Json::arrayValue); });
    if (mission_progress::idOf(type, condition) == 0) {
        Json::Value row(Json::objectValue);
        row["mission_id"] = mission_progress::kFirstId + static_cast<int>(watched.size());
        row["mission_type"] = MissionInfo::getMissionTypeName(type);
        row["condition_conf"]["value"] = condition;
        watched.append(row);
    }
    Json::Value answer(Json::objectValue);
    answer["mission_list"] = Json::Value(Json::arrayValue);
    for (const Json::Value& row : watched) {
        Json::Value entry(Json::objectValue);
        entry["mission_id"] = row["mission_id"];
        entry["slot"] = row["mission_id"];
        entry["goal"] = mission_progress::kGoal;
        entry["value"] = 0;
        answer["mission_list"].append(entry);
    }
    DataMgr::instance()->setMissionInfo(MissionInfo::DAILY, watched);
    MissionMgr::instance()->setMissionData(MissionInfo::DAILY, answer);
}

// The watched mission's value; -1 when it is not watched or no longer in the daily list.
inline int missionProgress(MissionInfo::MISSION_TYPE type, const std::string& condition = "") {
    const int id = mission_progress::idOf(type, condition);
    const MissionData* mission = id ? MissionMgr::instance()->getMissionData(MissionInfo::DAILY, id) : nullptr;
    return mission ? mission->value : -1;
}

}  // namespace testkit
