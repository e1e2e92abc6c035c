/*
 * Turns JSON rows of the static data into the map-object tables behind _objectTables and answers
 * lookups on them. Most setters empty their table first and then fill it, so input that is not an
 * array leaves the table empty. The price setters instead add to objects that already exist, so
 * setTbObject has to run before them. The shop lists hold plain pointers into the owning object
 * list, which is why both are rebuilt together. Lookups hand out pointers into the tables that
 * last only until the table is set again or cleared.
 */
#include <algorithm>

#include "Data/DataMgrObjectTables.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Util/ProductType.h"

namespace {

// Upgrade rows name a currency id and a value but no product type, so the type is fixed here.
Price currencyPrice(int typeId, int value) {
    Price price;
    price.type = PRODUCT_CURRENCY;
    price.typeId = typeId;
    price.value = value;
    return price;
}

// The second half of the key is a slot number or a level, depending on the table, and must be in
// the same place as when the row was stored. A miss gives null.
template <typename Record>
const Record* find(const std::map<std::pair<int, int>, Record>& table, int objectId, int second) {
    const auto found = table.find({objectId, second});
    return found == table.end() ? nullptr : &found->second;
}

// Looks up without inserting, so asking for an unknown object does not add an entry. The 0 also
// serves as the starting value when setTbObjectUpgrade looks for maxima.
int valueOr0(const std::map<int, int>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? 0 : found->second;
}

// Ascending. std::sort is not stable, so objects with the same order may come out in either
// sequence.
void sortByOrder(std::vector<TbObject*>& list) {
    std::sort(list.begin(), list.end(), [](const TbObject* a, const TbObject* b) { return a->getOrder() < b->getOrder(); });
}

}  // namespace

// Replacing the table destroys every old object, so pointers obtained earlier must not be kept
// across this call. The shop lists are emptied before the array check so that they never point at
// destroyed objects.
void DataMgr::setTbObject(const Json::Value& rows) {
    _objectTables->objects.clear();
    _objectTables->shopShowcases.clear();
    _objectTables->shopFacilities.clear();
    _objectTables->shopDecos.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        auto record = std::make_unique<TbObject>();
        record->deserialize(row);
        // Hidden objects stay out of the shop lists only. They are still stored below and can be
        // found by id or type.
        if (record->isVisible()) {
            switch (record->getType()) {
                // The raw pointer has to be taken before the record is moved into the list. The
                // object itself stays at the same heap address, even when the owning vector grows.
                case TbObject::SHOWCASE: _objectTables->shopShowcases.push_back(record.get()); break;
                case TbObject::DECORATION:
                case TbObject::DECORATION_LINK: _objectTables->shopDecos.push_back(record.get()); break;
                case TbObject::TOY_FACTORY:
                case TbObject::CANDY_FACTORY:
                case TbObject::TOY_LABORATORY:
                case TbObject::TOY_BOX:
                case TbObject::TOWN_HALL:
                case TbObject::TOY_TOWER: _objectTables->shopFacilities.push_back(record.get()); break;
                default: break;
            }
        }
        _objectTables->objects.push_back(std::move(record));
    }
    // Only the shop lists are sorted. The object list keeps row order, which decides the winner in
    // the first-match lookups.
    for (std::vector<TbObject*>* list : {&_objectTables->shopShowcases, &_objectTables->shopFacilities, &_objectTables->shopDecos}) sortByOrder(*list);
}

// Shared by the price and reward setters. The parser supplies the TbObject method that receives
// each price and two optional check messages, where null means the problem is only logged. Nothing
// is cleared here, so two rows for one object make two calls of that method.
void DataMgr::addObjectPrices(const Json::Value& rows, const PriceParser& parser) {
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        const int objectId = SafeJson::getInt(row, "object_id");
        TbObject* object = getTbObject(objectId);
        if (!object) {
            if (parser.unknownObjectCheck) GAME_FAILED_CHECK(parser.unknownObjectCheck);
            else GameLog::error("Unknown object_price id:%d", objectId);
            continue;
        }
        Price price;
        if (SafeJson::getString(row, "type") == "CURRENCY") {
            price.type = PRODUCT_CURRENCY;
            price.typeId = SafeJson::getInt(row, "type_id");
        } else if (parser.unsupportedTypeCheck) {
            GAME_FAILED_CHECK(parser.unsupportedTypeCheck);
        } else {
            GameLog::error("Unknown object price type in %s.", parser.name);
        }
        // Also reached after the logged branch above, so such a row is still added, with its own
        // value but the type and type id a new Price starts with.
        price.value = SafeJson::getInt(row, "value");
        (object->*parser.add)(price);
    }
}

