/*
 * Fills the achievement row on top of what MissionCell draws: the base calls drawTexts from
 * setData, and the two resolver hooks tie names in the layout to this row. The description label
 * is the one member bound here; other names go on to the base.
 */
#include "Mission/AchieveCell.h"

#include <string>

#include "Adjust/TDManager.h"
#include "Frame/STR.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

AchieveCell* AchieveCell::createByCCB() {
    AchieveCell* row = LayoutFile::read<AchieveCell>(kLayoutFile, {{kClassName, AchieveCellLoader::loader()}});
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

// The title alone; the goal or the named target only in the description.
void AchieveCell::drawTexts(const MissionInfo& info, const MissionData& mission) {
    // The text key is the mission's id in decimal, so id 12 looks up "12".
    CommonUtil::setString(m_title, STR::getAchieveTitle(std::to_string(info.missionId)));
    std::string text;
    if (describe(info, mission, text)) CommonUtil::setString(m_description, text);
}

int AchieveCell::rewardReason() const { return TDManager::REASON_ACHIEVEMENT_REWARD; }

bool AchieveCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    // Tried before the base, which returns false for a name it does not know.
    if (UI_BIND_MEMBER(target, name, node, "lbl_desc", m_description)) return true;
    return MissionCell::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_MenuHandler AchieveCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onReward", menu_selector(AchieveCell::onRewardBtn)}});
}
