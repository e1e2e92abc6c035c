#pragma once
// The toy admin suites' game: the data manager as the singleton manager makes it, the building kinds and
// toys of the tables, and toys registered as the home's toy list gives them.
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "ToyBuilding/ToyBuilding.h"
#include "engine/base/Vector.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/MapObjects.h"

namespace toy_admin_test {

constexpr int kShowcaseId = 11;
constexpr int kFactoryId = 12;
constexpr int kTownHallId = 13;
constexpr int kToyBoxId = 14;

inline Json::Value json(const std::string& text) {
    Json::Value value;
    SafeJson::parse(text, value);
    return value;
}

// Toys 41 S green, 42 A red twice and blue, 43 B red, 44 C, 45 D.
inline void loadRecords() {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    DataMgr* data = DataMgr::instance();
    data->setTbObject(json(R"([
        {"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
        {"object_id": 12, "object_type": "TOY_FACTORY", "object_resource_code": "test_factory"},
        {"object_id": 13, "object_type": "TOWN_HALL", "object_resource_code": "test_hall"},
        {"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"}])"));
    data->setTbToy(json(R"([
        {"toy_id": 41, "grade": "S", "toy_resource_code": "bear", "color_1": "GREEN", "is_sellable": true},
        {"toy_id": 42, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "color_2": "RED", "color_3": "BLUE"},
        {"toy_id": 43, "grade": "B", "toy_resource_code": "bear", "color_1": "RED"},
        {"toy_id": 44, "grade": "C", "toy_resource_code": "bear"},
        {"toy_id": 45, "grade": "D", "toy_resource_code": "bear"}])"));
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

inline std::vector<long> idsOf(const std::vector<Toy*>& toys) {
    std::vector<long> ids;
    for (const Toy* toy : toys) ids.push_back(toy ? static_cast<long>(toy->getClientActionId()) : -1);
    return ids;
}

}  // namespace toy_admin_test
