#include "ToyBuilding/ToyBuildingToyPopup.h"

#include "Comm/Comm.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"
#include "Util/CommonUtil.h"

ToyBuildingToyPopup* ToyBuildingToyPopup::createByCCB() { return LayoutScreen::read<ToyBuildingToyPopup, ToyBuildingToyPopupLoader>(); }

engine::SEL_MenuHandler ToyBuildingToyPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyBuildingToyPopup::onClose)},
                                                         {"onToyUnlock", menu_selector(ToyBuildingToyPopup::onToyUnlock)},
                                                         {"onToyLock", menu_selector(ToyBuildingToyPopup::onToyLock)}});
}

// --- the toy -------------------------------------------------------------------------------------------------

void ToyBuildingToyPopup::setObject(ToyBuilding* building, Toy* toy) {
    m_building = building;
    m_toy = toy;
    if (toy) refreshLock(toy->isLock(), true);
}

void ToyBuildingToyPopup::refreshLock(bool locked, bool silent) { showLock(this, locked, silent); }

void ToyBuildingToyPopup::showLock(engine::Node* screen, bool locked, bool silent) {
    CommonUtil::setVisibleByName(screen, "btn_toy_unlock", !locked);
    CommonUtil::setVisibleByName(screen, "btn_toy_lock", locked);
    if (!locked || silent) return;
    StageTown* stage = StageTown::instance();
    MsgBox* box = stage ? MsgBox::createWithFormat(STR::getUIText("TOY_LOCK_POPUP_TEXT"), MsgBox::TYPE_OK,
                                                   STR::getUIText("TOY_LOCK_POPUP_TITLE"))
                        : nullptr;
    if (!box) return;
    stage->addChild(box, ZLayer::kPopup);
    box->open();
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyBuildingToyPopup::onClose(engine::Ref*) { close(); }

void ToyBuildingToyPopup::onToyUnlock(engine::Ref*) { requestLock(true); }

void ToyBuildingToyPopup::onToyLock(engine::Ref*) { requestLock(false); }

void ToyBuildingToyPopup::requestLock(bool lock) {
    if (m_toy) Comm::instance()->tbToyLock(m_toy->getClientActionId(), m_toy->getId(), lock);
}
