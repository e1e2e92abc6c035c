/*
 * Parses the town-related tables (candy products, toy towers, toy collections, town rewards and
 * town unlocks) into maps and looks records up by key. Each setter empties its map before checking
 * the input, so a value that is not an array clears the table. Rows are stored with emplace, so
 * the first row of a repeated key is kept. The returned pointers lead into these maps and end when
 * the table is set again.
 */
#include "Data/DataMgrTownTables.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"

namespace {

// The position of the name is the enum value, so each list must follow the order of its enum.
// "HIDDEN" in the category list gives 2. A text that is not listed fails a check and yields 0, the
// same as "NONE".
int enumOf(const std::string& text, std::initializer_list<const char*> names) {
    int value = 0;
    for (const char* name : names) {
        if (text == name) return value;
        ++value;
    }
    GAME_FAILED_CHECK("None Data Type");
    return 0;
}

COLOR_TYPE colorAt(const Json::Value& row, const char* key) {
    return TbToy::getToyColorType(SafeJson::getString(row, key));
}

// No element is dropped, so the result is as long as the array; anything but an array gives an
// empty list.
std::vector<int> intsOf(const Json::Value& array) {
    std::vector<int> out;
    if (!array.isArray()) return out;
    for (const Json::Value& value : array) out.push_back(SafeJson::toInt(value));
    return out;
}

// Key is deduced from both arguments, so the key passed must have exactly the map's key type. That
// is why the tower lookup builds an ObjectLevelKey first.
template <typename Key, typename Record>
const Record* findIn(const std::map<Key, Record>& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

tbToyCollection::Category tbToyCollection::getCategoryType(const std::string& text) {
    return static_cast<Category>(enumOf(text, {"NONE", "LIMITED", "HIDDEN", "EVENT", "EXCLUDE"}));
}

tbToyCollection::Status tbToyCollection::getStatusType(const std::string& text) {
    return static_cast<Status>(enumOf(text, {"NONE", "GET"}));
}

// "NONE", "COMPLETE" and "RECEIVED" become 0, 1 and 2.
tbToyCollection::RewardStatus tbToyCollection::getRewardStatusType(const std::string& text) {
    return static_cast<RewardStatus>(enumOf(text, {"NONE", "COMPLETE", "RECEIVED"}));
}

void DataMgr::setTbCandyProductList(const Json::Value& rows) {
    _townTables->candyProducts.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        tbCandyProduct record;
        record.productId = SafeJson::getInt(row, "product_id");
        record.productCode = SafeJson::getString(row, "product_code");
        record.makeExp = SafeJson::getInt(row, "make_exp");
        record.candyAmount = SafeJson::getInt(row, "candy_amount");
        record.flashGem = SafeJson::getInt(row, "flash_gem");
        record.unlockFactoryLevel = SafeJson::getInt(row, "unlock_factory_level");
        record.visible = SafeJson::getBool(row, "is_visible");
        record.currencyType = SafeJson::getString(row, "currency_type");
        record.currencyValue = SafeJson::getInt(row, "currency_value");
        record.currencyTypeId = SafeJson::getInt(row, "currency_type_id");
        record.setMakeTime(SafeJson::getInt64(row, "make_time"));
        _townTables->candyProducts.emplace(record.productId, record);
    }
}

// Each level of a tower is its own record. The map sorts them by object id and then by level,
// which getTbToyTowerFromColor depends on.
void DataMgr::setTbToyTowerList(const Json::Value& rows) {
    _townTables->toyTowers.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        tbToyTower record;
        record.objectId = SafeJson::getInt(row, "object_id");
        record.objectLevel = SafeJson::getInt(row, "object_level");
        record.resourceCode = SafeJson::getString(row, "object_resource_code");
        record.towerProperty = colorAt(row, "tower_property");
        record.toyLimitLevel = SafeJson::getInt(row, "toy_limit_level");
        record.toyLevel = SafeJson::getInt(row, "toy_level");
        record.color1 = colorAt(row, "color_1");
        record.colorCount1 = SafeJson::getInt(row, "color_count_1");
        record.color2 = colorAt(row, "color_2");
        record.colorCount2 = SafeJson::getInt(row, "color_count_2");
        record.color3 = colorAt(row, "color_3");
        record.colorCount3 = SafeJson::getInt(row, "color_count_3");
        _townTables->toyTowers.emplace(ObjectLevelKey{record.objectId, record.objectLevel}, record);
    }
}

