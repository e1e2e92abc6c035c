#pragma once
// Daily missions and achievements, as far as the login needs them: progress kept in memory.
#include <map>

#include "Data/MissionInfo.h"
#include "Util/LazySingleton.h"

class MissionMgr : public LazySingleton<MissionMgr> {
    friend class LazySingleton<MissionMgr>;

public:
    // Every mission's progress back to 0.
    void clear();
    int getClearCount() const { return _clearCount; }
    // Progress of a mission type (parameter 0 matches every mission of it). The missions themselves are
    // not in the game yet: nothing counts the progress.
    void onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool set);
    // A mission whose reward can be taken; none while the missions are not in the game.
    bool existRewardable() const { return false; }

private:
    MissionMgr() = default;

    std::map<int, int> _progress;  // mission id to progress
    int _clearCount = 0;
};
