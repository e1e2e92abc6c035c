/*
 * Sets up the tables, clock, id counter and stage that the toy factory tests start from, and gives
 * them helpers to place buildings and write server records. The rows refer to one another by id:
 * the toy links to its ball, and the slots name the toy and the factory. Times are counted from
 * one fixed moment, so a slot's progress is the same in each run. SetUp fills the tables before it
 * builds the stage, and the placing helpers need both. Requests are read from Comm's queue,
 * without a server.
 */
#pragma once
// A town with a toy factory read from its packaged layout ("factory_wood", four toy-ball slots), a
// showcase, the bear's toy ball (600 s to make, 100 gems to finish at once) and the bear itself.
#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Showcase/Showcase.h"
#include "ToyFactory/ToyFactory.h"
#include "Tutorial/TutorialMgr.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"

namespace toyfactory_test {

// The object, ball and toy ids are repeated as plain numbers in the JSON rows of SetUp, so both
// places have to change together.
constexpr int kFactoryObject = 2001;
constexpr int kBearBall = 501;
constexpr int kBear = 11;
constexpr int64_t kNow = 1700000000;
constexpr int64_t kFactoryId = 900;

class ToyFactoryFixture : public mapedit_test::EditFlowFixture {
protected:
    void SetUp() override {
        EditFlowFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        // The rows must be in place before a building is created, since place() and showcase()
        // look theirs up here.
        data->setTbObject(testkit::json(R"([
            {"object_id": 2001, "object_type": "TOY_FACTORY", "object_resource_code": "factory_wood", "flash_gem": 5},
            {"object_id": 10, "object_type": "SHOWCASE", "object_resource_code": "showcase_01"}])"));
        // Every toy is welcome in the showcase.
        data->setTbShowcase(testkit::json(R"([{"object_id": 10}])"));
        data->setTbItem(testkit::json(R"([{"item_id": 501, "item_code": "bear_ball", "type": "TOY_BALL",
            "make_time": 600, "make_flash_gem": 100, "open_exp": 4}])"));
        // link_item_id 501 ties the bear to its ball, which has the making time and the gem price.
        data->setTbToy(testkit::json(R"([{"toy_id": 11, "toy_resource_code": "bear", "grade": "A",
            "link_item_id": 501, "is_sellable": true, "sell_price_coin": 30}])"));
        data->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000, "USER_MAX_LEVEL": 50})"));
        EnvMgr::instance()->setCurrentTime(kNow);
        // Tests that depend on the id counter set their own value over this one.
        EnvMgr::instance()->setClientActionId(5000);
        TutorialMgr::instance()->setOpeningCompleted(true);
        // Comes last, so the stage is built with the tables, the clock and the finished opening
        // already set.
        buildStage();
    }

    // The factory read from the server's record with these slots, `slots` of them usable.
    ToyFactory* place(const Json::Value& slots = Json::Value(Json::arrayValue), int slotCount = 2) {
        auto* factory = dynamic_cast<ToyFactory*>(
            _stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(kFactoryObject), 1));
        // Null when the map gives no object or one of another kind; tests assert on the result
        // before using it.
        if (!factory) return nullptr;
        Json::Value record = testkit::placedAt(kFactoryId, 13, 50);
        record["map_toy_list"] = slots;
        record["object_level"] = 1;
        // Set on both sides of the reading: before it, so the slots are usable while the record's
        // toys are read, and after it, so the count asked for holds whatever the reading left.
        factory->setSlotCount(slotCount);
        factory->deserialize(record);
        factory->setSlotCount(slotCount);
        return factory;
    }
    // A slot of the home's "map_toy_list".
    static Json::Value slot(int slotId, const char* status, int64_t clientActionId, int64_t startedAgo = 100) {
        Json::Value entry;
        entry["slot_id"] = slotId;
        entry["map_object_client_action_id"] = static_cast<Json::Int64>(kFactoryId);
        entry["client_action_id"] = static_cast<Json::Int64>(clientActionId);
        entry["reg_time"] = static_cast<Json::Int64>(kNow - startedAgo);
        entry["start_time"] = static_cast<Json::Int64>(kNow - startedAgo);
        // The end lies 600 s after the start, as in the ball's make_time. With the default of 100
        // s ago, 500 s remain; a startedAgo of 600 or more puts the end at or before the current
        // time.
        entry["end_time"] = static_cast<Json::Int64>(kNow - startedAgo + 600);
        entry["status"] = status;
        entry["toy_id"] = kBear;
        return entry;
    }
    static Json::Value list(std::initializer_list<Json::Value> entries) {
        Json::Value all(Json::arrayValue);
        for (const Json::Value& entry : entries) all.append(entry);
        return all;
    }
    Showcase* showcase(int slotCount, int64_t clientActionId = 700) {
        auto* building = testkit::makeKind<Showcase>(DataMgr::instance()->getTbObject(mapedit_test::kShowcase));
        if (!building) return nullptr;
        testkit::putOnMap(_stage->getTownMapLayer(), building);
        building->deserialize(testkit::placedAt(clientActionId, 20, 40));
        // Set after the record is read, so the count asked for is the one that stays.
        building->setSlotCount(slotCount);
        return building;
    }
    // The first map-toy record of each queued request of that name.
    static std::vector<Json::Value> sentToys(const std::string& name) {
        std::vector<Json::Value> records;
        // Looks at requests still waiting in the queue, in queue order; the result is empty when
        // none has that name.
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests)
            if (entry.action["name"].asString() == name) records.push_back(entry.action["data"]["map_toy_list"][0]);
        return records;
    }
    // Drops the const so that a test can change the ball's row in place. The change is seen by
    // whatever reads that row afterwards, until SetUp loads the table again.
    static TbItem* bearBall() { return const_cast<TbItem*>(DataMgr::instance()->getTbItem(kBearBall)); }
    static void setGems(int gems) { InventoryMgr::instance()->setCurrency(CURRENCY_GEM, gems, 0); }
    static int gems() { return InventoryMgr::instance()->getCurrency(CURRENCY_GEM); }
};

}  // namespace toyfactory_test
