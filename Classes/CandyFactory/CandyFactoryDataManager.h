#pragma once
// The candy factories' production state for the whole process; made and destroyed by the singleton manager.
#include <cstdint>

#include "Util/Singleton.h"

class CandyFactoryDataManager : public Singleton<CandyFactoryDataManager> {
public:
    CandyFactoryDataManager() = default;
    ~CandyFactoryDataManager() override = default;

    // Once per frame: finishes the factories whose completion time the server clock has reached.
    virtual void update();
    // After each home, own town or a visit: the shown town's productions are asked for anew.
    void init();
    // The production of the factory with that client action id; 0 asks for every factory.
    void reqCandyProduceState(int64_t clientActionId);
};
