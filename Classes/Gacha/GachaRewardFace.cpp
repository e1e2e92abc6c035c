/*
 * Maps a drawn reward to what a card shows, choosing the table and the text source by the reward's
 * type text.
 */
#include "Gacha/GachaRewardFace.h"

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"

namespace {

GachaRewardFace itemFace(int itemId) {
    const TbItem* item = DataMgr::instance()->getTbItem(itemId);
    if (!item) return {};
    // A toy ball takes its name from its own table row, where other items ask STR by id.
    if (item->getType() == TbItem::ITEM_TOY_BALL)
        return {"TOY", IconUtil::getToyballFromResourceCode(item->getResourceCode()), item->getName()};
    return {"ITEM", item->getResourceCode(), STR::getItemNameText(itemId)};
}

}  // namespace

GachaRewardFace GachaRewardFace::of(const Reward& reward) {
    const int id = static_cast<int>(reward.id);
    if (reward.type == "CURRENCY") {
        return {"ITEM", IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(id), false), STR::getCurrencyText(id)};
    }
    if (reward.type == "ITEM" || reward.type == "OBJECT_UPGRADE") return itemFace(id);
    if (reward.type == "OBJECT") {
        const TbObject* object = DataMgr::instance()->getTbObject(id);
        if (!object) return {};
        // The picture is a file name built from the resource code: "tree" gives "tree_icon.png".
        return {"OBJECT", object->getResourceCode() + "_icon.png", STR::getObjectNameText(id)};
    }
    // The empty face returned here has no kind, so GachaRewardItem::setUI rejects it too.
    GAME_FAILED_CHECK("Unknown Box Gacha Reward type");
    return {};
}
