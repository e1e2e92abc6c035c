#pragma once
// A town stage on its real map with toy buildings of each kind, toys from the registry, and the queued
// server actions, for the toy-holding building base and its sale popup.
#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Comm/CommRecords.h"
#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyBuilding/ToyBuilding.h"
#include "TownHall/TownHall.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/MsgBox.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace toy_building_test {

constexpr int kShowcaseId = 11;
constexpr int kTownHallId = 13;
constexpr int kToyBoxId = 14;
constexpr int kToyId = 31;
constexpr int kOtherToyId = 32;
constexpr int kColumn = 22;
constexpr int kRow = 72;

// A toy building whose refusals the test sets and whose placement effects' ends it counts.
template <class Kind>
class TestKind : public Kind {
public:
    MAP_OBJECT_CREATE_FUNC(TestKind)
    bool addToy(Toy* toy, bool placeNow) override { return !refuses && Kind::addToy(toy, placeNow); }
    void onEndOfPollEffect(Toy* toy) override { pollEffectsEnded.push_back(toy); }
    bool refuses = false;
    std::vector<Toy*> pollEffectsEnded;
};

using TestShowcase = TestKind<Showcase>;
using TestTownHall = TestKind<TownHall>;
using TestToyBox = TestKind<ToyBox>;

class ToyBuildingFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbObject(testkit::json(R"([
            {"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
            {"object_id": 13, "object_type": "TOWN_HALL", "object_resource_code": "test_hall"},
            {"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test%s_box"}])"));
        data->setTbToy(testkit::json(R"([
            {"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "sell_price_coin": 12500},
            {"toy_id": 32, "grade": "B", "toy_resource_code": "no_such_skeleton", "sell_price_coin": 40}])"));
        STR::setLangInfo(testkit::json(R"({"langinfo": [
            {"id": "TOY_PLACEMENT_NOT_ENOUGH_2", "name": "That building is full", "type": "UI"},
            {"id": "SELL_CONFIRM_TEXT", "name": "Sell for %d coins?", "type": "UI"},
            {"id": "SELL_TOY_CONFIRM_TEXT", "name": "Sell the toy for %d coins?", "type": "UI"}]})"));
        stage = townStage(false);
        ASSERT_NE(stage->getTownMapLayer(), nullptr);
        stage->getTownMapLayer()->setMapPosToCenter(0.f);
    }

    // Of the record, with its slots and client action id, on the map at the tile.
    template <class Kind>
    Kind* placed(int objectId, int slots, long clientActionId, int column = kColumn, int row = kRow) {
        Kind* object = testkit::makeKind<Kind>(DataMgr::instance()->getTbObject(objectId));
        object->setSlotCount(slots);
        object->setClientActionId(clientActionId);
        testkit::putOnMap(stage->getTownMapLayer(), object);
        object->setTilePos(column, row);
        return object;
    }
    TestShowcase* showcase(int slots, long id, int column = kColumn, int row = kRow) {
        TestShowcase* object = placed<TestShowcase>(kShowcaseId, slots, id, column, row);
        // As its layout would give it: the node its toys stand in.
        engine::Node* place = engine::Node::create();
        object->addChild(place);
        object->onAssignCCBMemberVariable(object, "c_position", place);
        return object;
    }
    // A toy of the registry at a level, held by no building yet.
    static Toy* toy(long clientActionId, int level = 1, int toyId = kToyId) {
        return ToyMgr::instance()->addToy(clientActionId, toyId, 0, level, -1, 0, 0, 0, 0, 0, 0);
    }
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
        return found;
    }
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }
    bool failedCheck(const std::string& text) const { return engineLogContains("Assert failed: " + text); }

    StageTown* stage = nullptr;
};

}  // namespace toy_building_test
