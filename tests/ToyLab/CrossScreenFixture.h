#pragma once
// A town stage holding a toy lab, a showcase and a toy box, toys of known grades, levels and colours, and
// the crossing screen read from its content layout and opened over the stage as the lab opens it.
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Frame/EnvMgr.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabCrossTable.h"
#include "ToyLab/ToyLabCrossTableItem.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"

namespace cross_test {

using testkit::json;

constexpr int kShowcaseId = 11;
constexpr int kToyBoxId = 14;
constexpr int kLabId = 21;
constexpr int64_t kLabClientId = 905;

// Toys: 31 A red+blue, 32 S red, 33 D green, 34 B blue+violet, 35 C without a record of colours.
inline void loadCrossTables() {
    DataMgr* data = DataMgr::instance();
    data->setTbObject(json(R"([
        {"object_id": 11, "object_type": "SHOWCASE", "object_resource_code": "test_showcase"},
        {"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"},
        {"object_id": 21, "object_type": "TOY_LABORATORY", "object_resource_code": "test_lab"}])"));
    data->setTbToy(json(R"([
        {"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE"},
        {"toy_id": 32, "grade": "S", "toy_resource_code": "bear", "color_1": "RED"},
        {"toy_id": 33, "grade": "D", "toy_resource_code": "bear", "color_1": "GREEN"},
        {"toy_id": 34, "grade": "B", "toy_resource_code": "bear", "color_1": "BLUE", "color_2": "VIOLET"},
        {"toy_id": 35, "grade": "C", "toy_resource_code": "bear"}])"));
    data->getTbFactor()->loadFactor(json(R"({"TOY_MAX_LEVEL": 30, "TOY_COMPOSITE_MIN_LEVEL": 5})"));
}

class CrossScreenFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        loadCrossTables();
        EnvMgr::instance()->setCurrentTime(1300);
        stage = townStage(false);
        showcase = building<Showcase>(kShowcaseId, 10, 901, 20);
        box = building<ToyBox>(kToyBoxId, 10, 903, 28);
        lab = building<ToyLab>(kLabId, 0, kLabClientId, 32);
    }

    template <class Kind>
    Kind* building(int objectId, int slots, int64_t clientActionId, int column) {
        Kind* object = testkit::makeKind<Kind>(DataMgr::instance()->getTbObject(objectId));
        object->deserialize(testkit::placedAt(clientActionId, column, 72));
        object->setSlotCount(slots);
        testkit::putOnMap(stage->getTownMapLayer(), object);
        object->setTilePos(column, 72);
        return object;
    }

    // A toy of the registry, held by the building when one is given (else kept in storage).
    static Toy* addToy(int64_t clientActionId, int toyId, int level, ToyBuilding* in) {
        Toy* toy = ToyMgr::instance()->addToy(clientActionId, toyId, 0, level, -1, 0, 0, 0, 0, 0, 0);
        if (toy && in) in->addToy(toy, false);
        return toy;
    }

    // As the lab opens it: the lab set, on the stage under its tag, opened.
    ToyLabCrossUI* openScreen(bool repeat = false) {
        ToyLabCrossUI* screen = ToyLabCrossUI::createByCCB();
        if (!screen) return nullptr;
        screen->setMapObject(lab);
        screen->setRepeat(repeat);
        stage->addScreen(screen, ZLayer::kPopup, StageTag::kToyLabCross);
        screen->open();
        return screen;
    }

    ToyLabCrossUI* screenOnStage() const {
        return dynamic_cast<ToyLabCrossUI*>(stage->getChildByTag(StageTag::kToyLabCross));
    }

    // The client action ids a list shows, in its rows' order.
    static std::vector<int64_t> listed(const ToyLabCrossUI* screen, bool left) {
        std::vector<int64_t> ids;
        for (int64_t index : screen->getTable(left)->getFilter()) {
            const Toy* toy = screen->getToy(static_cast<std::size_t>(index));
            ids.push_back(toy ? toy->getClientActionId() : -1);
        }
        return ids;
    }

    static int64_t chosen(const ToyLabCrossUI* screen, bool left) {
        const Toy* toy = screen->getSelectToy(left);
        return toy ? toy->getClientActionId() : 0;
    }

    static const char* lastTimeline(engine::AnimationManager* manager) {
        if (!manager) return "";
        if (const char* running = manager->getRunningSequenceName()) return running;
        return manager->getLastCompletedSequenceName().c_str();
    }

    StageTown* stage = nullptr;
    Showcase* showcase = nullptr;
    ToyBox* box = nullptr;
    ToyLab* lab = nullptr;
};

}  // namespace cross_test
