// The toy factory's upgrade offer, opened by the stage for the edit bar and the no-free-slot message.
#include "ToyFactory/ToyFactoryUpgradePopup.h"

#include <string>

#include "Data/TbObjectRecords.h"
#include "Frame/STR.h"
#include "ToyFactory/ToyFactory.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"

// Two loaders are registered: one for the popup itself and one for the IndicatorNode class, so
// nodes of that class in the layout can be built too.
ToyFactoryUpgradePopup* ToyFactoryUpgradePopup::createByCCB() {
    auto* popup = LayoutFile::read<ToyFactoryUpgradePopup>(kLayoutFile, {{kClassName, ToyFactoryUpgradePopupLoader::loader()},
                                                                         {"IndicatorNode", IndicatorNodeLoader::loader()}});
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

// Binds the two labels this popup adds; the other names, such as the count labels filled in
// setObject(), are left to the base class.
bool ToyFactoryUpgradePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorageTitle", m_lblCoinStorageTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bottom_desc", m_lblBottomDesc)) return true;
    return BuildingUpgradePopup::onAssignCCBMemberVariable(target, memberName, node);
}

// Sets the texts that do not depend on a factory, once the layout is read; the slot counts follow
// in setObject().
void ToyFactoryUpgradePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(m_lblRapidUp, STR::getUIText("UPGRADE_IMMEDIATELY"));
    CommonUtil::setString(m_lblUpgrade, STR::getUIText("BUY"));
    CommonUtil::setString(m_lblCoinStorageTitle, STR::getUIText("SLOT_EXPANSION"));
    CommonUtil::setString(m_txLockLv, STR::getUIText("UPGRADE_ESSENTIAL_MESSAGE"));
}

// The cast is unchecked and relies on the building having been put in through setObject(), which
// takes nothing but a ToyFactory.
ToyFactory* ToyFactoryUpgradePopup::getObject() const { return static_cast<ToyFactory*>(getBuilding()); }

void ToyFactoryUpgradePopup::setObject(ToyFactory* factory) {
    Step step;
    // The step is read only after fill() succeeds; on false both count labels keep their text.
    if (!fill(factory, step)) return;
    // The two labels read as one line: going from 2 slots to 3 gives "2 >" and "3".
    CommonUtil::setString(m_lblCoinStorageCount, make_string::format("%d >", step.now->slotCount));
    CommonUtil::setString(m_lblCoinStorage, std::to_string(step.after->slotCount));
}