void DataMgr::setTbObjectPriceMake(const Json::Value& rows) {
    addObjectPrices(rows, {"setTbObjectPriceMake", &TbObject::addMakePrice, nullptr, nullptr});
}

void DataMgr::setTbObjectPriceSell(const Json::Value& rows) {
    addObjectPrices(rows, {"setTbObjectPriceSell", &TbObject::addSellPrice, nullptr, nullptr});
}

void DataMgr::setTbObjectPriceDelete(const Json::Value& rows) {
    addObjectPrices(rows, {"setTbObjectPriceDelete", &TbObject::addDeletePrice, nullptr, nullptr});
}

// Clears the rewards of all objects first, even if the rows turn out not to be an array, so this
// call replaces rewards where setObjectDeleteRewards adds to them.
void DataMgr::setTbObjectPriceDeleteReward(const Json::Value& rows) {
    for (const auto& object : _objectTables->objects) object->clearDeleteRewards();
    addObjectPrices(rows, {"setTbObjectPriceDeleteReward", &TbObject::addDeleteReward,
                           "Unknown object in object delete reward.", "Unsupported reward type."});
}

// Keeps the rewards already present. An unknown object fails a check, while an unsupported type is
// only logged.
void DataMgr::setObjectDeleteRewards(const Json::Value& rows) {
    addObjectPrices(rows, {"setObjectDeleteRewards", &TbObject::addDeleteReward, "object not found.", nullptr});
}

// The key pairs the object id with the slot number here, not with a level. emplace does not
// overwrite, so the first row of a repeated pair wins.
void DataMgr::setTbObjectSlotPrice(const Json::Value& rows) {
    _objectTables->slotPrices.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        TbObjectSlotPrice record;
        record.objectId = SafeJson::getInt(row, "object_id");
        record.slotNumber = SafeJson::getInt(row, "slot_number");
        record.currencyTypeId = SafeJson::getInt(row, "currency_type_id");
        record.currencyValue = SafeJson::getInt(row, "currency_value");
        _objectTables->slotPrices.emplace(ObjectLevelKey{record.objectId, record.slotNumber}, record);
    }
}

void DataMgr::setTbObjectBalance(const Json::Value& rows) {
    _objectTables->balances.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        TbObjectBalance record;
        record.objectId = SafeJson::getInt(row, "object_id");
        record.objectLevel = SafeJson::getInt(row, "object_level");
        record.slotCount = SafeJson::getInt(row, "slot_count");
        record.coinCapacity = SafeJson::getInt(row, "coin_capacity");
        _objectTables->balances.emplace(ObjectLevelKey{record.objectId, record.objectLevel}, record);
    }
}

// The two maximum tables are derived from the same rows and are compared with while reading, so
// they must be emptied along with the upgrades. Rows with levels 1, 3, 2 for one object move its
// maximum from 1 to 3 and leave it there.
void DataMgr::setTbObjectUpgrade(const Json::Value& rows) {
    _objectTables->upgrades.clear();
    _objectTables->maxLevels.clear();
    _objectTables->maxImageSteps.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        TbObjectUpgrade record;
        record.objectId = SafeJson::getInt(row, "object_id");
        record.objectLevel = SafeJson::getInt(row, "object_level");
        record.imageStep = SafeJson::getInt(row, "object_image_step");
        record.upgradeTime = SafeJson::getInt64(row, "upgrade_time");
        record.upgradeExp = SafeJson::getInt(row, "upgrade_exp");
        record.slotExtend = SafeJson::getBool(row, "is_slot_extend");
        record.price = currencyPrice(SafeJson::getInt(row, "currency_type_id"), SafeJson::getInt(row, "currency_value"));
        record.flashPrice = currencyPrice(SafeJson::getInt(row, "flash_currency_type_id"),
                                          SafeJson::getInt(row, "flash_currency_value"));
        record.unlockLevel = SafeJson::getInt(row, "unlock_level");
        record.flashUpgradeGem = SafeJson::getInt(row, "flash_upgrade_gem");
        _objectTables->upgrades.emplace(ObjectLevelKey{record.objectId, record.objectLevel}, record);
        // A repeated row still counts for the extremes.
        if (record.objectLevel > getTbObjectMaxLevel(record.objectId)) _objectTables->maxLevels[record.objectId] = record.objectLevel;
        // The largest step may come from a different row than the largest level, so it is tracked
        // separately.
        if (record.imageStep > getTbObjectMaxImgStep(record.objectId))
            _objectTables->maxImageSteps[record.objectId] = record.imageStep;
    }
}

