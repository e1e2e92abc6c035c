#include "WelcomeMission/WelcomeMissionNotice.h"

#include "Event/WelcomeMissionEvent.h"

void WelcomeMissionNotice::setWelcomeMissionData(WelcomeMission* mission) {
    if (!mission) return;
    _missionId = mission->mission_id;
}
