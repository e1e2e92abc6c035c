#pragma once
// The gacha machines' data for the whole process; made and destroyed by the singleton manager.
#include "Util/Singleton.h"

class GachaDataManager : public Singleton<GachaDataManager> {
public:
    GachaDataManager() = default;
    ~GachaDataManager() override = default;

    // A gacha the player has not seen yet; the gachas' own data comes with the gacha shop.
    bool isGachaNew() const { return false; }
};