// The first row for an object creates its inner map. If the same object and town level come twice,
// the first limit stays.
void DataMgr::setTbObjectLimitCount(const Json::Value& rows) {
    _objectTables->limits.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        _objectTables->limits[SafeJson::getInt(row, "object_id")].emplace(SafeJson::getInt(row, "town_level"),
                                                             SafeJson::getInt(row, "object_limit"));
    }
}

void DataMgr::setTbShowcase(const Json::Value& rows) {
    _objectTables->showcases.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        TbShowcase record;
        record.objectId = SafeJson::getInt(row, "object_id");
        record.grade = TbToy::getToyGradeType(SafeJson::getString(row, "grade"));
        record.color = TbToy::getToyColorType(SafeJson::getString(row, "color"));
        _objectTables->showcases.emplace(record.objectId, record);
    }
}

// Scans in row order, so the first of several rows with the same id is the one found. Null when
// there is none.
TbObject* DataMgr::getTbObject(int objectId) const {
    for (const auto& object : _objectTables->objects) {
        if (object->getId() == objectId) return object.get();
    }
    return nullptr;
}

// Returns the first row of the type, visible or not, even if several objects share that type.
TbObject* DataMgr::getTbObjectFromObjectType(int type) const {
    for (const auto& object : _objectTables->objects) {
        if (object->getType() == type) return object.get();
    }
    return nullptr;
}

const TbObjectSlotPrice* DataMgr::getTbObjectSlotPrice(int objectId, int slotNumber) const {
    return find(_objectTables->slotPrices, objectId, slotNumber);
}

const TbObjectBalance* DataMgr::getTbObjectBalance(int objectId, int level) const {
    return find(_objectTables->balances, objectId, level);
}

const TbObjectUpgrade* DataMgr::getTbObjectUpgrade(int objectId, int level) const {
    return find(_objectTables->upgrades, objectId, level);
}

const TbShowcase* DataMgr::getTbShowcase(int objectId) const {
    const auto found = _objectTables->showcases.find(objectId);
    return found == _objectTables->showcases.end() ? nullptr : &found->second;
}

// 0 when the object has no upgrade row with a level above 0.
int DataMgr::getTbObjectMaxLevel(int objectId) const { return valueOr0(_objectTables->maxLevels, objectId); }

int DataMgr::getTbObjectMaxImgStep(int objectId) const { return valueOr0(_objectTables->maxImageSteps, objectId); }

// A limit holds from its town level up to the next one listed. With limits 2 at level 1 and 4 at
// level 5, town level 3 gives 2, level 5 gives 4 and level 0 gives 0.
int DataMgr::getTbObjectLimitCount(int objectId, int townLevel) const {
    const auto found = _objectTables->limits.find(objectId);
    if (found == _objectTables->limits.end()) return 0;
    int limit = 0;
    for (const auto& [level, count] : found->second) {
        // The inner map is ordered by town level, so no later entry can apply either.
        if (level > townLevel) break;
        limit = count;
    }
    return limit;
}

// The list is a copy, but its pointers still refer to the stored objects and end with them.
std::vector<TbObject*> DataMgr::getShopShowcaseList() const { return _objectTables->shopShowcases; }

std::vector<TbObject*> DataMgr::getShopFacilityList() const { return _objectTables->shopFacilities; }

std::vector<TbObject*> DataMgr::getShopDecoList() const { return _objectTables->shopDecos; }

// A null value is not an array, so setTbObject empties the objects and the shop lists and adds
// nothing.
void DataMgr::clearObjectTables() {
    setTbObject(Json::Value());
    for (auto* table : {&_objectTables->maxLevels, &_objectTables->maxImageSteps}) table->clear();
    _objectTables->slotPrices.clear();
    _objectTables->balances.clear();
    _objectTables->upgrades.clear();
    _objectTables->limits.clear();
    _objectTables->showcases.clear();
}
