#pragma once
// A town on the stepped clock whose buildings come from the server's record, opened or still under their
// scaffold, for the scaffold's tests.
#include <cstdint>

#include "Building/Building.h"
#include "Building/UnderConstruction.h"
#include "tests/MapEdit/EditFlowFixture.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"

namespace building_test {

class ScaffoldFixture : public mapedit_test::EditFlowFixture {
protected:
    static constexpr int64_t kNow = 1700000000;

    void SetUp() override {
        EditFlowFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
    }

    // The record's building, loaded from its layout "<resource code>.ccbi" and placed; still built, ten
    // seconds into a hundred, when `open` is false.
    Building* loaded(int objectId, bool open) {
        TbObject* object = record(objectId);
        if (!object) return nullptr;
        auto* building = MapObject::load<Building>("test_building", object->getResourceCode() + ".ccbi");
        if (!building) return nullptr;
        building->setObject(object);
        Json::Value state = testkit::placedAt(++_nextClientActionId, 13, 50);
        if (!open) {
            state["is_open"] = false;
            state["reg_time"] = static_cast<Json::Int64>(kNow - 10);
            state["openable_time"] = static_cast<Json::Int64>(kNow + 90);
            state["opened_time"] = 0;
        }
        building->deserialize(state);
        testkit::putOnMap(_stage->getTownMapLayer(), building);
        return building;
    }
    static UnderConstruction* scaffoldOf(engine::Node* building) {
        return testkit::firstChildOf<UnderConstruction>(building);
    }
};

}  // namespace building_test
