/*
 * Fills one shop row from a machine's static data and plays its animations. setGachaInfo stores
 * the machine and its cell index and then refreshes; the same icon and label show either the price
 * or, below the unlock level, a lock and that level. Opening plays "open", whose completion starts
 * a key timeline picked by the cell index. A tap on an unlocked box machine hands the stored
 * machine to a new popup on the town stage.
 */
#include "Gacha/GachaShopTableItem.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "Gacha/GachaPopup.h"
#include "Town/StageTown.h"
#include "UI/EventTag.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/SingleEffect.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The price's product type of a currency.
constexpr int kCurrencyPrice = 1;

}  // namespace

GachaShopTableItem* GachaShopTableItem::createByCCB() {
    return LayoutFile::read<GachaShopTableItem>(kLayoutFile, {{"GachaShopTableItem", GachaShopTableItemLoader::loader()},
                                                              {"EFFECT_KEY", SingleEffectLoader::loader()},
                                                              {"EventTag", EventTagLoader::loader()}});
}

// --- the machine ---------------------------------------------------------------------------------------------

void GachaShopTableItem::setGachaInfo(const GachaInfo* info, int index) {
    m_gacha = info;
    m_index = index;
    setVisible(true);
    refresh();
}

// A level equal to the unlock level is enough: with unlockLevel 10, level 9 is locked and level 10
// is not. A row without a machine counts as unlocked, so callers test m_gacha themselves.
bool GachaShopTableItem::isLocked() const {
    return m_gacha && InventoryMgr::instance()->getLevel() < m_gacha->unlockLevel;
}

void GachaShopTableItem::refresh() {
    if (!m_gacha) return;
    const int id = m_gacha->gachaId;
    // The id is padded to three digits in both names: id 7 gives "gacha_shop_item_007.png" and the
    // text key "gacha_name_007".
    CommonUtil::setTexture(m_bg, make_string::format("gacha_shop_item_%03d.png", id));
    CommonUtil::setString(m_name, STR::getUIText(make_string::format("gacha_name_%03d", id)));
    CommonUtil::setVisible(m_countNode, false);
    if (m_eventTag) m_eventTag->runAnimation(m_gacha->tagCategory);
    // The lock and level take the place of the price icon and price text, so this branch must
    // return before showPrice overwrites them.
    if (isLocked()) {
        CommonUtil::setTexture(m_spObjectPriceIcon, kLockIcon);
        CommonUtil::setString(m_lblObjectPrice, make_string::format("Lv.%d", m_gacha->unlockLevel));
        CommonUtil::setEnableButton(m_gachaBtn, false);
        return;
    }
    // Undoes the disabling of an earlier locked refresh, for instance once the player has reached
    // the level.
    CommonUtil::setEnableButton(m_gachaBtn, true);
    showPrice();
}

void GachaShopTableItem::showPrice() {
    // Needs a machine; refresh has checked that before calling.
    const Price& price = m_gacha->price;
    if (price.type == kCurrencyPrice && m_spObjectPriceIcon)
        CommonUtil::setTexture(m_spObjectPriceIcon,
                               IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(price.typeId), true, false));
    CommonUtil::setString(m_lblObjectPrice, make_string::formatNumber(price.value));
}

// --- animation -----------------------------------------------------------------------------------------------

void GachaShopTableItem::setKeyEffectAnimationManager() {
    if (m_eventTag) m_eventTag->setAnimationManager(LayoutFile::animationManagerOf(m_eventTag));
}

void GachaShopTableItem::runOpenAnimation() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    runTimeline("open");
    // The callback stays set on the row's manager, so the end of a key timeline calls runAnimation
    // again and the key keeps moving.
    manager->setAnimationCompletedCallback(this, callfunc_selector(GachaShopTableItem::runAnimation));
}

void GachaShopTableItem::runAnimation() {
    // Cell 1 plays key_0, cell 3 key_2, and cell 4 starts over with key_0. An index of 0, as
    // before setGachaInfo, starts nothing, which also keeps the remainder from going negative.
    if (m_index > 0) runTimeline("key_" + std::to_string((m_index - 1) % kKeyTimelines));
}

// --- handlers ------------------------------------------------------------------------------------------------

void GachaShopTableItem::onGachaBtn(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    // The lock is tested again here, so the handler does not depend on the button's disabled
    // state. Machines of a type other than BOX open nothing.
    if (!m_gacha || !stage || isLocked() || m_gacha->type != GachaInfo::BOX) return;
    GachaPopup* popup = GachaPopup::createByCCB();
    if (!popup) return;
    popup->setGachaInfo(m_gacha);
    stage->addScreen(popup, ZLayer::kPopup);
    popup->open();
}

// --- layout ----------------------------------------------------------------------------------------------------

bool GachaShopTableItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Names are matched as written, so a changed string here needs the same change in the layout
    // or its member stays null.
    if (UI_BIND_MEMBER(target, name, node, "gacha_btn", m_gachaBtn)) return true;
    if (UI_BIND_MEMBER(target, name, node, "bg", m_bg)) return true;
    if (UI_BIND_MEMBER(target, name, node, "node_objectPrice", m_nodeObjectPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "btn_buyObjcet", m_btnBuyObject)) return true;
    if (UI_BIND_MEMBER(target, name, node, "sp_objectPriceIcon", m_spObjectPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_objectPrice", m_lblObjectPrice)) return true;
    if (UI_BIND_MEMBER(target, name, node, "count_node", m_countNode)) return true;
    if (UI_BIND_MEMBER(target, name, node, "ccb_event_tag", m_eventTag)) return true;
    if (UI_BIND_MEMBER(target, name, node, "name", m_name)) return true;
    return false;
}

engine::SEL_MenuHandler GachaShopTableItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onPurchased", menu_selector(GachaShopTableItem::onGachaBtn)}});
}
