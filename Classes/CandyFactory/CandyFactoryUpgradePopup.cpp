// The candy factory's upgrade offer; filled and opened by its openers, the edit bar and the candy screen.
#include "CandyFactory/CandyFactoryUpgradePopup.h"

#include "UI/LayoutScreen.h"

CandyFactoryUpgradePopup* CandyFactoryUpgradePopup::createByCCB() {
    return LayoutScreen::read<CandyFactoryUpgradePopup>();
}

void CandyFactoryUpgradePopup::setMapObject(MapObject* object) {
    if (!object) return;
    m_mapObject = object;
    refresh();
}

bool CandyFactoryUpgradePopup::open() { return UILayerModal::open(); }

bool CandyFactoryUpgradePopup::close() { return UILayerModal::close(); }

void CandyFactoryUpgradePopup::refresh() {}

bool CandyFactoryUpgradePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                         engine::Node* node) {
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void CandyFactoryUpgradePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

engine::SEL_MenuHandler CandyFactoryUpgradePopup::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}
