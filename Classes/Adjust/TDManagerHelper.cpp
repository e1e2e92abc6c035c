/*
 * Turns building costs and received rewards into calls of TDManager::trackResourceChange. Costs
 * take a reason chosen from the object type, and for upgrades also from the currency, and pass
 * through trackCost as a list of one entry. Rewards pass through entryOf, which looks up the name
 * and the balance, and leave together in one event. The balance of a cost is handed in by the
 * caller, while that of a reward is read from the inventory during the call.
 */
#include "Adjust/TDManagerHelper.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"

namespace {

// Building a std::string from a null pointer is undefined, so a missing text becomes an empty
// name.
std::string itemName(int itemId) {
    const char* name = STR::getItemNameText(itemId);
    return name ? name : "";
}

}  // namespace

TDManager::ResourceReason TDManagerHelper::upgradeCostReason(int objectType, CURRENCY_TYPE currency) {
    // Paying with gems is what marks an upgrade as instant; any other currency means the ordinary,
    // timed one. A showcase paid with gems gives REASON_SHOWCASE_INSTANT_UPGRADE.
    const bool gems = currency == CURRENCY_GEM;
    switch (objectType) {
    case TbObject::SHOWCASE:
        return gems ? TDManager::REASON_SHOWCASE_INSTANT_UPGRADE : TDManager::REASON_SHOWCASE_UPGRADE;
    case TbObject::TOY_FACTORY:
        // The data team's table has no other reason for a toy-factory upgrade.
        return TDManager::REASON_TOY_FACTORY_INSTANT_UPGRADE;
    case TbObject::CANDY_FACTORY:
        return gems ? TDManager::REASON_CANDY_FACTORY_INSTANT_UPGRADE : TDManager::REASON_CANDY_FACTORY_UPGRADE;
    case TbObject::TOY_TOWER:
        return gems ? TDManager::REASON_TOY_TOWER_INSTANT_UPGRADE : TDManager::REASON_TOY_TOWER_UPGRADE;
    default:
        return TDManager::REASON_UNKNOWN;
    }
}

// Types not listed, the toy factory among them, give REASON_UNKNOWN. The cost is then still sent,
// with "Unknown" as its reason.
TDManager::ResourceReason TDManagerHelper::upgradeSpeedUpReason(int objectType) {
    switch (objectType) {
    case TbObject::SHOWCASE:
        return TDManager::REASON_SHOWCASE_UPGRADE_SPEED_UP;
    case TbObject::CANDY_FACTORY:
        return TDManager::REASON_CANDY_FACTORY_UPGRADE_SPEED_UP;
    case TbObject::TOY_TOWER:
        return TDManager::REASON_TOY_TOWER_UPGRADE_SPEED_UP;
    default:
        return TDManager::REASON_UNKNOWN;
    }
}

void TDManagerHelper::trackCost(TDManager::ResourceReason reason, CURRENCY_TYPE currency, int32_t spent, int32_t after) {
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_COST, reason,
                                               {{CommonUtil::replaceCurrencyType2Str(currency), spent, after}});
}

// The object type is ignored: one reason covers the construction speed-up of any building.
void TDManagerHelper::trackBuildingOpenSpeedUp(int, int32_t gemsSpent, int32_t gemsAfter) {
    trackCost(TDManager::REASON_CONSTRUCTION_SPEED_UP, CURRENCY_GEM, gemsSpent, gemsAfter);
}

void TDManagerHelper::trackBuildingUpgradeCost(int objectType, int32_t spent, int32_t after, CURRENCY_TYPE currency) {
    trackCost(upgradeCostReason(objectType, currency), currency, spent, after);
}

void TDManagerHelper::trackBuildingUpgradeSpeedUp(int objectType, int32_t gemsSpent, int32_t gemsAfter) {
    trackCost(upgradeSpeedUpReason(objectType), CURRENCY_GEM, gemsSpent, gemsAfter);
}

// The result says whether the reward type is supported, not whether the entry was filled. The
// entry is written only when the table has the id, so pass in a fresh one.
bool TDManagerHelper::entryOf(const RewardData& reward, TDManager::ResourceChangeInfo& entry) {
    const InventoryMgr* inventory = InventoryMgr::instance();
    switch (reward.productType) {
    case PRODUCT_CURRENCY: {
        // For a currency reward the id is the currency type itself, not a table id.
        const auto currency = static_cast<CURRENCY_TYPE>(reward.id);
        entry = {CommonUtil::replaceCurrencyType2Str(currency), reward.count, inventory->getCurrency(currency)};
        return true;
    }
    // Object upgrades are looked up, named and counted as items, so their ids belong to the item
    // table.
    case PRODUCT_ITEM:
    case PRODUCT_OBJECT_UPGRADE:
        // An id the table lacks still gives its (empty) entry.
        if (DataMgr::instance()->getTbItem(reward.id))
            entry = {itemName(reward.id), reward.count, inventory->getItemCount(reward.id)};
        return true;
    case PRODUCT_OBJECT:
        if (const TbObject* object = DataMgr::instance()->getTbObject(reward.id))
            entry = {object->getName(), reward.count, inventory->getObjectCountMappedAllLevel(reward.id)};
        return true;
    default:
        GameLog::info("Unsupported reward type in TDManagerHelper::trackRewardGet (%d)", reward.productType);
        return false;
    }
}

// Rewards are not merged. Two rewards of 2 and 3 of an item that now counts 10 give two entries,
// both with 10 as the balance afterwards. Unsupported ones are logged and left out while the rest
// are sent.
void TDManagerHelper::trackRewardGet(const std::vector<RewardData>& rewards, TDManager::ResourceReason reason) {
    std::vector<TDManager::ResourceChangeInfo> entries;
    for (const RewardData& reward : rewards) {
        // Declared inside the loop because entryOf may return true without writing to it; a shared
        // one would repeat the previous reward.
        TDManager::ResourceChangeInfo entry;
        if (entryOf(reward, entry)) entries.push_back(entry);
    }
    if (entries.empty()) return;
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_GET, reason, entries);
}

void TDManagerHelper::trackRewardGet(const RewardData& reward, TDManager::ResourceReason reason) {
    // Naming the vector type selects the list overload instead of this one.
    trackRewardGet(std::vector<RewardData>{reward}, reason);
}
