// The super properties (sent with every event) and the user properties, chosen by bit mask.
#include "Adjust/TDManager.h"

#include <string>

#include "Adjust/ApiCaller.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Toy/ToyMgr.h"
#include "platform/sdk/analytics/TDAnalytics.h"

using thinkingdata::TDJSONObject;

namespace {

int32_t toyCount() { return static_cast<int32_t>(ToyMgr::instance()->getToys().size()); }

int32_t toyPoints() { return EnvMgr::instance()->getToyCollectionPoint(); }

// Adds up the counts, not the kinds: two entries with counts 3 and 2 give 5. An empty list gives
// 0.
int32_t placedObjectCount() {
    int32_t count = 0;
    for (const auto& entry : InventoryMgr::instance()->getMappedObjectCountList()) count += entry.second;
    return count;
}

}  // namespace

// The mask bits are independent and can be combined; each chosen group reads its values from the
// managers at the time of the call. Nothing here follows later changes, so call it again with the
// matching bit after a value changes. A mask without a known bit still passes on an empty object.
void TDManager::setSuperProperties(int mask) {
    const EnvMgr* env = EnvMgr::instance();
    const InventoryMgr* inventory = InventoryMgr::instance();
    TDJSONObject properties;
    if (mask & SUPER_ACCOUNT) {
        properties.setString("client_version", ApiCaller::getInstance()->getBundleVersion());
        properties.setString("channel", "");
        // The login id is sent as text, which keeps all its digits and makes the property a
        // string.
        properties.setString("account", std::to_string(env->getLoginId()));
    }
    if (mask & SUPER_LEVEL) {
        properties.setString("nick_name", env->getOwnTownName());
        properties.setNumber("tmp_account_level", static_cast<int32_t>(inventory->getLevel()));
        properties.setNumber("tmp_account_exp", static_cast<int64_t>(inventory->getExp()));
    }
    if (mask & SUPER_CURRENCY) {
        properties.setNumber("tmp_free_dia", inventory->getFreeGem());
        properties.setNumber("tmp_paid_dia", inventory->getPaidGem());
        properties.setNumber("tmp_free_coin", inventory->getFreeCoin());
        properties.setNumber("tmp_paid_coin", inventory->getPaidCoin());
        // The "heart" properties, here and in userDataSet, carry the candy currency.
        properties.setNumber("tmp_heart", static_cast<int32_t>(inventory->getCurrency(CURRENCY_CANDY)));
        properties.setNumber("tmp_point", toyPoints());
    }
    if (mask & SUPER_TOYS) {
        // The points belong to both the currency and the toy group, so either bit refreshes them.
        // With both bits set, the same key is simply written twice with the same value.
        properties.setNumber("tmp_point", toyPoints());
        properties.setNumber("tmp_toy", toyCount());
    }
    if (mask & SUPER_BUILDINGS) properties.setNumber("tmp_build_num", placedObjectCount());
    thinkingdata::TDAnalytics::setSuperProperties(properties);
}

// Works like setSuperProperties but has its own mask bits and "current_" keys, and stores the
// values on the user instead of on events. The two masks are not interchangeable. Here the points
// come with the toy bit alone.
void TDManager::userDataSet(int mask) {
    const InventoryMgr* inventory = InventoryMgr::instance();
    TDJSONObject properties;
    if (mask & USER_NAME) {
        properties.setString("nick_name", EnvMgr::instance()->getOwnTownName());
        properties.setNumber("total_login_day", 0);
    }
    if (mask & USER_CURRENCY) {
        properties.setNumber("current_free_dia", inventory->getFreeGem());
        properties.setNumber("current_paid_dia", inventory->getPaidGem());
        properties.setNumber("current_free_coin", inventory->getFreeCoin());
        properties.setNumber("current_paid_coin", inventory->getPaidCoin());
        properties.setNumber("current_heart", static_cast<int32_t>(inventory->getCurrency(CURRENCY_CANDY)));
    }
    if (mask & USER_TOYS) {
        properties.setNumber("current_point", toyPoints());
        properties.setNumber("current_toy", toyCount());
    }
    thinkingdata::TDAnalytics::userSet(properties);
}
