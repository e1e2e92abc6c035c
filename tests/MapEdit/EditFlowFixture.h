#pragma once
// A town stage with its map, the seven edit bars, the removal bar and the finish-now popup read from
// small layouts of their own, a few object records (a decoration, a fence, a road and one record of each
// building family) and the texts the bars show.
#include <string>
#include <vector>

#include <json/value.h>

#include "Building/Building.h"
#include "Building/UnderConstruction.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "MapEdit/MapObjectEditUI.h"
#include "Town/MapObject.h"
#include "Town/MapObjectLoader.h"
#include "Town/ObjectBalloon.h"
#include "TownObject/Decoration.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"
#include "tests/support/MapObjects.h"

namespace mapedit_test {

enum ObjectId : int {
    kDecoration = 1,     // storable and sellable, two coin sell prices
    kFence = 2,          // "deco_fence_01", priced in coins
    kRoad = 3,           // "deco_road_01", priced in gems
    kKeepOnly = 4,       // storable, not sellable
    kNoButtons = 5,      // neither
    kBuiltin = 6,        // a built-in decoration
    kSellNoCoins = 7,    // sellable without a coin sell price
    kShowcase = 10,
};

// Every timeline the bars may play.
inline const char* const kTimelines[] = {"deco_basic",       "deco_no_delete",          "deco_no_storage",
                                         "deco_no_btn",      "move_deco_road",          "move_deco_object",
                                         "move_deco_road_caution", "move_deco_object_caution", "select_building",
                                         "object_build"};

// A bar's layout: OK, cancel, flip, keep, delete and gem buttons along the bottom (x 400, 340, 280, 220,
// 160, 100; y 30), the name, time and gem count labels, the gauge; selectors with the prefix given.
inline std::string barLayout(const std::string& className, const std::string& prefix = "on") {
    std::string timelines;
    for (const char* name : kTimelines)
        timelines += std::string(timelines.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "duration": 0.1})";
    // The bar binds OK and the gem button; the others are found by name.
    auto button = [&](const char* selector, const char* name, int x) {
        const bool bound = std::string(name) == "okBtn" || std::string(name) == "cost_btn";
        return std::string(R"({"kind": "MenuItemImage", "class": "JellButton", "normal": "dummy.png", "scale": 4,)") +
               R"("selector": ")" + prefix + selector + R"(", ")" + (bound ? "member" : "name") + R"(": ")" + name +
               R"(", "position": [)" + std::to_string(x) + ", 30]}";
    };
    return R"({"layout": 1, "root": {"kind": "Layer", "class": ")" + className + R"(", "size": [568, 320],
        "children": [
          {"kind": "Label", "member": "name", "systemFont": "Helvetica", "fontSize": 12, "position": [284, 90]},
          {"kind": "Label", "member": "grade", "systemFont": "Helvetica", "fontSize": 12, "position": [284, 110]},
          {"kind": "Label", "member": "time", "systemFont": "Helvetica", "fontSize": 12, "position": [284, 70]},
          {"kind": "Scale9Sprite", "member": "time_gauge", "texture": "dummy.png", "size": [120, 10], "position": [284, 60]},
          {"kind": "Label", "member": "cost_gem_count", "systemFont": "Helvetica", "fontSize": 12, "position": [100, 50]},
          {"kind": "Menu", "position": [0, 0], "children": [)" +
           button("Ok", "okBtn", 400) + "," + button("Cancel", "cancelBtn", 340) + "," +
           button("Flip", "flipBtn", 280) + "," + button("Keep", "keepBtn", 220) + "," +
           button("Delete", "deleteBtn", 160) + "," + button("Gem", "cost_btn", 100) + R"(]}]},
        "timelines": [)" + timelines + "]}";
}

// A building in the construction state a test needs.
template <bool kConstructionDone, bool kOpened>
class StagedBuilding : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(StagedBuilding)
    bool isConstructionDone() const override { return kConstructionDone; }
    bool isOpened() const override { return kOpened; }

protected:
    StagedBuilding() = default;
};
using UnopenedBuilding = StagedBuilding<true, false>;
using BuildingUnderConstruction = StagedBuilding<false, false>;

// A building whose construction has a minute to go.
class RunningConstruction : public BuildingUnderConstruction {
public:
    MAP_OBJECT_CREATE_FUNC(RunningConstruction)
    int64_t getOpenableTime() override { return EnvMgr::instance()->getCurrentTime() + 60; }

protected:
    RunningConstruction() = default;
};

class EditFlowFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        addBarLayouts();
        addRecords();
        addTexts();
    }

    // The stage in the running scene with its map and bars.
    StageTown* buildStage() {
        _stage = StageTown::create();
        scene()->addChild(_stage);
        _stage->initMap();
        _stage->createMapObjectEditUI();
        _stage->createMapObjectDeleteUI();
        return _stage;
    }

    static void addBarLayouts() {
        testkit::addLayoutFile("deco_edit_message.ccbi", barLayout("TownObjectEdit"));
        testkit::addLayoutFile("showcase_edit_message.ccbi", barLayout("ShowcaseEditUI"));
        testkit::addLayoutFile("candy_factory_edit_message.ccbi", barLayout("CandyFactoryEditUI", "onBtn"));
        testkit::addLayoutFile("toy_lab_edit_message.ccbi", barLayout("ToyLabEditUI"));
        testkit::addLayoutFile("toy_box_edit_message.ccbi", barLayout("ToyBoxEditUI"));
        testkit::addLayoutFile("town_hall_edit_message.ccbi", barLayout("TownHallEditUI"));
        testkit::addLayoutFile("toy_tower_edit_message.ccbi", barLayout("ToyTowerEditUI"));
        testkit::addLayoutFile("map_expand_message.ccbi",
                               R"({"layout": 1, "root": {"kind": "Layer", "class": "TownObjectDeleteUI"}})");
        testkit::addLayoutFile("common_finish_popup.ccbi",
                               R"({"layout": 1, "root": {"kind": "Layer", "class": "CommonFinishPopup"}})");
        testkit::addLayoutFile("info_ui.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "info_ui",
            "children": [{"kind": "Label", "member": "msg", "systemFont": "Helvetica", "fontSize": 12}]},
            "timelines": [{"name": "fade_out", "duration": 0.5}, {"name": "fade_out_fix", "duration": 1.0}]})");
    }

    static void addRecords() {
        Json::Value rows(Json::arrayValue);
        auto row = [&rows](int id, const char* type, const char* code, bool storable, bool sellable) {
            Json::Value entry;
            entry["object_id"] = id;
            entry["object_type"] = type;
            entry["object_resource_code"] = code;
            entry["is_storable"] = storable;
            entry["is_sellable"] = sellable;
            entry["deco_category"] = "DECORATION";
            rows.append(entry);
        };
        row(kDecoration, "DECORATION", "deco_bench_01", true, true);
        row(kFence, "DECORATION_LINK", "deco_fence_01", true, true);
        row(kRoad, "DECORATION_LINK", "deco_road_01", true, true);
        row(kKeepOnly, "DECORATION", "deco_lamp_01", true, false);
        row(kNoButtons, "DECORATION", "deco_statue_01", false, false);
        row(kBuiltin, "BUILTIN", "deco_gate_01", false, false);
        row(kSellNoCoins, "DECORATION", "deco_tree_01", true, true);
        row(kShowcase, "SHOWCASE", "showcase_01", false, false);
        DataMgr::instance()->setTbObject(rows);
        // Each object is read from its layout, whose root class is its kind's loader name.
        for (int id : {kDecoration, kFence, kRoad, kKeepOnly, kNoButtons, kBuiltin, kSellNoCoins, kShowcase}) {
            const std::string& code = DataMgr::instance()->getTbObject(id)->getResourceCode();
            testkit::addMapObjectLayout(code, loaderNameOf(id));
        }
        TbObject* decoration = DataMgr::instance()->getTbObject(kDecoration);
        decoration->addSellPrice({1, CURRENCY_COIN, 30});
        decoration->addSellPrice({1, CURRENCY_COIN, 20});
        decoration->addMakePrice({1, CURRENCY_COIN, 100});
        DataMgr::instance()->getTbObject(kFence)->addMakePrice({1, CURRENCY_COIN, 10});
        DataMgr::instance()->getTbObject(kRoad)->addMakePrice({1, CURRENCY_GEM, 2});
        DataMgr::instance()->getTbObject(kSellNoCoins)->addSellPrice({1, CURRENCY_GEM, 5});
    }

    static void addTexts() {
        Json::Value table;
        auto add = [&table](const char* key, const char* text) {
            Json::Value entry;
            entry["id"] = key;
            entry["name"] = text;
            entry["type"] = "UI";
            table["langinfo"].append(entry);
        };
        add("INVALID_POSITION", "Cannot place here.");
        add("STORE_POPUP_TEXT", "Put %s into storage?");
        add("SELL_ITEM_POPUP_CONFIRM", "Sell it?");
        add("SELL_CONFIRM_TEXT", "Sell it for %d coins?");
        add("ERROR_OCCURRED", "Something went wrong.");
        STR::setLangInfo(table);
    }

    TbObject* record(int id) const { return DataMgr::instance()->getTbObject(id); }

    // The loader name the map's factory reads the record's layout under.
    static const char* loaderNameOf(int id) {
        switch (id) {
            case kFence: return "Fence";
            case kRoad: return "Road";
            case kShowcase: return "showcase";
            default: return "map_deco";
        }
    }

    // An object of the kind, read from the record's layout, on the map at the tile; registered (placed
    // before) unless `fresh`.
    template <class Kind>
    Kind* put(int id, const engine::Vec2& tile, bool fresh = false) {
        Kind* object = MapObject::load<Kind>(loaderNameOf(id), record(id)->getResourceCode() + ".ccbi");
        if (!object) return nullptr;
        object->setObject(record(id));
        if (!fresh) {
            Json::Value state = testkit::placedAt(++_nextClientActionId, 0, 0);
            object->deserialize(state);
        }
        testkit::putOnMap(_stage->getTownMapLayer(), object);
        object->setTilePos(static_cast<int>(tile.x), static_cast<int>(tile.y));
        return object;
    }

    static engine::Node* member(engine::Node* bar, const char* name) {
        return CommonUtil::findNodeByNameRecursive(bar, name);
    }
    static bool okEnabled(engine::Node* bar) {
        auto* ok = dynamic_cast<JellButton*>(member(bar, "okBtn"));
        return ok && ok->isEnabled();
    }
    // The timeline a bar or HUD is playing; empty for none.
    static std::string running(LayoutAnimated* layer) {
        const char* name = layer->getAnimationManager() ? layer->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // A tap on the bar's button; it calls back a frame after the release.
    void press(engine::Node* bar, const char* name) {
        engine::Node* button = member(bar, name);
        ASSERT_NE(button, nullptr) << name;
        testkit::tap(button);
        step(2);
    }

    // The message box's OK; its callback runs through the main-thread queue.
    void pressMessageBoxOk(MsgBox* box) {
        engine::Node* ok = testkit::messageBoxButton(box, 0);
        ASSERT_NE(ok, nullptr);
        testkit::tap(ok);
        step(2);
        ASSERT_TRUE(stepUntilMainThreadQueueEmpty());
    }

    // The holdings of an object kind (all -1 when it has none).
    struct Counts {
        int mapped = -1;
        int mappable = -1;
        int max = -1;
    };
    static Counts counts(int objectId) {
        Counts held;
        InventoryMgr::instance()->getObjectCount(objectId, 0, held.mapped, held.mappable, held.max);
        return held;
    }

    // --- timed buildings -------------------------------------------------------------------------------------
    static UnderConstruction* scaffoldOf(engine::Node* building) {
        return testkit::firstChildOf<UnderConstruction>(building);
    }
    // The scaffold's running timeline; empty without a scaffold or a running timeline.
    static std::string scaffoldTimeline(engine::Node* building) {
        UnderConstruction* scaffold = scaffoldOf(building);
        const char* name = scaffold ? LayoutFile::animationManagerOf(scaffold)->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    static bool balloonShown(Building* building) {
        return building->getRewardBalloon() && building->getRewardBalloon()->isVisible();
    }
    // The first object record of each queued request of that name, in order.
    static std::vector<Json::Value> queued(const std::string& name) {
        std::vector<Json::Value> records;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests)
            if (entry.action["name"].asString() == name) records.push_back(entry.action["data"]["object_list"][0]);
        return records;
    }
    static std::size_t queuedCount() { return Comm::viewQueues().requests.size(); }
    // The message of the stage's message box (the top-up prompt); empty without one.
    std::string lackMessage() const {
        MsgBox* box = testkit::firstChildOf<MsgBox>(_stage);
        return box ? box->getMessage() : "";
    }

    StageTown* _stage = nullptr;
    int64_t _nextClientActionId = 500;
};

}  // namespace mapedit_test
