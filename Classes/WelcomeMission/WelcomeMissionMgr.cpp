#include "WelcomeMission/WelcomeMissionMgr.h"

#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Util/SimpleTimer.h"
#include "WelcomeMission/WelcomeMissionNPC.h"

void WelcomeMissionMgr::onUpdateMission(MissionInfo::MISSION_TYPE, int, int, bool) {}

void WelcomeMissionMgr::onToyCollect(const TbToy*) {}

void WelcomeMissionMgr::onToyLevelCollect(Toy*) {}

bool WelcomeMissionMgr::checkNotice(WelcomeMission&) { return false; }

bool WelcomeMissionMgr::takeReward(WelcomeMission* mission) { return mission != nullptr; }

bool WelcomeMissionMgr::isAllMissionComplete() { return false; }

bool WelcomeMissionMgr::existRewardable() { return false; }

WelcomeMission* WelcomeMissionMgr::getMission(int) { return nullptr; }

int WelcomeMissionMgr::getFirstMissionId() { return 0; }

void WelcomeMissionMgr::refreshNPC() {}

void WelcomeMissionMgr::cameraMoveNPC() {}

WelcomeMissionNPC* WelcomeMissionMgr::getWelcomeMissionNPC() const {
    return static_cast<WelcomeMissionNPC*>(_npc.get());
}

void WelcomeMissionMgr::clear() {
    _npc.reset();
    // A manager ending after the timers must not bring them back.
    if (SimpleTimer* timers = SimpleTimer::existingInstance()) timers->removeTimer(kRefreshTimer);
}

WelcomeMissionEvent* WelcomeMissionMgr::validEvent() { return EventMgr::instance()->getValidWelcomeMissionEvent(); }

std::vector<WelcomeMission>* WelcomeMissionMgr::missionList(WelcomeMissionEvent* event) {
    if (!event || event->target_type <= WelcomeMission::NONE || event->target_type >= WelcomeMissionEvent::kTargetTypes)
        return nullptr;
    return &event->missions[event->target_type];
}
