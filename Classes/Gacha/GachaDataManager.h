#pragma once
// The gacha machines' data for the whole process; made and destroyed by the singleton manager.
#include "Util/Singleton.h"

class GachaDataManager : public Singleton<GachaDataManager> {
public:
    GachaDataManager() = default;
    ~GachaDataManager() override = default;

    bool isGachaNew();
};
