/*
 * Fills the data manager and the text table with a small known set of records, and offers helpers
 * that put a building on the map and a toy into it. loadToyRecords comes first, because building
 * looks its object up by id among those records and addToy is meant for the toy ids listed there.
 * The records and toys live in shared singletons, not in this header, so what a test adds is
 * visible to all code that asks them.
 */
#pragma once
// The records, buildings and toys of the toy choice tests.
#include <string>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "Town/StageTown.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"

namespace toy_select_test {

// These ids must match the object_id values in loadToyRecords, since building finds its record
// through them.
constexpr int kShowcaseId = 11;
constexpr int kTownHallId = 13;
constexpr int kToyBoxId = 14;

using testkit::json;

// The toys: 31 A red and blue, 32 S red, 33 D red twice and green, 34 B without colours, 35 C.
inline void loadToyRecords() {
    DataMgr* data = DataMgr::instance();
    data->setTbObject(json(R"([
        {"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
        {"object_id": 13, "object_type": "TOWN_HALL", "object_resource_code": "test_hall"},
        {"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"}])"));
    // Toys 34 and 35 have no colours and, in the texts below, no name either. Toy 33 carries red
    // twice, which tells counting colours apart from counting different ones.
    data->setTbToy(json(R"([
        {"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE"},
        {"toy_id": 32, "grade": "S", "toy_resource_code": "bear", "color_1": "RED"},
        {"toy_id": 33, "grade": "D", "toy_resource_code": "bear", "color_1": "RED", "color_2": "RED", "color_3": "GREEN"},
        {"toy_id": 34, "grade": "B", "toy_resource_code": "bear"},
        {"toy_id": 35, "grade": "C", "toy_resource_code": "bear"}])"));
    STR::setLangInfo(json(R"({"langinfo": [
        {"id": "TOWNHALL_TOY_SELECT_POPUP_TITLE", "name": "For the town hall", "type": "UI"},
        {"id": "TOYBOX_TOY_SELECT_POPUP_TITLE", "name": "For the toy box", "type": "UI"},
        {"id": "LEVEL", "name": "Level", "type": "UI"},
        {"id": "RANK", "name": "Rank", "type": "UI"},
        {"id": "CROSS", "name": "In the lab", "type": "UI"},
        {"id": "TOWNHALL", "name": "In the hall", "type": "UI"},
        {"id": "TOYBOX", "name": "In the box", "type": "UI"},
        {"id": "TOY_PLACEMENT_NOT_ENOUGH", "name": "No room there", "type": "UI"},
        {"id": "TOY_PLACEMENT_NOT_ENOUGH_2", "name": "That building is full", "type": "UI"},
        {"id": "31", "name": "Bear", "type": "TOY_NAME"},
        {"id": "32", "name": "Star", "type": "TOY_NAME"},
        {"id": "33", "name": "Duck", "type": "TOY_NAME"}]})"));
}

// Makes an object of the given class from its record and puts it on the stage's map. The row is
// fixed at 72, so callers keep buildings apart by column alone. The record must already be loaded.
template <class Kind>
Kind* building(StageTown* stage, int objectId, int slots, long clientActionId, int column) {
    Kind* object = testkit::makeKind<Kind>(DataMgr::instance()->getTbObject(objectId));
    object->deserialize(testkit::placedAt(clientActionId, column, 72));
    // The records above hold no slot count, so the caller decides how many toys fit.
    object->setSlotCount(slots);
    testkit::putOnMap(stage->getTownMapLayer(), object);
    object->setTilePos(column, 72);
    return object;
}

// Registers a toy with the manager and, when a building is given, places it there. Without one the
// toy stays unplaced.
inline Toy* addToy(long clientActionId, int toyId, int level, ToyBuilding* in = nullptr) {
    Toy* toy = ToyMgr::instance()->addToy(clientActionId, toyId, 0, level, -1, 0, 0, 0, 0, 0, 0);
    // A toy that the manager did not make is never handed to the building; the caller gets the
    // null back.
    if (toy && in) in->addToy(toy, false);
    return toy;
}

}  // namespace toy_select_test
