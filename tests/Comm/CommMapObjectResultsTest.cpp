/*
 * Hands hand-written answers straight to Comm's result handlers and checks what they do to the
 * town, the toys and the request queue. The fixture builds a stage with a showcase, an obstacle
 * and a toy tower, whose client action ids the answers then refer to. Most handlers restart the
 * game on a refused element; the re-read of map objects passes over it instead. Where a test looks
 * into the queue, the server's version answer is delayed first so that the worker leaves the
 * requests there.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "Data/DataMgr.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "devserver/Fault.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"

namespace comm_test {
namespace {

// Holds a town of three objects: the showcase under client action id 100, the obstacle under 110
// and the toy tower under 120.
class CommMapObjectResultsThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        DataMgr::instance()->setTbObject(json(R"([
            {"object_id": 10, "object_type": "SHOWCASE", "object_resource_code": "results_showcase"},
            {"object_id": 11, "object_type": "OBSTACLE", "object_resource_code": "results_obstacle"},
            {"object_id": 12, "object_type": "TOY_TOWER", "object_resource_code": "results_tower"}])"));
        engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the toys' skeletons
        // Three toy ids share one resource code, so a single skeleton serves them all while the
        // answers can still tell the toys apart.
        DataMgr::instance()->setTbToy(json(R"([{"toy_id": 77, "toy_resource_code": "bear"},
            {"toy_id": 78, "toy_resource_code": "bear"}, {"toy_id": 79, "toy_resource_code": "bear"}])"));
        // Tables and layouts have to be in place before place() runs: it looks each object up by
        // its id in the table, and the layout is registered under that record's resource code.
        testkit::addMapObjectLayout("results_showcase", "showcase");
        testkit::addMapObjectLayout("results_obstacle", "Obstacle");
        testkit::addMapObjectLayout("results_tower", "toy_tower");
        _stage = makeStage();
        place(10, 100);
        place(11, 110);
        place(12, 120);
    }

    // The object is created from its table record and then given a server-like record. That record
    // supplies the client action id by which the answers and the map lookups find it again.
    MapObject* place(int objectId, int64_t clientActionId) {
        MapObject* object = _stage->addMapObject(false, DataMgr::instance()->getTbObject(objectId), {}, nullptr, 0, false);
        Json::Value record(Json::objectValue);
        record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
        record["reg_time"] = 1000;
        record["slot_count"] = 2;
        object->deserialize(record);
        return object;
    }

    // Reads the names from a view of the queue and takes nothing out. A request the worker has
    // already taken is missing here, so callers hold the worker back first.
    std::vector<std::string> queuedNames() const {
        std::vector<std::string> names;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) names.push_back(entry.action["name"].asString());
        return names;
    }

    CountingStage* _stage = nullptr;
};

TEST_F(CommMapObjectResultsThread, ConfirmedUpgradeReachesOnlyBuildings) {
    // The worker must not answer (and so take) the request before it is looked at in the queue.
    server.injectFault("/api/version", devserver::Fault::delayed(std::chrono::milliseconds(5000)));
    // The entries name the obstacle, an id that no object has, the showcase and last the tower.
    // The tower's request therefore also shows that the three before it did not end the walk.
    Json::Value data = json(R"({"result_list": [{"result": true, "client_action_id": 110},
        {"result": true, "client_action_id": 999}, {"result": true, "client_action_id": 100},
        {"result": true, "client_action_id": 120}]})");
    Comm::instance()->processTbObjectUpgradeFinish(data);
    // Only the toy tower answers a confirmed upgrade: it asks for the highest toy levels again.
    EXPECT_EQ(queuedNames(), (std::vector<std::string>{"tb_toy_max_level_list_get"}));
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

TEST_F(CommMapObjectResultsThread, ConfirmationsPastTheBoundAskTheServerNoMore) {
    Comm::Settings settings = Comm::getSettings();
    // With a bound of 2 and 5 entries, 2 are handled and 3 dropped. All four accepted entries name
    // the tower, so each handled one queues one request and the queue length gives the number
    // handled.
    settings.maxAnswerElements = 2;
    Comm::setSettings(settings);
    server.injectFault("/api/version", devserver::Fault::delayed(std::chrono::milliseconds(5000)));
    Json::Value data = json(R"({"result_list": []})");
    for (int i = 0; i < 4; ++i) data["result_list"].append(json(R"({"result": true, "client_action_id": 120})"));
    // Entries past the bound are dropped unread: a refusal among them restarts nothing.
    data["result_list"].append(json(R"({"result": false, "message": "past the bound"})"));
    Comm::instance()->processTbObjectUpgradeFinish(data);
    EXPECT_EQ(queuedNames(), (std::vector<std::string>{"tb_toy_max_level_list_get", "tb_toy_max_level_list_get"}));
    EXPECT_TRUE(logged("processTbObjectUpgradeFinish: 3 of its 5 entries dropped."));
    EXPECT_FALSE(logged("past the bound"));
}

TEST_F(CommMapObjectResultsThread, ToyAnswerCreatesUpdatesAndPlacesToys) {
    // Entry by entry: the first makes a toy without a building, the second has toy id 0 and is
    // rejected, the third goes into the showcase, the fourth names the obstacle as its building.
    // The fifth repeats client action id 1 and so raises that toy from level 3 to 5 instead of
    // adding another. Toys 1, 3 and 4 remain, hence the size of 3.
    Json::Value data = json(R"({"result_list": [
        {"result": true, "client_action_id": 1, "toy_id": 77, "toy_level": 3, "map_object_slot_id": null},
        {"result": true, "client_action_id": 2, "toy_id": 0},
        {"result": true, "client_action_id": 3, "toy_id": 78, "map_object_slot_id": 100, "status": "COMPOSITE"},
        {"result": true, "client_action_id": 4, "toy_id": 79, "map_object_slot_id": 110},
        {"result": true, "client_action_id": 1, "toy_id": 77, "toy_level": 5}]})");
    Comm::instance()->processTbToyGet(data);
    ToyMgr* toys = ToyMgr::instance();
    ASSERT_EQ(toys->getToys().size(), 3u);
    EXPECT_EQ(toys->getToyFromClientActionId(1)->getLevel(), 5);
    EXPECT_EQ(toys->getToyFromClientActionId(1)->getBuilding(), nullptr);
    EXPECT_EQ(toys->getToyFromClientActionId(2), nullptr);
    EXPECT_TRUE(logged("Toy data fault."));
    auto* showcase = dynamic_cast<Showcase*>(_stage->getTownMapLayer()->getMapObject(100));
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->getToys(), (std::vector<Toy*>{toys->getToyFromClientActionId(3)}));
    EXPECT_TRUE(toys->getToyFromClientActionId(3)->isInToyLab());
    // The toy is kept although object 110 is no toy building; just the placing fails, with the
    // logged assertion.
    EXPECT_NE(toys->getToyFromClientActionId(4), nullptr);
    EXPECT_TRUE(logged("Assert failed: ToyBuilding obj is nullptr."));
}

TEST_F(CommMapObjectResultsThread, RefusedToyEntryStopsBeforeLaterToys) {
    // The third entry would be valid on its own, so its missing toy shows that the walk ended at
    // the refusal.
    Json::Value data = json(R"({"result_list": [{"result": true, "client_action_id": 1, "toy_id": 77},
        {"result": false, "message": "gone"}, {"result": true, "client_action_id": 5, "toy_id": 77}]})");
    Comm::instance()->processTbToyGet(data);
    // The first toy was added before the refusal; the restart then cleared the town, toys included.
    EXPECT_EQ(loggedCount("addToy : "), 1);
    EXPECT_EQ(ToyMgr::instance()->getToyFromClientActionId(5), nullptr);
    EXPECT_TRUE(logged("ERRMSG CLIENT:processTbToyGet failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:gone"));
}

// Pairs a handler, held as a pointer to a member function, with the text it must log after the
// client prefix.
struct FailureTextCase {
    void (Comm::*handler)(Json::Value&);
    const char* failureText;
};

TEST_F(CommMapObjectResultsThread, EachHandlerRestartsWithItsOwnFailureText) {
    const FailureTextCase cases[] = {
        {&Comm::processTbObjectMake, "TbObjectMake failure."},
        {&Comm::processTbTutorialObjectMake, "processTbTutorialObjectMake failure."},
        {&Comm::processTbObjectDecoMove, "TbObjectDecoMove failure."},
        {&Comm::processTbInventoryDecoObjectSell, "TbInventoryDecoObjectSell failure."},
        {&Comm::processTbToyMapObjectPoll, "processTbToyMapObjectPoll failure."},
        {&Comm::processTbMapObjectCoinAutogen, "processTbMapObjectCoinAutogen failure."},
    };
    for (const FailureTextCase& c : cases) {
        engine::engineLog().clear();
        // Every case gets its own stage and an empty log, because the handler before it has
        // restarted the game.
        makeStage();
        Json::Value data = json(R"({"result_list": [{"result": false, "message": "refused"}]})");
        (Comm::instance()->*c.handler)(data);
        EXPECT_TRUE(logged(std::string("ERRMSG CLIENT:") + c.failureText)) << c.failureText;
        step(2);
    }
}

TEST_F(CommMapObjectResultsThread, ReReadObjectsTakeTheirRecordsAndRefusalsArePassedOver) {
    // Object 100 stands after the refused entry, so its new position shows that the walk went on.
    // Id 999 matches no object and must neither create one nor log a failure.
    Json::Value data = json(R"({"result_list": [
        {"result": true, "client_action_id": 110, "reg_time": 1000, "pos_x": 7, "pos_y": 9},
        {"result": true, "client_action_id": 999, "pos_x": 1, "pos_y": 1},
        {"result": false, "message": "gone"},
        {"result": true, "client_action_id": 100, "reg_time": 1000, "pos_x": 4, "pos_y": 6}]})");
    Comm::instance()->processTbMapObjectGet(data);
    TownMapLayer* map = _stage->getTownMapLayer();
    EXPECT_EQ(map->getMapObject(110)->getTilePos(), engine::Vec2(7, 9));
    EXPECT_EQ(map->getMapObject(100)->getTilePos(), engine::Vec2(4, 6));
    EXPECT_EQ(map->getMapObject(999), nullptr);
    EXPECT_EQ(loggedCount("Assert failed: processTbMapObjectGet failed"), 1);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));

    // Nor does an answer without its list restart the game.
    Json::Value empty = json(R"({})");
    Comm::instance()->processTbMapObjectGet(empty);
    // The log has not been cleared since the first answer, so 2 means one more failure for the
    // missing list.
    EXPECT_EQ(loggedCount("Assert failed: processTbMapObjectGet failed"), 2);
    EXPECT_FALSE(logged("ERRMSG CLIENT:"));
}

}  // namespace
}  // namespace comm_test
