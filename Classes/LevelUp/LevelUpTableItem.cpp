/*
 * Fills one list entry from the data tables for the player's current level. Callers give it an
 * unlock or a reward slot, which leads to refreshObject, refreshItem or refreshCurrency; these
 * choose the look, then write the picture and name that belong to it. The look is kept in m_look,
 * so runOpenAnimation plays the matching opening timeline only once the data has been set. Labels
 * and sprites are bound by name from the layout.
 */
#include "LevelUp/LevelUpTableItem.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbTownRecords.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

// Indexed by ItemType. There is no entry for ITEM_NONE, so setAnimation has to test for it before
// indexing.
const char* const kLookTimelines[] = {"item_goods", "item_map", "item_toy"};
// Also indexed by ItemType, with a fourth entry for ITEM_NONE: an entry whose look was never set
// opens like goods.
const char* const kOpenTimelines[] = {"open_item_goods", "open_item_map", "open_item_toy", "open_item_goods"};

// Amounts below 2 give the bare name, so the 0 passed for unlocks and a reward of 1 both show no
// count, while 2 gives "name x2".
std::string withAmount(const std::string& name, int amount) {
    return amount >= 2 ? name + " x" + make_string::formatNumber(amount) : name;
}

}  // namespace

LevelUpTableItem* LevelUpTableItem::createByCCB() {
    auto* item = LayoutFile::read<LevelUpTableItem>(kLayoutFile, {{kClassName, LevelUpTableItemLoader::loader()}});
    // The manager is looked up by the node just read. A failed read skips this and passes the null
    // on to the caller.
    if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    return item;
}

// --- what it shows -------------------------------------------------------------------------------------------

void LevelUpTableItem::setEmpty() { setVisible(false); }

void LevelUpTableItem::setUnlockData(int id, UnlockDataType kind) {
    // Undoes an earlier setEmpty, so the same entry can be filled again.
    setVisible(true);
    if (kind == UNLOCK_ITEM) {
        refreshItem(id, 0);
    } else {
        refreshObject(id, 0);
        if (kind == UNLOCK_OBJECT_COUNT) {
            // Without an unlock row the label's visibility stays as it was.
            if (!DataMgr::instance()->getTbTownUnlockList(InventoryMgr::instance()->getLevel())) return;
            showMaximumNumber(id);
        }
    }
    // The label is set both ways, so an entry that showed a limit before does not keep it for a
    // plain object or an item.
    CommonUtil::setVisible(m_maxNum, kind == UNLOCK_OBJECT_COUNT);
}

// Needs an unlock row for the current level, because the row is used without a test; setUnlockData
// checks that before calling.
void LevelUpTableItem::showMaximumNumber(int objectId) {
    const tbTownUnlockInfo* row = DataMgr::instance()->getTbTownUnlockList(InventoryMgr::instance()->getLevel());
    int limit = 0;
    for (const tbTownUnlockInfo::objectCountInfo& count : row->objectCounts) {
        // The loop runs on after a match, so the last row for the object counts: limits 3 and then
        // 5 show 5. With no match the limit stays 0.
        if (count.objectId == objectId) limit = count.objectLimit;
    }
    CommonUtil::setString(m_maxNum,
                          std::string(STR::getUIText("MAXIMUM_NUMBER")) + ": " + make_string::formatNumber(limit));
}

void LevelUpTableItem::setRewardData(int slot) {
    setVisible(true);
    const tbTownRewardInfo* row = DataMgr::instance()->getTbTownRewardList(InventoryMgr::instance()->getLevel());
    // The sign is tested before the size, and the size is cast to int so that both sides of the
    // comparison are signed.
    if (row && slot >= 0 && slot < static_cast<int>(row->rewards.size())) {
        const tbTownRewardInfo::rewardData& reward = row->rewards[slot];
        switch (reward.type) {
            case PRODUCT_CURRENCY: refreshCurrency(reward.id, reward.value); break;
            case PRODUCT_ITEM: refreshItem(reward.id, reward.value); break;
            case PRODUCT_OBJECT: refreshObject(reward.id, reward.value); break;
            default: break;
        }
    }
    // Rewards have no limit to show, so a label left visible by an unlock is hidden here.
    CommonUtil::setVisible(m_maxNum, false);
}

void LevelUpTableItem::refreshObject(int objectId, int amount) {
    // The look changes before the id is checked, whereas refreshItem checks first, because there
    // the look depends on the item's type.
    setAnimation(ITEM_MAP);
    if (!DataMgr::instance()->getTbObject(objectId)) return;
    CommonUtil::setTexture(m_buildingIcon, IconUtil::getObjectFromResourceCode(objectId));
    CommonUtil::setString(m_name2, withAmount(STR::getObjectNameText(objectId), amount));
}

void LevelUpTableItem::refreshItem(int itemId, int amount) {
    const TbItem* item = DataMgr::instance()->getTbItem(itemId);
    if (!item) return;
    // Toy balls share the second name label with map objects, have their own icon, and show no
    // amount.
    if (item->getType() == TbItem::ITEM_TOY_BALL) {
        setAnimation(ITEM_TOY);
        CommonUtil::setTexture(m_toyIcon, IconUtil::getToyballFromResourceCode(item->getResourceCode()));
        CommonUtil::setString(m_name2, item->getName());
        return;
    }
    setAnimation(ITEM_GOODS);
    setGoodsPicture(item->getResourceCode());
    CommonUtil::setString(m_name1, withAmount(STR::getItemNameText(itemId), amount));
}

void LevelUpTableItem::refreshCurrency(int currencyType, int amount) {
    setAnimation(ITEM_GOODS);
    setGoodsPicture(IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(currencyType), false, false));
    CommonUtil::setString(m_name1, withAmount(STR::getCurrencyText(currencyType), amount));
}

void LevelUpTableItem::setGoodsPicture(const std::string& file) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // The icon and the cache are folded into this one expression, so the single null test below
    // covers a missing icon, a missing cache and a picture that did not load. In each case the old
    // picture stays.
    engine::Texture2D* texture = m_goodsIcon && cache ? cache->addImage(file) : nullptr;
    if (!texture) return;
    // Goods pictures differ in size: the whole picture.
    m_goodsIcon->setTexture(texture);
    m_goodsIcon->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}

// --- looks -------------------------------------------------------------------------------------------------------

void LevelUpTableItem::setAnimation(ItemType look) {
    if (look != ITEM_NONE) runTimeline(kLookTimelines[look]);
    m_look = look;
}

// m_look runs from 0 to 3 and the table has four entries, so no test for ITEM_NONE is needed.
void LevelUpTableItem::runOpenAnimation() { runTimeline(kOpenTimelines[m_look]); }

// --- layout --------------------------------------------------------------------------------------------------------

bool LevelUpTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "name1", m_name1)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name2", m_name2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "max_num", m_maxNum)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "goods_icon", m_goodsIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "building_icon", m_buildingIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_icon", m_toyIcon)) return true;
    return false;
}
