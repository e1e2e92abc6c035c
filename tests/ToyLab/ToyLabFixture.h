#pragma once
// The developer logged in on the packaged base data at a fixed server time, with the packaged toy lab
// (object 9201, its own layout) on the map, the two crossing bears of the home, the edit bars, and
// the player at level 3 holding 15 gems. A cross of ball 501 costs 10 gems to finish at once.
#include <string>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Toy/ToyMgr.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyLab/ToyLab.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/MsgBox.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace toylab_test {

constexpr int kLabObject = 9201;
constexpr int kFactoryObject = 2001;
constexpr int64_t kLabId = 200030;
constexpr int64_t kFactoryId = 200003;
constexpr int64_t kLeftBear = 300010;
constexpr int64_t kRightBear = 300011;
constexpr int kBear = 11;
constexpr int kBearBall = 501;
constexpr int kHighBall = 503;  // needs level 5
constexpr int64_t kNow = 1700000000;

class ToyLabFixture : public comm_test::CommFixture {
protected:
    void SetUp() override {
        logInOnPackagedData();
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 15, 0);
        stage->createMapObjectEditUI();
        ToyMgr::instance()->addToy(kLeftBear, kBear, 0, 6, -1, 0, 0, 0, 0, 0, 0);
        ToyMgr::instance()->addToy(kRightBear, kBear, 0, 7, -1, 0, 0, 0, 0, 0, 0);
        lab = dynamic_cast<ToyLab*>(place(kLabObject, kLabId, 10, 20));
        ASSERT_NE(lab, nullptr);
    }

    // The developer logged in at the fixed server time on the packaged objects, items, toys and factors, at
    // level 3; nothing on the map.
    void logInOnPackagedData() {
        CommFixture::SetUp();
        const Json::Value base = packagedContent();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        EnvMgr::instance()->setCurrentTime(kNow);
        DataMgr* data = DataMgr::instance();
        data->setTbObject(base["tb_object"]);
        data->setTbItem(base["tb_base_item"]);
        data->setTbToy(base["toy_list"]);
        data->loadFactor(base["factor_list"]);
        InventoryMgr::instance()->setUserStatus(json(R"({"user_id": 1001, "level": 3})"));
    }

    MapObject* place(int objectId, int64_t clientActionId, int column, int row) {
        MapObject* object = stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(objectId), 1);
        if (object) object->deserialize(testkit::placedAt(clientActionId, column, row));
        return object;
    }
    // An opened toy factory with free slots.
    ToyFactory* placeFactory() {
        auto* factory = dynamic_cast<ToyFactory*>(place(kFactoryObject, kFactoryId, 20, 40));
        if (factory) factory->setSlotCount(2);
        return factory;
    }

    // The lab crossing the two bears into the ball, started `elapsed` seconds ago over `total` seconds.
    void cross(int64_t elapsed, int64_t total, int ball = kBearBall) {
        Json::Value record(Json::objectValue);
        record["user_id"] = 1001;
        record["client_action_id"] = static_cast<Json::Int64>(kLabId);
        record["toy_id1"] = kBear;
        record["toy_id2"] = kBear;
        record["toy_client_action_id1"] = static_cast<Json::Int64>(kLeftBear);
        record["toy_client_action_id2"] = static_cast<Json::Int64>(kRightBear);
        record["result_toy_ball_id"] = ball;
        record["start_time"] = static_cast<Json::Int64>(kNow - elapsed);
        record["complete_time"] = static_cast<Json::Int64>(kNow - elapsed + total);
        ToyCrossInfo info;
        info.deserialize(record);
        lab->setCrossInfo(info);
        lab->refresh();
    }
    void finished(int ball = kBearBall) { cross(700, 600, ball); }

    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
    // The message of the stage's newest message box; empty without one.
    std::string messageShown() const {
        MsgBox* box = testkit::lastChildOf<MsgBox>(stage);
        return box ? box->getMessage() : "";
    }
    void closeMessages() {
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) box->removeFromParentAndCleanup(true);
    }
    // The lab actions of that name in what was posted or is still queued, in order.
    std::vector<Json::Value> sent(const std::string& name) {
        Comm::instance()->flush();
        tickUntil([] { return Comm::getRequestQueueSize() == 0; });
        std::vector<Json::Value> records;
        for (const Json::Value& action : postedActions(name)) records.push_back(action["data"]["list"][0]);
        return records;
    }

    comm_test::CountingStage* stage = nullptr;
    ToyLab* lab = nullptr;
};

}  // namespace toylab_test
