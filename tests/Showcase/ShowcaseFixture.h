#pragma once
// A town stage on its real map with showcases read from a small layout of their own ("c_position", four
// signs, "ui_pos", the step timelines), the coin balloon and the toy picture from the packaged content,
// an allow-list row (red, up to A), a balance row (500 coins), a 50 % balloon ratio and toys whose hourly
// rate is their grade's weight: A earns 100 an hour, B 3,240 (0.9 a second).
#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Comm/CommRecords.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/ObjectBalloon.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"

namespace showcase_test {

constexpr int kShowcaseId = 10;
constexpr int kUncappedShowcaseId = 12;  // no balance row, no allow-list row
constexpr int kRedBear = 31;             // red, grade A: 100 coins an hour
constexpr int kBlueCat = 32;             // blue, grade A
constexpr int kRedFox = 33;              // red, grade B: 3,240 coins an hour
constexpr int kRedDragon = 34;           // red, grade S
constexpr int64_t kNow = 1700000000;
constexpr int kColumn = 22;
constexpr int kRow = 72;

// The showcase's layout: its members and the timelines its image step may ask for.
inline std::string showcaseLayout() {
    std::string timelines;
    for (const char* name : {"idle", "step_01", "step_01_r", "step_02", "step_01_upgrade_work", "step_01_upgrade_done",
                             "step_01_upgrade", "step_02_upgrade_work"})
        timelines += std::string(timelines.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "duration": 0.5})";
    std::string signs;
    for (int n = 1; n <= 4; ++n)
        signs += R"(, {"kind": "Layer", "member": "sign0)" + std::to_string(n) + R"("})";
    return R"({"layout": 1, "root": {"kind": "Layer", "class": "showcase", "custom": [
        {"name": "width", "type": "int", "value": 2}, {"name": "height", "type": "int", "value": 2}],
      "children": [{"kind": "Node", "member": "node_top"}, {"kind": "Node", "member": "ui_pos", "position": [0, 64]},
                   {"kind": "Node", "member": "c_position", "position": [0, -8]})" + signs + R"(]},
      "timelines": [)" + timelines + "]}";
}

// The showcases, their allow-list and balance rows, upgrade rows, toys and rates.
inline void addShowcaseRecords() {
    DataMgr* data = DataMgr::instance();
    data->setTbObject(testkit::json(R"([
        {"object_id": 10, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
        {"object_id": 12, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"}])"));
    data->setTbShowcase(testkit::json(R"([{"object_id": 10, "grade": "A", "color": "RED"}])"));
    data->setTbObjectBalance(testkit::json(R"([{"object_id": 10, "object_level": 1, "slot_count": 4, "coin_capacity": 500},
        {"object_id": 10, "object_level": 2, "slot_count": 5, "coin_capacity": 900}])"));
    data->setTbObjectUpgrade(testkit::json(R"([{"object_id": 10, "object_level": 1, "object_image_step": 1},
        {"object_id": 10, "object_level": 2, "object_image_step": 2, "upgrade_time": 100,
         "flash_currency_type_id": 1, "flash_currency_value": 10}])"));
    data->setTbToy(testkit::json(R"([
        {"toy_id": 31, "grade": "A", "color_1": "RED", "toy_resource_code": "bear"},
        {"toy_id": 32, "grade": "A", "color_1": "BLUE", "toy_resource_code": "bear"},
        {"toy_id": 33, "grade": "B", "color_1": "RED", "toy_resource_code": "bear"},
        {"toy_id": 34, "grade": "S", "color_1": "RED", "toy_resource_code": "bear"}])"));
    TbFactor* factor = data->getTbFactor();
    factor->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 999999999, "USER_MAX_LEVEL": 50,
        "BALANCE_CONSTANT_COIN_SCALE": 10, "BALANCE_CONSTANT_COIN_PRODUCTION": 0, "SHOWCASE_COIN_BUBBLE_RATIO": 50})"));
    factor->loadJsonFactor(testkit::json(R"({"TOY_GRADE_WEIGHT": [{"grade": "A", "value": 100},
        {"grade": "B", "value": 3240}, {"grade": "S", "value": 100}]})"));
}

// Read from its layout, opened on the map at level 1 with the home's stored coins.
inline Showcase* openShowcase(TownMapLayer* map, long clientActionId, int storedCoins, int objectId, int slots,
                              int column = kColumn, int row = kRow) {
    auto* object = MapObject::load<Showcase>("showcase", "test_showcase.ccbi");
    if (!object) return nullptr;
    object->setObject(DataMgr::instance()->getTbObject(objectId));
    Json::Value record = testkit::placedAt(clientActionId, column, row);
    record["object_level"] = 1;
    record["coin_capacity"] = storedCoins;
    testkit::putOnMap(map, object);
    object->deserialize(record);
    object->setSlotCount(slots);
    object->setTilePos(column, row);
    return object;
}

class ShowcaseFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        testkit::addLayoutFile("test_showcase.ccbi", showcaseLayout());
        addShowcaseRecords();
        EnvMgr::instance()->setCurrentTime(kNow);
        TutorialMgr::instance()->setOpeningCompleted(false);
        InventoryMgr::instance()->setLevel(10);
        stage = townStage(false);
        ASSERT_NE(stage->getTownMapLayer(), nullptr);
        stage->getTownMapLayer()->setMapPosToCenter(0.f);
    }

    Showcase* showcase(long clientActionId = 700, int storedCoins = 0, int objectId = kShowcaseId, int slots = 4) {
        return openShowcase(stage->getTownMapLayer(), clientActionId, storedCoins, objectId, slots);
    }
    // A toy of the registry earning since `since`, held by no building yet.
    static Toy* toy(long clientActionId, int toyId = kRedBear, int64_t since = kNow) {
        return ToyMgr::instance()->addToy(clientActionId, toyId, 0, 1, -1, 0, 0, 0, 0, 0, since);
    }
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> found;
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            if (SafeJson::getString(request.action, "name") == name) found.push_back(request.action);
        return found;
    }
    static bool stepScheduled(Showcase* showcase) {
        return showcase->isScheduled(schedule_selector(Building::update));
    }
    static std::string running(engine::Node* node, engine::AnimationManager* manager) {
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return node && name ? name : "";
    }
    bool failedCheck(const std::string& text) const { return engineLogContains("Assert failed: " + text); }
    static void setNow(int64_t time) { EnvMgr::instance()->setCurrentTime(time); }

    StageTown* stage = nullptr;
};

}  // namespace showcase_test
