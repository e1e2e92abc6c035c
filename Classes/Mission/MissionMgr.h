#pragma once
// Daily missions and achievements, as far as the login needs them: progress kept in memory.
#include <map>
#include <utility>

#include "Data/MissionInfo.h"
#include "Util/LazySingleton.h"

class TbToy;
class Toy;

class MissionMgr : public LazySingleton<MissionMgr> {
    friend class LazySingleton<MissionMgr>;

public:
    // Every mission's progress back to 0.
    void clear();
    int getClearCount() const { return _clearCount; }
    // Progress of a mission type (parameter 0 matches every mission of it). The missions themselves are
    // not in the game yet: the progress is kept per type and condition, without goals to clamp to.
    void onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool set);
    // A toy was collected: the grade and colour collection missions.
    void onToyCollect(const TbToy* toy);
    // A toy reached a new level (the toy detail popup's feeding).
    void onToyLevelCollect(Toy* toy);
    int getReportedProgress(MissionInfo::MISSION_TYPE type, int parameter) const;
    // A mission whose reward can be taken; none while the missions are not in the game.
    bool existRewardable() const { return false; }

private:
    MissionMgr() = default;

    std::map<int, int> _progress;  // mission id to progress
    std::map<std::pair<int, int>, int> _reported;  // (type, condition) to progress
    int _clearCount = 0;
};
