/*
 * Ties the shop window together: the layout supplies the offer table and the labels, while open
 * adds a money HUD that the layout does not contain. refresh then brings HUD, row and gem count up
 * to date from the current data. Purchases do not pass through this class; the cells in the table
 * start them.
 */
#include "EnergyShop/EnergyShopUI.h"

#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "EnergyShop/EnergyShopTable.h"
#include "EnergyShop/EnergyShopTableItem.h"
#include "Hud/HudIcon.h"
#include "Hud/StageTownMoneyHud.h"
#include "UI/CommonGuidePopup.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

EnergyShopUI* EnergyShopUI::createByCCB() {
    // The layout names these classes, so their loaders are handed over with the read; a missing
    // one would leave the reader unable to make that class, and table could not be bound.
    return LayoutScreen::read<EnergyShopUI>({{"EnergyShopTable", EnergyShopTableLoader::loader()},
                                             {"EnergyShopTableItem", EnergyShopTableItemLoader::loader()},
                                             {"hud_icon", HudIconLoader::loader()}});
}

bool EnergyShopUI::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "table", table)) return true;
    if (UI_BIND_MEMBER(target, name, node, "energy_bar", energy_bar)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_energy", lbl_energy)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_energy_time", lbl_energy_time)) return true;
    if (UI_BIND_MEMBER(target, name, node, "img_energy_time", img_energy_time)) return true;
    if (UI_BIND_MEMBER(target, name, node, "gem", gem)) return true;
    // Names not bound above are passed on to the base window, which may have members of its own in
    // the layout.
    return UILayerModal::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler EnergyShopUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name,
                                  {{"onClose", menu_selector(EnergyShopUI::onClose)}, {"onTip", menu_selector(EnergyShopUI::onTip)}});
}

bool EnergyShopUI::open() {
    if (!UILayerModal::open()) return false;
    // Made only once the base has opened, so a refused second open adds no second HUD. Until then
    // m_moneyHud is null, which refresh allows for.
    m_moneyHud = StageTownMoneyHud::createByCCB();
    if (m_moneyHud) {
        m_moneyHud->showView(StageTownMoneyHud::ENERGY_SHOP);
        m_moneyHud->setEnableMenu(false);
        addChild(m_moneyHud);
    }
    return true;
}

void EnergyShopUI::refresh() {
    if (m_moneyHud) m_moneyHud->refresh(false);
    // The reload also replays the drop-in, so every refresh of the window animates the row.
    if (table) table->reload();
    CommonUtil::setString(gem, make_string::formatNumber(InventoryMgr::instance()->getCurrency(CURRENCY_GEM)));
}

void EnergyShopUI::onClose(engine::Ref*) { close(); }

void EnergyShopUI::onTip(engine::Ref*) { CommonGuidePopup::openOverTown(kInfoLayoutFile); }
