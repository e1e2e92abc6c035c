// The showcase's upgrade offer, opened by its edit bar.
#include "Showcase/ShowcaseUpgradePopup.h"

#include <string>

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/STR.h"
#include "Showcase/Showcase.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

ShowcaseUpgradePopup* ShowcaseUpgradePopup::createByCCB() {
    // Two loaders are passed because the read has to be able to make the popup itself and an
    // IndicatorNode.
    auto* popup = LayoutFile::read<ShowcaseUpgradePopup>(
        kLayoutFile, {{kClassName, ShowcaseUpgradePopupLoader::loader()}, {"IndicatorNode", IndicatorNodeLoader::loader()}});
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

// Tries the four members this class adds, then leaves other names to the base popup, which owns
// the remaining labels used below.
bool ShowcaseUpgradePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "color_icon", m_colorIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coinStorage_count2", m_lblCoinStorageCount2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toyCapacity_count2", m_lblToyCapacityCount2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_caution", m_strCaution)) return true;
    return BuildingUpgradePopup::onAssignCCBMemberVariable(target, memberName, node);
}

// Sets only the fixed captions, the same for any showcase; the numbers and the colour mark wait
// for setObject.
void ShowcaseUpgradePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(m_lblCoinStorage, STR::getUIText("COIN_CAPACITY"));
    CommonUtil::setString(m_lblToyCapacity, STR::getUIText("TOY_CAPACITY"));
    CommonUtil::setString(m_lblRapidUp, STR::getUIText("UPGRADE_IMMEDIATELY"));
    CommonUtil::setString(m_lblUpgrade, STR::getUIText("UPGRADE"));
    CommonUtil::setString(m_strCaution, STR::getUIText("UPGRADE_ESSENTIAL_MESSAGE"));
}

// The cast is unchecked: it relies on the building having come in through setObject, which takes
// nothing but a Showcase.
Showcase* ShowcaseUpgradePopup::getObject() const { return static_cast<Showcase*>(getBuilding()); }

void ShowcaseUpgradePopup::setObject(Showcase* showcase) {
    Step step;
    // The base fills step with the present level, the next one and the table record. On false
    // nothing below may read it, and the labels keep their texts.
    if (!fill(showcase, step)) return;
    // Each capacity is split over two labels, the present value with an arrow and the next one: 3
    // slots growing to 4 read "3 >" and "4".
    CommonUtil::setString(m_lblCoinStorageCount, make_string::formatNumber(step.now->coinCapacity) + " >");
    CommonUtil::setString(m_lblCoinStorageCount2, make_string::formatNumber(step.after->coinCapacity));
    CommonUtil::setString(m_lblToyCapacityCount, std::to_string(step.now->slotCount) + " >");
    CommonUtil::setString(m_lblToyCapacityCount2, std::to_string(step.after->slotCount));
    const TbShowcase* row = DataMgr::instance()->getTbShowcase(step.record->getId());
    // The capacities are already written here, so a missing row or icon costs only the colour
    // mark.
    if (!row || !m_colorIcon) return;
    CommonUtil::setTexture(m_colorIcon, IconUtil::getColorAttributeFromType(row->color, false, false));
    // A showcase for all colours has no mark. Visibility is set both ways, so filling the popup
    // again for a single colour brings the icon back.
    m_colorIcon->setVisible(row->color != COLOR_ALL);
}
