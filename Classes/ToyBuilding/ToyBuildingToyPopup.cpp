#include "ToyBuilding/ToyBuildingToyPopup.h"

#include "Comm/Comm.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "ToyBox/ToyBox.h"
#include "TownHall/TownHall.h"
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
                                                         {"onToyLock", menu_selector(ToyBuildingToyPopup::onToyLock)},
                                                         {"onMove", menu_selector(ToyBuildingToyPopup::onMove)}});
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

// --- the opener's calls ---------------------------------------------------------------------------------------

void ToyBuildingToyPopup::setSelector(engine::CallFunc* move, engine::CallFunc* close) {
    if (!move) return;
    m_moveCallFunc = move;
    if (close) m_closeCallFunc = close;
}

engine::CallFunc* ToyBuildingToyPopup::showGuideArrowsCall(Toy* toy) {
    if (!toy) return nullptr;
    ToyBuilding* building = toy->getBuilding();
    const long clientActionId = static_cast<long>(toy->getClientActionId());
    const int toyId = toy->getId();
    return engine::CallFunc::create([building, clientActionId, toyId] {
        if (StageTown* stage = StageTown::instance()) stage->showGuideArrows(ToyBuildingGuideArrowData(building, clientActionId), toyId);
    });
}

bool ToyBuildingToyPopup::close() {
    m_moveCallFunc.reset();
    m_closeCallFunc.reset();
    return UILayerModal::close();
}

// --- handlers ------------------------------------------------------------------------------------------------

void ToyBuildingToyPopup::onClose(engine::Ref*) { close(); }

void ToyBuildingToyPopup::onToyUnlock(engine::Ref*) { requestLock(true); }

void ToyBuildingToyPopup::onToyLock(engine::Ref*) { requestLock(false); }

// The actions are held by value: the close action may close the opener, and this popup with it.
void ToyBuildingToyPopup::onMove(engine::Ref*) {
    const engine::RefPtr<engine::CallFunc> move = m_moveCallFunc;
    const engine::RefPtr<engine::CallFunc> closeAction = m_closeCallFunc;
    ToyBuilding* building = m_building;
    runCallback(move);
    runCallback(closeAction);
    close();
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    if (dynamic_cast<ToyBox*>(building)) {
        stage->closeToyBoxUI();
    } else if (dynamic_cast<TownHall*>(building)) {
        stage->closeTownHallUI();
    }
}

void ToyBuildingToyPopup::requestLock(bool lock) {
    if (m_toy) Comm::instance()->tbToyLock(m_toy->getClientActionId(), m_toy->getId(), lock);
}
