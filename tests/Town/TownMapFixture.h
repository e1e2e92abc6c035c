#pragma once
// A town map layer in the running scene, over a small map or the content map, with map objects made by
// its factory from records of the test's own and their small layouts.
#include <string>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "tests/Town/SmallTownMap.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"

namespace town_test {

class TownMapFixture : public testkit::GameTest {
protected:
    static constexpr auto json = &testkit::json;

    // The map layer over the map now in the overlay (the content map without one), in the scene.
    TownMapLayer* makeMapLayer() {
        TownMapLayer* layer = TownMapLayer::create();
        if (layer) scene()->addChild(layer);
        return layer;
    }

    // The records the tests place: decorations of 1 x 1 (id 1) and 2 x 2 (id 2), a road (3), a town hall
    // of 2 x 2 (4), an obstacle (5) and an expansion area (6).
    static void useObjectRecords() {
        DataMgr::instance()->setTbObject(json(R"([
            {"object_id": 1, "object_type": "DECORATION", "object_resource_code": "test_deco_1x1"},
            {"object_id": 2, "object_type": "DECORATION", "object_resource_code": "test_deco_2x2"},
            {"object_id": 3, "object_type": "DECORATION_LINK", "object_resource_code": "test_road_1"},
            {"object_id": 4, "object_type": "TOWN_HALL", "object_resource_code": "test_hall"},
            {"object_id": 5, "object_type": "OBSTACLE", "object_resource_code": "test_rock"},
            {"object_id": 6, "object_type": "EXPAND", "object_resource_code": "test_plot"}])"));
        testkit::addMapObjectLayout("test_deco_1x1", "map_deco");
        testkit::addMapObjectLayout("test_deco_2x2", "map_deco", 2, 2);
        testkit::addMapObjectLayout("test_road_1", "Road");
        testkit::addMapObjectLayout("test_hall", "town_hall", 2, 2);
        testkit::addMapObjectLayout("test_rock", "Obstacle");
        testkit::addMapObjectLayout("test_plot", "map_expand");
    }

    // The server's record of a placed and opened object: its client action id and a registration time.
    static Json::Value placedRecord(int64_t clientActionId) {
        Json::Value record = testkit::placedAt(clientActionId, 0, 0);
        record["reg_time"] = Json::Int64{1700000000};
        return record;
    }

    // The record's object, made and added by the map layer, standing on the tile; with a client action
    // id when it is not 0, read as the server's record of a placed object.
    static MapObject* place(TownMapLayer* layer, int objectId, int column, int row, int64_t clientActionId = 0) {
        MapObject* object = layer->addMapObject(DataMgr::instance()->getTbObject(objectId), 0);
        if (!object) return nullptr;
        if (clientActionId != 0) object->deserialize(placedRecord(clientActionId));
        object->setTilePos(column, row);
        return object;
    }
};

}  // namespace town_test
