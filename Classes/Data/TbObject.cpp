/*
 * Turns one table row into an object's fields and answers the lookups that need more than the row,
 * such as its texts and its build time. Type and category texts are matched against arrays whose
 * positions equal the enum values, so a conversion is an index search one way and a plain lookup
 * the other. Until deserialize has run, the id is 0 and the type INVALID. Prices are not read
 * here: those already added stay in place when a row is read again.
 */
#include "Data/TbObject.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"

namespace {

// Indexed by TbObjectType, so a new kind needs the same position here and in the enum. The 14
// names make 13 the highest type accepted; the search starts at 1, so an empty text never matches
// slot 0.
const char* const kTypeNames[] = {"",           "SHOWCASE",       "TOY_FACTORY", "CANDY_FACTORY", "DECORATION",
                                  "DECORATION_LINK", "TOY_LABORATORY", "TOY_BOX",  "TOWN_HALL",     "TOY_TOWER",
                                  "BUILTIN",    "OBSTACLE",       "EXPAND",      "FIXED_BUILDING"};
constexpr int kTypeCount = sizeof(kTypeNames) / sizeof(kTypeNames[0]);

const char* const kDecoCategories[] = {"", "DECORATION", "ROADFENCE", "NATURE"};

}  // namespace

TbObject::TbObjectType TbObject::getObjectTypeFromStr(const std::string& text) {
    for (int type = SHOWCASE; type < kTypeCount; ++type) {
        if (text == kTypeNames[type]) return static_cast<TbObjectType>(type);
    }
    GAME_FAILED_CHECK("invalid object type.");
    return INVALID;
}

std::string TbObject::getObjectStrFromObjectType(TbObjectType type) {
    if (type > INVALID && type < kTypeCount) return kTypeNames[type];
    GAME_FAILED_CHECK("invalid object type.");
    return "";
}

TbObject::DecoCategory TbObject::getDecoCategoryFromStr(const std::string& text) {
    // The bound is the last enum value, not the array size: a category added after DECO_NATURE is
    // found only once this bound moves too.
    for (int category = DECO_DECORATION; category <= DECO_NATURE; ++category) {
        if (text == kDecoCategories[category]) return static_cast<DecoCategory>(category);
    }
    GAME_FAILED_CHECK("invalid deco category.");
    return DECO_NONE;
}

void TbObject::deserialize(const Json::Value& row) {
    _id = SafeJson::getInt(row, "object_id");
    _resourceCode = SafeJson::getString(row, "object_resource_code");
    _typeName = SafeJson::getString(row, "object_type");
    _type = getObjectTypeFromStr(_typeName);
    _openExp = SafeJson::getInt(row, "open_exp");
    _flashGem = SafeJson::getInt(row, "flash_gem");
    _unlockLevel = SafeJson::getInt(row, "unlock_level");
    _visible = SafeJson::getBool(row, "is_visible");
    _priceSlotId = SafeJson::getInt(row, "price_slot_id");
    _order = SafeJson::getInt(row, "order_seq");
    _storable = SafeJson::getBool(row, "is_storable");
    _sellable = SafeJson::getBool(row, "is_sellable");
    _tagCategory = SafeJson::getString(row, "tag_category");
    _decoCategoryName = SafeJson::getString(row, "deco_category");
    const bool decoration = _type == DECORATION || _type == DECORATION_LINK;
    // Other kinds skip the lookup, since a category text that matches no name, such as an empty
    // one, would raise a failed check for their rows.
    _decoCategory = decoration ? getDecoCategoryFromStr(_decoCategoryName) : DECO_NONE;
    setBuildTime(SafeJson::getInt(row, "build_time"));
}

std::string TbObject::getName() const {
    const char* name = STR::getObjectNameText(_id);
    if (name && *name) return name;
    return "OBJECT_" + std::to_string(_id);
}

std::string TbObject::getOneLineName() const {
    std::string name = getName();
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

std::string TbObject::getDesc() const {
    const char* desc = STR::getObjectDescText(_id);
    return desc ? desc : "";
}

int TbObject::getBuildTime() const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    return static_cast<int>(
        factor->tutorialProcessTimeOr(_id, {factor->tutorialObject1, factor->tutorialObject2}, _buildTime));
}
