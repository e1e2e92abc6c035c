#pragma once
// The toy management screen's data for the whole process; made and destroyed by the singleton manager.
#include "Util/Singleton.h"

class ToyAdminDataManager : public Singleton<ToyAdminDataManager> {
public:
    ToyAdminDataManager() = default;
    ~ToyAdminDataManager() override = default;

    // The toys the player owns.
    int getToyCnt() const;
};
