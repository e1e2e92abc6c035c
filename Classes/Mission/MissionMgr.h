#pragma once
// Daily missions and achievements, as far as the login needs them: progress kept in memory.
#include <map>

#include "Util/LazySingleton.h"

class MissionMgr : public LazySingleton<MissionMgr> {
    friend class LazySingleton<MissionMgr>;

public:
    // Every mission's progress back to 0.
    void clear();
    int getClearCount() const { return _clearCount; }

private:
    MissionMgr() = default;

    std::map<int, int> _progress;  // mission id to progress
    int _clearCount = 0;
};
