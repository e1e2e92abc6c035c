#pragma once
// The toy admin suites' game: the data manager as the singleton manager makes it, the building kinds and
// toys of the tables, and toys registered as the home's toy list gives them.
#include <vector>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyBuilding/ToyBuilding.h"
#include "engine/base/Vector.h"
#include "engine/platform/FileUtils.h"
#include "tests/UI/ToySelectRecords.h"
#include "tests/support/GameTest.h"
#include "tests/support/MapObjects.h"

namespace toy_admin_test {

using toy_select_test::json;
using toy_select_test::kShowcaseId;
using toy_select_test::kTownHallId;
using toy_select_test::kToyBoxId;

// The toy choice's records: toys 31 A red and blue, 32 S red, 33 D red twice and green, 34 B, 35 C.
inline void loadRecords() {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    toy_select_test::loadToyRecords();
}

// The registry's toy, stored as living in a building of that kind ("" none), standing in `in` when given.
inline Toy* addToy(long clientActionId, int toyId, int level, const char* mapObjectType, ToyBuilding* in = nullptr) {
    Toy* toy = ToyMgr::instance()->addToy(clientActionId, toyId, 0, level, -1, 0, 0, 0, 0, 0, 0);
    if (!toy) return nullptr;
    Json::Value record(Json::objectValue);
    record["map_object_type"] = mapObjectType;
    toy->setAddData(record);
    if (in) in->addToy(toy, false);
    return toy;
}

// Buildings off the map, alive while the owner keeps the vector.
inline ToyBuilding* building(engine::Vector<ToyBuilding*>& keep, int objectId) {
    ToyBuilding* object = testkit::makeKind<ToyBuilding>(DataMgr::instance()->getTbObject(objectId));
    object->setSlotCount(50);
    keep.pushBack(object);
    return object;
}

// A game with the tables' toys and the data manager; the scene is emptied before the game ends.
class AdminDataGame : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadRecords();
        Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
        data = ToyAdminDataManager::instance();
    }
    void TearDown() override {
        if (engine::Scene* running = scene()) running->removeAllChildren();
        Singleton<ToyAdminDataManager>::destruct();
        GameTest::TearDown();
    }

    ToyAdminDataManager* data = nullptr;
};

inline std::vector<long> idsOf(const std::vector<Toy*>& toys) {
    std::vector<long> ids;
    for (const Toy* toy : toys) ids.push_back(toy ? static_cast<long>(toy->getClientActionId()) : -1);
    return ids;
}

}  // namespace toy_admin_test
