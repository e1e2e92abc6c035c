#pragma once
// A logged-in own town over the development server, with mission definitions and lists of the test's own:
// what the mission manager announces shows as toasts on the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mission/MissionMgr.h"
#include "Mission/MissionNotice.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace mission_test {

class MissionTownFixture : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        stage = logInAtHome();
    }

    // A definition row: {"mission_id", "mission_type", "order_seq", "condition_conf": {"value"}}.
    static Json::Value definition(int id, MissionInfo::MISSION_TYPE type, int order, const std::string& condition = "") {
        Json::Value row(Json::objectValue);
        row["mission_id"] = id;
        row["mission_type"] = MissionInfo::getMissionTypeName(type);
        row["order_seq"] = order;
        row["condition_conf"]["value"] = condition;
        return row;
    }
    // An answer entry of the server's list.
    static Json::Value entry(int id, int slot, int goal, int value, bool taken = false) {
        Json::Value mission(Json::objectValue);
        mission["mission_id"] = id;
        mission["slot"] = slot;
        mission["goal"] = goal;
        mission["value"] = value;
        mission["is_reward"] = taken ? 1 : 0;
        return mission;
    }
    // The kind's definitions and its list from one answer element.
    static void setList(MissionInfo::MISSION_INFO_TYPE kind, const std::vector<Json::Value>& definitions,
                        const std::vector<Json::Value>& entries, int64_t nextReset = 0) {
        Json::Value table(Json::arrayValue);
        for (const Json::Value& row : definitions) table.append(row);
        DataMgr::instance()->setMissionInfo(kind, table);
        Json::Value element(Json::objectValue);
        element["server_action_id"] = 77;
        element["next_reset_time"] = static_cast<Json::Int64>(nextReset);
        element["mission_list"] = Json::Value(Json::arrayValue);
        for (const Json::Value& mission : entries) element["mission_list"].append(mission);
        MissionMgr::instance()->setMissionData(kind, element);
    }
    static std::vector<int> order(MissionInfo::MISSION_INFO_TYPE kind) {
        std::vector<int> ids;
        for (int i = 0; i < MissionMgr::instance()->getMissionCount(kind); ++i) {
            ids.push_back(MissionMgr::instance()->getMissionDataByIndex(kind, i)->mission_id);
        }
        return ids;
    }
    // The toasts on the stage, oldest first.
    std::vector<MissionNotice*> toasts() const { return testkit::childrenOf<MissionNotice>(stage); }

    comm_test::CountingStage* stage = nullptr;
};

}  // namespace mission_test
