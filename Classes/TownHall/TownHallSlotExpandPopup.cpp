/*
 * Shows the price of the town hall's next slot and buys it on confirmation. The layout binds the
 * labels and buttons, open fills them from the next price row, and onOk lets ToyBuildingSlotExpand
 * do the buying. The town hall has to be set before open, which otherwise returns false.
 */
#include "TownHall/TownHallSlotExpandPopup.h"

#include "Data/TbObjectRecords.h"
#include "TownHall/TownHall.h"
#include "Town/StageTown.h"
#include "ToyBuilding/ToyBuildingSlotExpand.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

TownHallSlotExpandPopup* TownHallSlotExpandPopup::createByCCB() {
    return LayoutScreen::read<TownHallSlotExpandPopup, TownHallSlotExpandPopupLoader>();
}

bool TownHallSlotExpandPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "text", m_text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon_gem", m_priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price", m_price)) return true;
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
    // A hall without a record skips the price and the timeline but still opens; onOk then returns
    // early, leaving cancel to close the popup.
    if (m_townHall->getTbObject()) {
        const TbObjectSlotPrice* price = ToyBuildingSlotExpand::nextSlotPrice(m_townHall);
        if (!price) return false;
        ToyBuildingSlotExpand::showPrice(*price, m_text, m_priceIcon, m_price);
        runTimeline("expand");
    }
    return UILayerModal::open();
}

void TownHallSlotExpandPopup::onCancel(engine::Ref*) { close(); }

void TownHallSlotExpandPopup::onOk(engine::Ref*) {
    if (!m_townHall || !m_townHall->getTbObject()) return;
    // Keeps the popup alive to the end of the handler, as refreshing the screen or closing may
    // release it.
    const engine::RefPtr<TownHallSlotExpandPopup> self(this);
    switch (ToyBuildingSlotExpand::buy(m_townHall, TDManager::REASON_TOWN_HALL_SLOT)) {
        // A refusal leaves the popup open, while a shortage and a purchase both fall through to
        // close.
        case ToyBuildingSlotExpand::Result::REFUSED: return;
        case ToyBuildingSlotExpand::Result::SHORT: break;
        case ToyBuildingSlotExpand::Result::BOUGHT:
            if (StageTown* stage = StageTown::instance()) stage->refreshTownHallUI(true);
            break;
    }
    close();
}
