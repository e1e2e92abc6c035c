/*
 * Offers the next slot of a toy box at its price and buys it on confirmation. The opener hands
 * over the box with setToyBox before open, which refuses without one and otherwise fills in the
 * price and plays the timeline of its currency. onOk fetches the box again, leaves the purchase to
 * ToyBuildingSlotExpand and has the town stage refresh the toy box screen.
 */
#include "ToyBox/ToyBoxSlotExpandPopup.h"

#include "Data/CurrencyType.h"
#include "Data/TbObjectRecords.h"
#include "ToyBox/ToyBox.h"
#include "ToyBuilding/ToyBuildingSlotExpand.h"
#include "Town/StageTown.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

ToyBoxSlotExpandPopup* ToyBoxSlotExpandPopup::createByCCB() {
    return LayoutFile::read<ToyBoxSlotExpandPopup>(
        kLayoutFile, {{kClassName, ToyBoxSlotExpandPopupLoader::loader()}});
}

bool ToyBoxSlotExpandPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "text", m_text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon_gem", m_priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price", m_price)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyBoxSlotExpandPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onCancel", menu_selector(ToyBoxSlotExpandPopup::onCancel)},
                                                         {"onOk", menu_selector(ToyBoxSlotExpandPopup::onOk)}});
}

void ToyBoxSlotExpandPopup::setToyBox(ToyBox* box) { m_toyBox.reset(box); }

// The static cast holds because setToyBox is the only writer of m_toyBox and takes nothing but a
// ToyBox.
ToyBox* ToyBoxSlotExpandPopup::getToyBox() const { return static_cast<ToyBox*>(m_toyBox.get()); }

bool ToyBoxSlotExpandPopup::open() {
    ToyBox* box = getToyBox();
    if (!box) return false;
    // Without a next price the popup still opens, with its labels and icon as the layout left
    // them.
    if (const TbObjectSlotPrice* price = ToyBuildingSlotExpand::nextSlotPrice(box)) {
        ToyBuildingSlotExpand::showPrice(*price, m_text, m_priceIcon, m_price);
        if (price->currencyTypeId == CURRENCY_GEM) runTimeline("gem+noti tx");
        if (price->currencyTypeId == CURRENCY_COIN) runTimeline("coin");
    }
    return UILayerModal::open();
}

void ToyBoxSlotExpandPopup::onOk(engine::Ref*) {
    ToyBox* box = getToyBox();
    if (!box || !box->getTbObject()) return;
    // Only a completed purchase refreshes the toy box screen; every other result just closes the
    // popup.
    if (ToyBuildingSlotExpand::buy(box, TDManager::REASON_TOY_BOX_SLOT) == ToyBuildingSlotExpand::Result::BOUGHT) {
        if (StageTown* stage = StageTown::instance()) stage->refreshToyBoxUI(true, true);
    }
    close();
}

void ToyBoxSlotExpandPopup::onCancel(engine::Ref*) { close(); }
