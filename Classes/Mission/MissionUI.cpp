#include "Mission/MissionUI.h"

#include "Mission/AchieveTable.h"
#include "Mission/DailyMissionTable.h"
#include "Mission/MissionMgr.h"
#include "UI/LayoutMemberBinding.h"

MissionUI* MissionUI::createByCCB() {
    return LayoutScreen::read<MissionUI>({{DailyMissionTable::kClassName, DailyMissionTableLoader::loader()},
                                          {AchieveTable::kClassName, AchieveTableLoader::loader()}});
}

void MissionUI::refresh() {
    PlainScreen::refresh();
    MissionMgr::instance()->reorderMission();
    // Both lists lie in one place: only the selected tab's shows and takes touches.
    if (_daily) _daily->setVisible(_tab == TAB_DAILY);
    if (_achieve) _achieve->setVisible(_tab == TAB_ACHIEVE);
    if (_tab == TAB_DAILY && _daily) _daily->refresh();
    if (_tab == TAB_ACHIEVE && _achieve) _achieve->refresh();
}

void MissionUI::selectTab(Tab tab) {
    _tab = tab;
    refresh();
}

bool MissionUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_daily", _daily)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_achieve", _achieve)) return true;
    return PlainScreen::onAssignCCBMemberVariable(target, memberName, node);
}
