#pragma once
// Turns paid speed-ups and upgrades of buildings and received rewards into the analytics resource events,
// with the names and the balances afterwards. Stateless; main thread. Call it after the inventory is updated.
#include <cstdint>
#include <vector>

#include "Adjust/TDManager.h"
#include "Data/CurrencyType.h"

class TDManagerHelper {
public:
    // One received reward: a product type (currency, item, object, object upgrade), which one, how many.
    struct RewardData {
        int32_t productType = 0;
        int32_t id = 0;
        int32_t count = 0;
        RewardData(int32_t type, int32_t rewardId, int32_t rewardCount)
            : productType(type), id(rewardId), count(rewardCount) {}
    };

    // Gems that finished a construction at once.
    static void trackBuildingOpenSpeedUp(int objectType, int32_t gemsSpent, int32_t gemsAfter);
    static void trackBuildingUpgradeCost(int objectType, int32_t spent, int32_t after, CURRENCY_TYPE currency);
    static void trackBuildingUpgradeSpeedUp(int objectType, int32_t gemsSpent, int32_t gemsAfter);

    // Nothing is sent when no reward of a supported type is in the list.
    static void trackRewardGet(const std::vector<RewardData>& rewards, TDManager::ResourceReason reason);
    static void trackRewardGet(const RewardData& reward, TDManager::ResourceReason reason);

    // --- reasons by object type --------------------------------------------------------------------------
    static TDManager::ResourceReason upgradeCostReason(int objectType, CURRENCY_TYPE currency);
    static TDManager::ResourceReason upgradeSpeedUpReason(int objectType);

    // One spend of a currency, with the balance after it.
    static void trackCost(TDManager::ResourceReason reason, CURRENCY_TYPE currency, int32_t spent, int32_t after);

private:
    // False for an unsupported product type.
    static bool entryOf(const RewardData& reward, TDManager::ResourceChangeInfo& entry);
};
