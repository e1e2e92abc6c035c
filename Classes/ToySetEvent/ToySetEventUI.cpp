/*
 * Reads the popup from its layout, ties the list to the scroll bar and registers the running sets
 * when it opens. During the read the members are bound by name and onNodeLoaded writes the fixed
 * texts; createByCCB connects the bar only after that. open then gives the list its pointer back
 * to this screen, which the list needs to close it. refresh leaves the rows entirely to the list.
 */
#include "ToySetEvent/ToySetEventUI.h"

#include <string>

#include "Adjust/AdjustCaller.h"
#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/STR.h"
#include "ToySetEvent/ToySetEventTable.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

ToySetEventUI* ToySetEventUI::createByCCB() {
    // The layout nests two classes of its own, and the reader needs a loader for each to create
    // them as the types bound below.
    ToySetEventUI* screen = LayoutScreen::read<ToySetEventUI, ToySetEventUILoader>(
        {{"ToySetEventTable", ToySetEventTableLoader::loader()}, {"ScrollBar", ScrollBarLoader::loader()}});
    if (!screen) return nullptr;
    if (ScrollBar* bar = screen->m_scrollThumb) {
        bar->setAnimationManager(LayoutFile::animationManagerOf(bar));
        bar->setBody(screen->m_scrollBar);
        // The bar is linked only after the whole read: the table makes its view in its own
        // onNodeLoaded, and getTableView returns null until then.
        if (ToySetEventTable* table = screen->m_tableLayer) table->setOnDidScroll(bar->followCall(table->getTableView()));
    }
    return screen;
}

bool ToySetEventUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", m_lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_desc", m_lblDesc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_caution", m_strCaution)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", m_scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", m_scrollBar)) return true;
    // A name that matches none of the members above is offered to the modal base.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToySetEventUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToySetEventUI::onClose)}});
}

void ToySetEventUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(m_lblTitle, STR::getUIText("TOY_SET_EVENT_TITLE"));
    CommonUtil::setString(m_lblDesc, STR::getUIText("TOY_SET_EVENT_INFO_TEXT_03"));
    CommonUtil::setString(m_strCaution, std::string(STR::getUIText("TOY_SET_EVENT_INFO_TEXT_01")) + "\n" +
                                            STR::getUIText("TOY_SET_EVENT_INFO_TEXT_02"));
}

bool ToySetEventUI::open() {
    // A refused open ends here, so the sets are not entered again and the game event is not sent
    // twice for one showing.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    EventMgr* events = EventMgr::instance();
    for (const ToySetEvent* event : events->getValidtoySetEvent()) {
        if (event) events->enterEvent(event->event_id);
    }
    // Until this pointer is set, the table's closePopup does nothing.
    if (m_tableLayer) m_tableLayer->setParentPopup(this);
    AdjustCaller::instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

void ToySetEventUI::refresh() {
    if (m_tableLayer) m_tableLayer->reloadData();
}

void ToySetEventUI::onClose(engine::Ref*) { close(); }
