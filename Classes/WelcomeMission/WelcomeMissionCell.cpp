#include "WelcomeMission/WelcomeMissionCell.h"

#include "Event/WelcomeMissionEvent.h"
#include "UI/LayoutFile.h"

WelcomeMissionCell* WelcomeMissionCell::createByCCB() {
    WelcomeMissionCell* row = LayoutFile::read<WelcomeMissionCell>(kLayoutFile, {{kClassName, WelcomeMissionCellLoader::loader()}});
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

void WelcomeMissionCell::setData(int missionId) { m_missionId = missionId; }

void WelcomeMissionCell::showOpenAni() {}

void WelcomeMissionCell::onRewardBtn(engine::Ref*) {}

void WelcomeMissionCell::onMoveBtn(engine::Ref*) {}

std::string WelcomeMissionCell::titleOf(const WelcomeMission& mission) { return mission.mission_type_text; }

bool WelcomeMissionCell::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

engine::SEL_MenuHandler WelcomeMissionCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return LayoutSelectorResolver::onResolveCCBCCMenuItemSelector(target, selectorName);
}

void WelcomeMissionCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

WelcomeMission* WelcomeMissionCell::mission() const { return nullptr; }

void WelcomeMissionCell::drawSlots(const WelcomeMission&) {}

void WelcomeMissionCell::drawGauge(const WelcomeMission&) {}

engine::Vec2 WelcomeMissionCell::flightStart(int) const { return engine::Vec2::ZERO; }
