#pragma once
// The fixture records behind the showcase, facility and item info popups, for the popup suites and the
// stage's: two showcases, five other kinds, three items, their texts and the player's placed counts.
#include <json/value.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/JsonText.h"

namespace info_popup_test {

// Showcase ids.
constexpr int kBearShowcase = 1001;   // red; levels 1 and 2, pictures of steps 1 and 2
constexpr int kCatShowcase = 1002;    // blue; level 1 only, no upgrade rows
constexpr int kBareShowcase = 1003;   // a balance row but no showcase row
// Other kinds.
constexpr int kToyFactory = 2001;     // limit 2 from level 1, 1234 from level 5; 1234 placed
constexpr int kDecoration = 3001;     // no limit row; none placed
constexpr int kToyLab = 6001;         // the limit table says 5
constexpr int kToyTower = 9101;       // the limit table says 3
// Items.
constexpr int kShovel = 7101;         // a map expansion item
constexpr int kBlock = 701;           // a block item, whose kind has no info picture
constexpr int kNamelessShovel = 7102; // an expansion item without texts

using testkit::json;

inline void loadRecords() {
    DataMgr* data = DataMgr::instance();
    data->setTbObject(json(R"([
        {"object_id": 1001, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear"},
        {"object_id": 1002, "object_type": "SHOWCASE", "object_resource_code": "showcase_cat"},
        {"object_id": 1003, "object_type": "SHOWCASE", "object_resource_code": "showcase_bear"},
        {"object_id": 2001, "object_type": "TOY_FACTORY", "object_resource_code": "factory_wood"},
        {"object_id": 3001, "object_type": "DECORATION", "deco_category": "DECORATION", "object_resource_code": "deco_lamp"},
        {"object_id": 6001, "object_type": "TOY_LABORATORY", "object_resource_code": "toy_lab"},
        {"object_id": 9101, "object_type": "TOY_TOWER", "object_resource_code": "tower_red"}])"));
    data->setTbObjectUpgrade(json(R"([
        {"object_id": 1001, "object_level": 1, "object_image_step": 1},
        {"object_id": 1001, "object_level": 2, "object_image_step": 2},
        {"object_id": 2001, "object_level": 3, "object_image_step": 9}])"));
    data->setTbObjectBalance(json(R"([
        {"object_id": 1001, "object_level": 1, "slot_count": 2, "coin_capacity": 500},
        {"object_id": 1001, "object_level": 2, "slot_count": 3, "coin_capacity": 1234},
        {"object_id": 1002, "object_level": 1, "slot_count": 1234, "coin_capacity": 1234567},
        {"object_id": 1003, "object_level": 1, "slot_count": 4, "coin_capacity": 40}])"));
    data->setTbShowcase(json(R"([{"object_id": 1001, "grade": "A", "color": "RED"},
                                 {"object_id": 1002, "grade": "B", "color": "BLUE"}])"));
    data->setTbObjectLimitCount(json(R"([
        {"object_id": 2001, "town_level": 1, "object_limit": 2},
        {"object_id": 2001, "town_level": 5, "object_limit": 1234},
        {"object_id": 6001, "town_level": 1, "object_limit": 5},
        {"object_id": 9101, "town_level": 1, "object_limit": 3}])"));
    data->setTbItem(json(R"([
        {"item_id": 7101, "item_code": "expand_shovel", "type": "EXPAND"},
        {"item_id": 7102, "item_code": "expand_pickaxe", "type": "EXPAND"},
        {"item_id": 701, "item_code": "block_red_1", "type": "BLOCK"}])"));
    STR::setLangInfo(json(R"({"langinfo": [
        {"id": 1001, "type": "OBJECT", "name": "Bear showcase"},
        {"id": 1001, "type": "OBJECT_TEXT", "name": "Bears love to stand in it."},
        {"id": 1002, "type": "OBJECT", "name": "Cat showcase"},
        {"id": 1002, "type": "OBJECT_TEXT", "name": "A cosy corner for cats."},
        {"id": 2001, "type": "OBJECT", "name": "Wooden toy factory"},
        {"id": 2001, "type": "OBJECT_TEXT", "name": "Makes toy balls."},
        {"id": 3001, "type": "OBJECT", "name": "Street lamp"},
        {"id": 6001, "type": "OBJECT", "name": "Toy lab"},
        {"id": 9101, "type": "OBJECT", "name": "Red toy tower"},
        {"id": 7101, "type": "ITEM_NAME", "name": "Shovel"},
        {"id": 7101, "type": "ITEM_TEXT", "name": "Clears a patch of land."},
        {"id": 701, "type": "ITEM_NAME", "name": "Red block"},
        {"id": 701, "type": "ITEM_TEXT", "name": "A block for building."}]})"));
    // 1234 toy factories placed over two levels; the toy lab placed once.
    InventoryMgr* inventory = InventoryMgr::instance();
    inventory->setObjectCount(kToyFactory, 1, 1000, 0, 1000, 0, 0);
    inventory->setObjectCount(kToyFactory, 2, 234, 0, 234, 0, 0);
    inventory->setObjectCount(kToyLab, 1, 1, 0, 1, 0, 0);
    inventory->setLevel(1);
}

// The text of the popup's label of that name; "<none>" without one.
inline std::string text(engine::Node* popup, const char* name) {
    auto* label = CommonUtil::getChildByName<engine::Label>(popup, name);
    return label ? label->getString() : "<none>";
}

// Whether the popup's sprite of that name shows the image file.
inline bool shows(engine::Node* popup, const char* name, const std::string& file) {
    auto* sprite = CommonUtil::getChildByName<engine::Sprite>(popup, name);
    engine::Texture2D* image = engine::Director::getInstance()->getTextureCache()->addImage(file);
    return sprite && image && sprite->getTexture() == image;
}

}  // namespace info_popup_test
