/*
 * Grants one reward locally and starts the effect that shows it. pay() chooses the route by the
 * reward's type text and then by its id; a false return leaves before any effect has started or
 * any currency has been recorded. Items and objects go into the inventory first and share one
 * fly-in, while currencies have a route of their own that can report the change to the caller.
 */
#include "WelcomeMission/WelcomeMissionReward.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/Reward.h"
#include "Frame/GameLog.h"
#include "Town/StageTown.h"
#include "Util/CommonUtil.h"

namespace {

constexpr int kExperience = 1;

bool payCurrency(StageTown& stage, const Reward& reward, const engine::Vec2& start, float delay,
                 std::vector<TDManager::ResourceChangeInfo>* currencies) {
    InventoryMgr* inventory = InventoryMgr::instance();
    const auto currency = static_cast<CURRENCY_TYPE>(reward.id);
    // Built before anything is credited, so the last field is the balance after the reward: with
    // 100 held and a reward of 30, the record carries 30 and 130. Taken after the credit, it would
    // count the reward twice.
    TDManager::ResourceChangeInfo change{CommonUtil::replaceCurrencyType2Str(currency), reward.value,
                                         inventory->getCurrency(currency) + reward.value};
    switch (currency) {
        case CURRENCY_GEM: stage.showGemEffect(start, reward.value, delay, true); break;
        case CURRENCY_COIN: stage.showCoinEffect(start, reward.value, delay, true); break;
        case CURRENCY_CANDY: stage.showCandyEffect(start, reward.value, delay, true); break;
        default:
            // No fly-in of its own: credited as it stands.
            if (!inventory->takesCurrency(currency)) {
                GameLog::error("welcome mission reward: currency %lld is not kept.", static_cast<long long>(reward.id));
                return false;
            }
            inventory->addCurrency(currency, reward.value, 0);
            break;
    }
    // Reached only for a currency that was accepted, so the list holds no entry for a refused one.
    if (currencies) currencies->push_back(change);
    return true;
}

void flyToStorage(StageTown& stage, const Reward& reward, const engine::Vec2& start, float delay) {
    stage.showStorageEffect(start, reward.type, static_cast<long>(reward.id), reward.value, delay);
    stage.showStorageNewMark(true);
}

}  // namespace

bool WelcomeMissionReward::pay(const Reward& reward, const engine::Vec2& start, float delay,
                               std::vector<TDManager::ResourceChangeInfo>* currencies) {
    StageTown* stage = StageTown::instance();
    if (!stage) return false;
    const int id = static_cast<int>(reward.id);
    if (reward.type == "CURRENCY") return payCurrency(*stage, reward, start, delay, currencies);
    if (reward.type == "ETC") {
        if (id != kExperience) return false;
        stage->showExpEffect(start, reward.value, delay);
        return true;
    }
    if (reward.type == "ITEM") {
        InventoryMgr::instance()->increaseItemCount(id, reward.value);
    } else if (reward.type == "OBJECT") {
        // Storing comes before the fly-in, so a refused object shows no effect and no new mark on
        // the storage.
        if (!InventoryMgr::instance()->storeNewObjects(id, reward.value)) return false;
    } else {
        return false;
    }
    flyToStorage(*stage, reward, start, delay);
    return true;
}
