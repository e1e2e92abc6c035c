#pragma once
// The candy factories' production state for the whole process; made and destroyed by the singleton manager.
#include "Util/Singleton.h"

class CandyFactoryDataManager : public Singleton<CandyFactoryDataManager> {
public:
    CandyFactoryDataManager() = default;
    ~CandyFactoryDataManager() override = default;

    // Once per frame: finishes the factories whose completion time the server clock has reached.
    virtual void update();
};
