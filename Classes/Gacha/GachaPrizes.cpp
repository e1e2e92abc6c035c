/*
 * Turns a draw's answer into rewards and books them. read checks each entry before apply may touch
 * the inventory, so a draw is taken whole or refused whole. apply relies on those checks, above
 * all on ids that fit 32 bits, and does not repeat them. bestRank only looks at the ranks and
 * changes nothing.
 */
#include "Gacha/GachaPrizes.h"

#include <cstdint>
#include <limits>

#include "Adjust/TDManagerHelper.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObjectRecords.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"

namespace {

// The ranks that can win, best first.
constexpr const char* kRanks[] = {"S", "A", "B", "C"};
// Both the number of entries in kRanks and the order of an unknown rank, which makes it worse than
// C. A rank added to the array needs this raised with it.
constexpr int kNoRank = 4;

int rankOrder(const std::string& rank) {
    for (int order = 0; order < kNoRank; ++order) {
        if (rank == kRanks[order]) return order;
    }
    return kNoRank;
}

// Both kinds are looked up among the items and counted as items, so an object upgrade's id is an
// item id.
bool isItemKind(const std::string& type) { return type == "ITEM" || type == "OBJECT_UPGRADE"; }

// Whether the inventory can take the prize as the server gives it; an unknown kind is left to apply,
// which skips it.
bool isSound(const Reward& reward) {
    // The range is tested before the id is narrowed to int. Without it 4294967297 could turn into
    // 1 and pass as another prize. An amount of 0 is accepted.
    if (reward.value < 0 || reward.id < 0 || reward.id > std::numeric_limits<int32_t>::max()) return false;
    const int id = static_cast<int>(reward.id);
    if (reward.type == "CURRENCY") return InventoryMgr::instance()->takesCurrency(static_cast<CURRENCY_TYPE>(id));
    if (isItemKind(reward.type)) return DataMgr::instance()->getTbItem(id) != nullptr;
    if (reward.type == "OBJECT") return DataMgr::instance()->getTbObject(id) != nullptr;
    return true;
}

Reward rewardOf(const Json::Value& entry) {
    Reward reward;
    reward.id = SafeJson::getInt64(entry, "id");
    reward.type = SafeJson::getString(entry, "type");
    reward.value = SafeJson::getInt(entry, "value");
    reward.rank = SafeJson::getString(entry, "rank");
    return reward;
}

void showStorageBadge() {
    if (StageTown* stage = StageTown::instance()) stage->showStorageNewMark(true);
}

// Books one prize and returns false for an unknown kind, which apply then leaves out of the
// analytics report. The id must have passed isSound, since it is narrowed here without a test.
bool applyOne(const Reward& reward) {
    InventoryMgr* inventory = InventoryMgr::instance();
    const int id = static_cast<int>(reward.id);
    if (reward.type == "CURRENCY") {
        inventory->addCurrency(static_cast<CURRENCY_TYPE>(id), reward.value, 0);
    } else if (isItemKind(reward.type)) {
        inventory->increaseItemCount(id, reward.value);
        showStorageBadge();
    } else if (reward.type == "OBJECT") {
        inventory->storeNewObjects(id, reward.value);
        showStorageBadge();
    } else {
        GAME_FAILED_CHECK("Unknown box gacha reward type.");
        return false;
    }
    return true;
}

}  // namespace

bool GachaPrizes::read(const Json::Value& element, std::vector<Reward>& rewards) {
    rewards.clear();
    for (const Json::Value& entry : SafeJson::member(element, "reward_list")) {
        Reward reward = rewardOf(entry);
        if (!isSound(reward)) {
            GameLog::error("gacha %d: prize %s %lld x%d cannot be taken; nothing of the draw is applied.",
                           SafeJson::getInt(element, "gacha_id"), reward.type.c_str(),
                           static_cast<long long>(reward.id), reward.value);
            // Drops the prizes already accepted, so a bad third entry does not leave the first two
            // with the caller. An empty list, in contrast, is a success without rewards.
            rewards.clear();
            return false;
        }
        rewards.push_back(std::move(reward));
    }
    return true;
}

std::string GachaPrizes::bestRank(const std::vector<Reward>& rewards) {
    // Starting at C keeps the result a valid index into kRanks, as an unknown rank's order of 4
    // can never be lower. Ranks B, empty and S give orders 2, 4 and 0, so S is returned; an empty
    // list returns C.
    int best = rankOrder("C");
    for (const Reward& reward : rewards) {
        const int order = rankOrder(reward.rank);
        if (order < best) best = order;
    }
    return kRanks[best];
}

// Adds to the inventory on each call, so it must run once per draw.
void GachaPrizes::apply(const std::vector<Reward>& rewards) {
    std::vector<TDManagerHelper::RewardData> received;
    for (const Reward& reward : rewards) {
        if (!applyOne(reward)) continue;
        received.emplace_back(CommonUtil::replaceStr2ProductType(reward.type), static_cast<int32_t>(reward.id),
                              reward.value);
    }
    if (!received.empty()) TDManagerHelper::trackRewardGet(received, TDManager::REASON_GACHA_PRIZE);
}
