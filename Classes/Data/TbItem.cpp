/*
 * Fills an item kind from its table row and works out its texts, picture and make time on request.
 * The type parsed in deserialize decides where those come from: a toy ball borrows from the toy
 * linked to its item id, while expansions and blocks use their own id. Nothing looked up is
 * stored, so each call asks the static tables again through DataMgr.
 */
#include "Data/TbItem.h"

#include "Data/DataMgr.h"
#include "Data/BlockAssemblyInfo.h"
#include "Data/TbFactor.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "UI/IconUtil.h"

namespace {

// Building a std::string from a null pointer is undefined, so null becomes the empty text.
std::string text(const char* value) { return value ? value : ""; }

}  // namespace

// The match is exact and case-sensitive. An item left as ITEM_NONE still loads, but getName and
// getResourceCode report a failed check for it.
TbItem::TbItemType TbItem::getItemTypeFromStr(const std::string& text) {
    if (text == "TOY_BALL") return ITEM_TOY_BALL;
    if (text == "EXPAND") return ITEM_EXPANSION;
    if (text == "BLOCK") return ITEM_BLOCK;
    return ITEM_NONE;
}

void TbItem::deserialize(const Json::Value& row) {
    _id = SafeJson::getInt(row, "item_id");
    _itemCode = SafeJson::getString(row, "item_code");
    _typeName = SafeJson::getString(row, "type");
    _type = getItemTypeFromStr(_typeName);
    _inventoryType = SafeJson::getString(row, "inventory_type");
    _crossTime = SafeJson::getInt64(row, "cross_time");
    _crossFlashGem = SafeJson::getInt(row, "cross_flash_gem");
    _makeFlashGem = SafeJson::getInt(row, "make_flash_gem");
    _makeExp = SafeJson::getInt(row, "make_exp");
    _openExp = SafeJson::getInt(row, "open_exp");
    _currencyType = SafeJson::getString(row, "currency_type");
    _currencyTypeId = SafeJson::getInt(row, "currency_type_id");
    _currencyValue = SafeJson::getInt(row, "currency_value");
    _sellable = SafeJson::getBool(row, "is_sellable");
    _resellValue = SafeJson::getInt(row, "resell_value");
    _order = SafeJson::getInt(row, "order_seq");
    _unlockUserLevel = SafeJson::getInt(row, "unlock_user_level");
    _tagCategory = SafeJson::getString(row, "tag_category");
    _visible = SafeJson::getBool(row, "is_visible");
    _crossInvisible = SafeJson::getBool(row, "is_cross_invisible");
    setMakeTime(SafeJson::getInt64(row, "make_time"));
}

// A toy ball without a linked toy gives the empty text quietly; only an unknown type counts as a
// failed check.
std::string TbItem::getName() const {
    switch (_type) {
        case ITEM_TOY_BALL: {
            const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(_id);
            return toy ? text(STR::getToyNameText(toy->getId())) : "";
        }
        case ITEM_EXPANSION:
        case ITEM_BLOCK: return text(STR::getItemNameText(_id));
        default: GAME_FAILED_CHECK("Unknown item type in TbItem::getName."); return "";
    }
}

// Every type other than a toy ball, ITEM_NONE included, goes by its item id, so no check fails
// here.
std::string TbItem::getDesc() const {
    if (_type != ITEM_TOY_BALL) return text(STR::getItemDescText(_id));
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(_id);
    return toy ? text(STR::getToyDescText(toy->getId())) : "";
}

std::string TbItem::getResourceCode() const {
    const DataMgr* data = DataMgr::instance();
    // Each case returns once its record is found; a missing record breaks out to the shared failed
    // check below, as an unknown type does.
    switch (_type) {
        case ITEM_TOY_BALL:
            if (const TbToy* toy = data->getTbToyLinkItemId(_id)) return toy->getResourceCode();
            break;
        case ITEM_EXPANSION:
            if (data->getTbItem(_id)) return IconUtil::getFromType("ITEM", _id, nullptr, false);
            break;
        case ITEM_BLOCK:
            if (const BlockAssemblyInfo* block = data->getBlockAssemblyInfo(_id))
                return IconUtil::getToyBlockImageFromType(block->color, block->blockLevel, false);
            break;
        default: break;
    }
    GAME_FAILED_CHECK("Unknown item in TbItem::getResourceCode.");
    return "";
}

// _makeTime keeps the table's value and the tutorial time is chosen at each call, so the normal
// time returns by itself when the tutorial ends.
int64_t TbItem::getMakeTime() const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    return factor->tutorialProcessTimeOr(_id, {factor->tutorialItem}, _makeTime);
}
