#pragma once
// Toys with table records over the packaged bear skeleton, the level table and the coin constants, on a
// town stage made on demand.
#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "TownHall/TownHall.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/ObjectBalloon.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"

namespace toy_test {

constexpr int kBear = 11;      // grade A, red and blue
constexpr int kCat = 12;       // grade B, blue
constexpr int kPlain = 13;     // no weights: no coins
constexpr int kHallObject = 13;
constexpr int kHallId = 700;

using testkit::json;

// The toys' tables: bear, cat, a toy without weights and two unsafe resource codes; the town hall and
// the toy box; the coin constants and the level table.
inline void loadToyTables() {
    DataMgr* data = DataMgr::instance();
    data->setTbToy(json(R"([
        {"toy_id": 11, "toy_resource_code": "bear", "grade": "A", "color_1": "RED", "color_2": "BLUE"},
        {"toy_id": 12, "toy_resource_code": "cat", "grade": "B", "color_1": "BLUE"},
        {"toy_id": 13, "toy_resource_code": "bear"},
        {"toy_id": 14, "toy_resource_code": "../bear", "grade": "A"},
        {"toy_id": 15, "toy_resource_code": "%n%n", "grade": "A"}])"));
    data->setTbObject(json(R"([{"object_id": 13, "object_type": "TOWN_HALL", "object_resource_code": "test_hall"},
                               {"object_id": 7, "object_type": "TOY_BOX", "object_resource_code": "test_box"}])"));
    TbFactor* factor = data->getTbFactor();
    factor->loadFactor(json(R"({"USER_MAX_CURRENCY": 999999999, "BALANCE_CONSTANT_COIN_SCALE": 15, "BALANCE_CONSTANT_COIN_PRODUCTION": 12,
                               "TOY_MAX_LEVEL": 10, "TOY_COMPOSITE_MIN_LEVEL": 5})"));
    factor->loadJsonFactor(json(R"({"TOY_GRADE_WEIGHT": [{"grade": "A", "value": 30}, {"grade": "B", "value": 20}],
        "TOY_COLOR_WEIGHT": [{"color": "RED", "value": 3}, {"color": "BLUE", "value": 4}],
        "TOY_COLLECT_POINT_TOY_LEVEL": [{"grade": "A", "level": 1, "value": 10}, {"grade": "A", "level": 3, "value": 30},
                                        {"grade": "A", "level": 5, "value": 50}]})"));
    // Level n is reached at 10 * n(n-1)/2 candy: 0, 10, 30, 60, ...
    factor->loadRequiredCandy(json(R"([
        {"toy_level": 1, "required_candy": 10, "required_section_candy": 0, "required_total_candy": 0},
        {"toy_level": 2, "required_candy": 10, "required_section_candy": 10, "required_total_candy": 10},
        {"toy_level": 3, "required_candy": 10, "required_section_candy": 20, "required_total_candy": 30},
        {"toy_level": 4, "required_candy": 15, "required_section_candy": 30, "required_total_candy": 60},
        {"toy_level": 5, "required_candy": 15, "required_section_candy": 40, "required_total_candy": 100}])"));
}

// The middle of the toy's touch box, in the world: where a tap lands on the toy.
inline engine::Vec2 bodyOf(Toy* toy) {
    engine::Node* bound = toy->getBoundNode();
    const engine::Size size = bound->getContentSize();
    return bound->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

class ToyFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        loadToyTables();
        EnvMgr::instance()->setCurrentTime(kNow);
    }

    static constexpr long kNow = 1700000000;
    static long now() { return EnvMgr::instance()->getCurrentTime(); }

    // On the stage's map node at the tile and walking, its hour started `ago` seconds before now.
    template <class T>
    static T* walkOnMap(T* toy, int column, int row, int64_t ago) {
        if (!toy) return nullptr;
        toy->setAutogenStartTime(now() - ago);
        toy->setWaitHello(false);
        StageTown::instance()->getTownMapLayer()->getMapNode()->addChild(toy);
        toy->setPositionWithTile(column, row);
        toy->startMoving();
        return toy;
    }

    static Toy* add(int64_t clientActionId, int toyId = kBear, int level = 1, int64_t regTime = 0) {
        return ToyMgr::instance()->addToy(clientActionId, toyId, regTime, level, -1, 0, -1, -1, 0, 0, kNow);
    }

    // A stage with its map and, when asked, the toy start object on the tile.
    TownMapLayer* mapWithStart(bool withStart, int column = 22, int row = 72) {
        StageTown* stage = townStage(false);
        TownMapLayer* map = stage->getTownMapLayer();
        if (withStart) {
            start = testkit::makeKind<TownHall>(DataMgr::instance()->getTbObject(kHallObject));
            start->setClientActionId(TownMapLayer::kToyStartObjectId);
            testkit::putOnMap(map, start);
            start->setTilePos(column, row);
        }
        return map;
    }

    TownHall* hallOn(TownMapLayer* map) {
        TownHall* hall = testkit::makeKind<TownHall>(DataMgr::instance()->getTbObject(kHallObject));
        hall->setClientActionId(kHallId);
        hall->setSlotCount(5);
        testkit::putOnMap(map, hall);
        hall->setTilePos(30, 80);
        return hall;
    }

    TownHall* start = nullptr;
};

}  // namespace toy_test
