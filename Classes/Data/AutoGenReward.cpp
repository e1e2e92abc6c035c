/*
 * Keeps the times of a recurring reward and picks its icon from the reward's type and id. Failed
 * lookups return before the sprite is touched.
 */
#include "Data/AutoGenReward.h"

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Frame/GameLog.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"

namespace {

constexpr char kToyRewardIcon[] = "common_icon_small_gacha_spmokko_ticket.png";
constexpr int64_t kExperienceId = 1;

}  // namespace

void AutoGenReward::clear() {
    lastTime = 0;
    nextTime = 0;
}

void AutoGenReward::regenerate(long now) {
    lastTime = now;
    // Counted from now, not from the previous due time: with a period of 300, a call at 1000 gives
    // 1300, however late it came.
    nextTime = now + period;
}

void AutoGenReward::setRewardIcon(engine::Sprite* sprite) const {
    if (type == "CURRENCY") {
        CommonUtil::setTexture(sprite, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(id), true, false));
    } else if (type == "ITEM") {
        const TbItem* item = DataMgr::instance()->getTbItem(static_cast<int>(id));
        if (!item) {
            GAME_FAILED_CHECK("Unknown reward item.");
            return;
        }
        CommonUtil::setTexture(sprite, item->getItemCode() + "_icon.png");
    } else if (type == "TOY") {
        CommonUtil::setTexture(sprite, kToyRewardIcon);
    } else if (type == "ETC") {
        // Experience is the one "ETC" reward with an icon here; another id fails the check.
        if (id != kExperienceId) {
            GAME_FAILED_CHECK("Unknown reward etc type.");
            return;
        }
        CommonUtil::setTexture(sprite, IconUtil::getFromType(type, id, nullptr, true));
    }
}
