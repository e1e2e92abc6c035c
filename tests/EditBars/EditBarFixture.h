/*
 * Puts a town stage into a known state before each test: a fixed clock, small JSON tables loaded
 * into the shared data singletons, and the edit bars created on the stage. place() then adds a
 * building to the map layer and reads a saved-state record into it, with underConstruction() and
 * upgrading() supplying the fields that make it busy. The static readers look nodes up by name and
 * report a bar's running timeline, texts, images and the requests waiting in Comm. Tables and
 * clock come before buildings, because place() takes its record from DataMgr and the busy states
 * are counted from the fixed time.
 */
#pragma once
// A town stage on its map with the edit bars read from their packaged layouts, and the records of a red
// showcase (upgradable from level 1, coins and toy slots per level), a showcase without its colour row
// or upgrades, a toy factory, a town hall and a toy box; toys of one kind from the registry.
#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/JellButton.h"
#include "UI/LayoutAnimated.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/MapObjects.h"

namespace editbars_test {

constexpr int kShowcase = 10;       // red, upgrade rows to level 3
constexpr int kPlainShowcase = 12;  // no colour row, no upgrade rows
constexpr int kFactory = 20;
constexpr int kTownHall = 30;
constexpr int kToyBox = 31;
constexpr int kToyId = 41;
// The busy states are offsets from this instant. Tests move the clock by setting it, not by
// stepping frames, so a countdown of 120 seconds still reads 120 after a few steps.
constexpr int64_t kNow = 1700000000;

class EditBarFixture : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        EnvMgr::instance()->setCurrentTime(kNow);
        EnvMgr::instance()->setClientActionId(5000);
        DataMgr* data = DataMgr::instance();
        data->setTbObject(testkit::json(R"([
            {"object_id": 10, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear",
             "is_storable": true, "is_sellable": true, "build_time": 300, "flash_gem": 0},
            {"object_id": 12, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear",
             "is_storable": true, "is_sellable": true},
            {"object_id": 20, "object_type": "TOY_FACTORY", "object_resource_code": "factory_wood",
             "is_storable": true, "is_sellable": true},
            {"object_id": 30, "object_type": "TOWN_HALL", "object_resource_code": "town_hall",
             "build_time": 600, "flash_gem": 0},
            {"object_id": 31, "object_type": "TOY_BOX", "object_resource_code": "toy_box",
             "build_time": 600}])"));
        data->getTbObject(kShowcase)->addSellPrice({1, CURRENCY_COIN, 40});
        data->getTbObject(kShowcase)->addSellPrice({1, CURRENCY_COIN, 60});
        // Only object 10 gets a colour. Object 12 shares its type and image code but has no row
        // here, which is what the tests of the all-colours mark and of the unopened shop depend
        // on.
        data->setTbShowcase(testkit::json(R"([{"object_id": 10, "color": "RED", "grade": "A"}])"));
        // A row is keyed by the level it leads to, so a building can upgrade when the row for its
        // level plus one exists. Object 10 tops out at level 3 and object 20 at level 2, while
        // object 12 is already at its top at level 1.
        data->setTbObjectUpgrade(testkit::json(R"([
            {"object_id": 10, "object_level": 2, "object_image_step": 2, "upgrade_time": 3600, "currency_type_id": 2,
             "currency_value": 2500, "flash_upgrade_gem": 1200, "unlock_level": 5},
            {"object_id": 10, "object_level": 3, "object_image_step": 3, "upgrade_time": 7200, "currency_type_id": 2,
             "currency_value": 5000, "flash_upgrade_gem": 2000, "unlock_level": 8},
            {"object_id": 20, "object_level": 2, "object_image_step": 2, "upgrade_time": 600}])"));
        // The coin capacity caps the coins a bar shows: 1250 waiting at level 1 reads 800. Tests
        // set slot counts on the building themselves, so those need not match these rows.
        data->setTbObjectBalance(testkit::json(R"([
            {"object_id": 10, "object_level": 1, "slot_count": 2, "coin_capacity": 800},
            {"object_id": 10, "object_level": 2, "slot_count": 3, "coin_capacity": 1500},
            {"object_id": 10, "object_level": 3, "slot_count": 4, "coin_capacity": 12000}])"));
        data->setTbToy(testkit::json(R"([{"toy_id": 41, "grade": "A", "toy_resource_code": "bear", "color": "RED"}])"));
        data->loadFactor(testkit::json(R"({"USER_MAX_CURRENCY": 1000000, "USER_MAX_LEVEL": 50})"));
        // The \n in the object names reaches the JSON parser as an escape and becomes a real line
        // break, which the bars must turn into a space. Object 20 has no name here, so its bar
        // falls back to OBJECT_20.
        STR::setLangInfo(testkit::json(R"({"langinfo": [
            {"id": "ERROR_OCCURRED", "name": "Something went wrong.", "type": "UI"},
            {"id": "STORE_POPUP_TEXT", "name": "Put %s into storage?", "type": "UI"},
            {"id": "INVALID_POSITION", "name": "Cannot place here.", "type": "UI"},
            {"id": "TOY_CAPACITY", "name": "Toys", "type": "UI"},
            {"id": "REQUIRED_TOWN_LEVEL", "name": "Town level", "type": "UI"},
            {"id": "10", "name": "Bear\nshowcase", "type": "OBJECT"},
            {"id": "30", "name": "Town\nhall", "type": "OBJECT"}]})"));
        stage = townStage(false);
        stage->createMapObjectEditUI();
    }

    // The record's building on the map at a tile, opened at `level` unless the state says otherwise.
    template <class Kind>
    Kind* place(int objectId, int column, int64_t clientActionId, const Json::Value& state = Json::Value()) {
        // Null comes back when the object created for the record is not a Kind, so a wrong type
        // shows up as a failed null check in the test.
        auto* object = dynamic_cast<Kind*>(stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(objectId), 1));
        if (!object) return nullptr;
        Json::Value record = testkit::placedAt(clientActionId, column, 30);
        // Set before the state is copied in, so that a state with its own object_level wins:
        // {"object_level": 3} opens the building at level 3 and leaves the tile and id as they
        // were. A null state has no members and changes nothing.
        record["object_level"] = 1;
        for (const std::string& key : state.getMemberNames()) record[key] = state[key];
        object->deserialize(record);
        return object;
    }
    static Json::Value underConstruction() {
        Json::Value state;
        state["is_open"] = false;
        // 120 seconds remain at kNow; setting the clock to kNow + 120 ends the construction
        // exactly.
        state["openable_time"] = static_cast<Json::Int64>(kNow + 120);
        return state;
    }
    static Json::Value upgrading() {
        Json::Value state;
        state["is_upgrade"] = true;
        // 90 seconds remain at kNow, a different figure from the construction's.
        state["upgradable_time"] = static_cast<Json::Int64>(kNow + 90);
        return state;
    }
    // Toys of the registry, held by no building yet.
    static Toy* toy(long clientActionId) {
        return ToyMgr::instance()->addToy(clientActionId, kToyId, 0, 1, -1, 0, 0, 0, 0, 0, 0);
    }

    // The timeline a bar or popup is playing; empty for none.
    static std::string running(const LayoutAnimated* layer) {
        // Both the manager and the sequence name may be null, and a std::string must not be built
        // from a null pointer.
        const char* name = layer->getAnimationManager() ? layer->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    static engine::Node* member(engine::Node* root, const char* name) {
        return CommonUtil::findNodeByNameRecursive(root, name);
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(member(root, name));
        return label ? label->getString() : "<none>";
    }
    // Whether the sprite of that name shows the image file.
    static bool shows(engine::Node* root, const char* name, const std::string& file) {
        auto* sprite = dynamic_cast<engine::Sprite*>(member(root, name));
        // The comparison is by texture pointer and relies on the cache handing out one texture per
        // file. An image that fails to load counts as not shown, even if the sprite has no texture
        // either.
        engine::Texture2D* image = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return sprite && image && sprite->getTexture() == image;
    }
    // The names of the queued requests, in order.
    static std::vector<std::string> queuedNames() {
        std::vector<std::string> names;
        // Reading leaves the requests in the queue, so a test with several cases has to compare
        // against the count it saw before.
        for (const _INPUT_DATA& request : Comm::viewQueues().requests)
            names.push_back(SafeJson::getString(request.action, "name"));
        return names;
    }

    StageTown* stage = nullptr;
};

}  // namespace editbars_test