// toyIds keeps all five places, including zeros, while toyIdList holds only the ids in use. Ids
// 11, 0, 13, 0, 0 give a list of 11 and 13.
void DataMgr::setTbToyCollectionList(const Json::Value& rows) {
    _townTables->collections.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        tbToyCollection record;
        record.collectionId = SafeJson::getInt(row, "collection_id");
        for (int n = 0; n < 5; ++n) {
            // The columns are numbered from 1, the array from 0.
            record.toyIds[n] = SafeJson::getInt(row, make_string::format("toy_id_%d", n + 1).c_str());
            if (record.toyIds[n] != 0) record.toyIdList.push_back(record.toyIds[n]);
        }
        record.rewardTypeName = SafeJson::getString(row, "reward_type");
        record.rewardType = CommonUtil::replaceStr2ProductType(record.rewardTypeName);
        record.rewardId = SafeJson::getInt(row, "reward_id");
        record.rewardValue = SafeJson::getInt(row, "reward_value");
        _townTables->collections.emplace(record.collectionId, record);
    }
}

// Up to four rewards are read per level, and places marked "NONE" are closed up: with only the
// second so marked, the list holds rewards 1, 3 and 4. A level with no rewards is still stored,
// with an empty list.
void DataMgr::setTbTownRewardList(const Json::Value& rows) {
    _townTables->townRewards.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        tbTownRewardInfo record;
        record.level = SafeJson::getInt(row, "level");
        for (int n = 1; n <= 4; ++n) {
            const std::string type = SafeJson::getString(row, make_string::format("rewardType%d", n).c_str());
            if (type == "NONE") continue;
            tbTownRewardInfo::rewardData reward;
            reward.type = CommonUtil::replaceStr2ProductType(type);
            reward.id = SafeJson::getInt(row, make_string::format("rewardId%d", n).c_str());
            reward.value = SafeJson::getInt(row, make_string::format("rewardValue%d", n).c_str());
            record.rewards.push_back(reward);
        }
        _townTables->townRewards.emplace(record.level, record);
    }
}

// The three lists of a level are independent, and one that is not an array just stays empty.
void DataMgr::setTbTownUnlockList(const Json::Value& rows) {
    _townTables->townUnlocks.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        tbTownUnlockInfo record;
        record.level = SafeJson::getInt(row, "level");
        record.objects = intsOf(SafeJson::member(row, "tb_object_list"));
        record.items = intsOf(SafeJson::member(row, "tb_item_list"));
        const Json::Value& counts = SafeJson::member(row, "tb_object_count_list");
        if (counts.isArray()) {
            for (const Json::Value& count : counts) {
                // The values are given by position, so their order must match the fields of the
                // record.
                record.objectCounts.push_back({SafeJson::getInt(count, "object_id"),
                                               SafeJson::getInt(count, "town_level"),
                                               SafeJson::getInt(count, "object_limit")});
            }
        }
        _townTables->townUnlocks.emplace(record.level, record);
    }
}

const tbCandyProduct* DataMgr::getTbCandyProductList(int productId) const { return findIn(_townTables->candyProducts, productId); }

const tbToyTower* DataMgr::getTbToyTowerList(int objectId, int level) const {
    return findIn(_townTables->toyTowers, ObjectLevelKey{objectId, level});
}

// Takes the highest level over all tower objects together. -1 means that no tower data is loaded,
// as opposed to a highest level of 0.
int DataMgr::getToyTowerMaxLevel() const {
    if (_townTables->toyTowers.empty()) return -1;
    int maxLevel = 0;
    // The map is sorted by object id first, so its last entry need not have the highest level and
    // all of them are visited.
    for (const auto& entry : _townTables->toyTowers) maxLevel = std::max(maxLevel, entry.second.objectLevel);
    return maxLevel;
}

// Several records can share a color. The one returned has the lowest object id and, within that
// object, the lowest matching level.
const tbToyTower* DataMgr::getTbToyTowerFromColor(COLOR_TYPE color) const {
    for (const auto& entry : _townTables->toyTowers) {
        if (entry.second.towerProperty == color) return &entry.second;
    }
    return nullptr;
}

const tbToyCollection* DataMgr::getTbToyCollectionList(int collectionId) const {
    return findIn(_townTables->collections, collectionId);
}

const tbTownRewardInfo* DataMgr::getTbTownRewardList(int level) const { return findIn(_townTables->townRewards, level); }

// Tells a level that really grants something from one whose row exists but has no rewards.
bool DataMgr::isTbTownRewardList(int level) const {
    const tbTownRewardInfo* record = getTbTownRewardList(level);
    return record && !record->rewards.empty();
}

const tbTownUnlockInfo* DataMgr::getTbTownUnlockList(int level) const { return findIn(_townTables->townUnlocks, level); }

// One filled list out of the three is enough; a stored row with nothing in it counts as no unlock.
bool DataMgr::isTbTownUnlockList(int level) const {
    const tbTownUnlockInfo* record = getTbTownUnlockList(level);
    return record && (!record->objects.empty() || !record->objectCounts.empty() || !record->items.empty());
}

// Gives the stored map itself, not a copy, so it changes with the next setTbCandyProductList.
// Iteration runs by ascending product id.
const std::map<int, tbCandyProduct>& DataMgr::getTbCandyProductList() const { return _townTables->candyProducts; }
