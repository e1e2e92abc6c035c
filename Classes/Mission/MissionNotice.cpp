/*
 * Fills and plays the toast of one mission. The layout reader binds the label and icon,
 * setMissionData fills them and keeps the id, and run picks the timeline from that id. The data
 * must be set before run, because a toast whose id is still 0 closes instead of playing.
 */
#include "Mission/MissionNotice.h"

#include <string>

#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Mission/MissionData.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/sprites/Sprite.h"
#include "engine/label/Label.h"

MissionNotice* MissionNotice::createByCCB() { return LayoutScreen::read<MissionNotice, MissionNoticeLoader>(); }

bool MissionNotice::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", lbl_title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", icon)) return true;
    return false;
}

void MissionNotice::setMissionData(MissionData* data) {
    if (!data) return;
    m_missionId = data->mission_id;
    CommonUtil::setString(lbl_title, STR::getAchieveTitle(std::to_string(m_missionId)));
    const MissionInfo* info = DataMgr::instance()->getMissionInfo(m_missionId);
    // A mission without a definition still gets its title, but the icon stays as the layout made
    // it.
    if (info) CommonUtil::setTexture(icon, IconUtil::getMissionIconFromType(info->missionTypeName, info->conditionValue));
}

void MissionNotice::run() {
    if (m_missionId == 0) {
        close();
        return;
    }
    // Looked up from the id, since the list that held the MissionData can be replaced while the
    // toast waits.
    const bool daily = DataMgr::instance()->getMissionInfoType(m_missionId) == MissionInfo::DAILY;
    if (playThenClose(daily ? "open" : "open_detail")) GameLog::info("MissionNotice run %d", m_missionId);
}
