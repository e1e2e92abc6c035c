/*
 * Fills the toast's title from a mission and plays it: createByCCB() binds the label,
 * setWelcomeMissionData() then stores the id, and run() comes last because it takes id 0 to mean
 * that no mission was given.
 */
#include "WelcomeMission/WelcomeMissionNotice.h"

#include <string>

#include "Event/WelcomeMissionEvent.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

WelcomeMissionNotice* WelcomeMissionNotice::createByCCB() {
    return LayoutScreen::read<WelcomeMissionNotice, WelcomeMissionNoticeLoader>();
}

bool WelcomeMissionNotice::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", lbl_title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", icon)) return true;
    return false;
}

void WelcomeMissionNotice::setWelcomeMissionData(WelcomeMission* mission) {
    if (!mission) return;
    m_missionId = mission->mission_id;
    // The id in decimal text is the lookup key: mission 12 asks for the title of "12".
    CommonUtil::setString(lbl_title, STR::getAchieveTitle(std::to_string(m_missionId)));
}

void WelcomeMissionNotice::run() {
    if (m_missionId == 0) {
        close();
        return;
    }
    if (playThenClose("open")) GameLog::info("WelcomeMissionNotice run %d", m_missionId);
}
