#include "TownHall/TownHallSlotExpandPopup.h"

#include "Data/CurrencyType.h"
#include "Data/TbObjectRecords.h"
#include "Frame/STR.h"
#include "TownHall/TownHall.h"
#include "Town/StageTown.h"
#include "ToyBuilding/ToyBuildingSlotExpansion.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

TownHallSlotExpandPopup* TownHallSlotExpandPopup::createByCCB() {
    return LayoutScreen::read<TownHallSlotExpandPopup, TownHallSlotExpandPopupLoader>();
}

bool TownHallSlotExpandPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "text", m_text) ||
        UI_BIND_MEMBER(target, memberName, node, "price_icon_gem", m_priceIcon) ||
        UI_BIND_MEMBER(target, memberName, node, "price", m_price))
        return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler TownHallSlotExpandPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onCancel", menu_selector(TownHallSlotExpandPopup::onCancel)},
                                   {"onOk", menu_selector(TownHallSlotExpandPopup::onOk)}});
}

bool TownHallSlotExpandPopup::open() {
    if (!m_townHall) return false;
    if (m_townHall->getTbObject()) {
        const TbObjectSlotPrice* price = ToyBuildingSlotExpansion::nextSlotPrice(m_townHall);
        if (!price) return false;
        CommonUtil::setString(m_text, make_string::format(STR::getUIText("SLOT_EXPANSION_TEXT"), price->currencyValue));
        if (m_priceIcon)
            CommonUtil::setTexture(m_priceIcon,
                                   IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(price->currencyTypeId), true, false));
        if (m_price) m_price->setString(make_string::formatNumber(price->currencyValue));
        runTimeline("expand");
    }
    return UILayerModal::open();
}

void TownHallSlotExpandPopup::onCancel(engine::Ref*) { close(); }

void TownHallSlotExpandPopup::onOk(engine::Ref*) {
    if (!m_townHall || !m_townHall->getTbObject()) return;
    const engine::RefPtr<TownHallSlotExpandPopup> self(this);
    switch (ToyBuildingSlotExpansion::buyNextSlot(m_townHall, TDManager::REASON_TOWN_HALL_SLOT)) {
        case ToyBuildingSlotExpansion::Purchase::REFUSED: return;
        case ToyBuildingSlotExpansion::Purchase::SHORT: break;
        case ToyBuildingSlotExpansion::Purchase::BOUGHT:
            if (StageTown* stage = StageTown::instance()) stage->refreshTownHallUI(true);
            break;
    }
    close();
}
