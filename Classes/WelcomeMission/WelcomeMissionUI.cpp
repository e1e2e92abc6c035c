#include "WelcomeMission/WelcomeMissionUI.h"

#include "UI/LayoutScreen.h"
#include "engine/extensions/TableViewCell.h"

WelcomeMissionUI* WelcomeMissionUI::createByCCB() { return LayoutScreen::read<WelcomeMissionUI, WelcomeMissionUILoader>(); }

bool WelcomeMissionUI::open() { return UILayerModal::open(); }

bool WelcomeMissionUI::close() { return UILayerModal::close(); }

void WelcomeMissionUI::refresh() {}

void WelcomeMissionUI::update(float) {}

void WelcomeMissionUI::showCloseEventMsgBox() {}

bool WelcomeMissionUI::isCloseEventMsgBoxShown() const { return false; }

void WelcomeMissionUI::setColorAttribute(engine::Sprite*, COLOR_TYPE) {}

void WelcomeMissionUI::onReward(engine::Ref*) {}

void WelcomeMissionUI::onClose(engine::Ref*) { close(); }

engine::Size WelcomeMissionUI::cellSizeForTable(engine::TableView*) { return m_rowRect.size; }

engine::TableViewCell* WelcomeMissionUI::tableCellAtIndex(engine::TableView*, ssize_t) {
    return engine::TableViewCell::create();
}

ssize_t WelcomeMissionUI::numberOfCellsInTableView(engine::TableView*) { return 0; }

bool WelcomeMissionUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler WelcomeMissionUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return LayoutSelectorResolver::onResolveCCBCCMenuItemSelector(target, selectorName);
}

void WelcomeMissionUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
