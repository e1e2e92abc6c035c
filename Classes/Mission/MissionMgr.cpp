#include "Mission/MissionMgr.h"

MissionMgr* MissionMgr::instance() {
    static MissionMgr manager;
    return &manager;
}

void MissionMgr::clear() {
    for (auto& entry : _progress) entry.second = 0;
    ++_clearCount;
}
