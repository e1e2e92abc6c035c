#pragma once
// The candy factories' production state for the whole process; made and destroyed by the singleton manager.
#include <cstdint>
#include <map>

#include <json/value.h>

#include "Util/Singleton.h"

class CandyFactoryDataManager : public Singleton<CandyFactoryDataManager> {
public:
    // One factory's production as the server reports it.
    struct ProduceState {
        int64_t userId = 0;
        int64_t clientActionId = 0;
        int objectId = 0;
        int productId = 0;
        int64_t startTime = 0;
        int64_t completeTime = 0;
        int64_t receivedTime = 0;
        bool received = false;

        void setData(const Json::Value& value);
    };

    CandyFactoryDataManager() = default;
    ~CandyFactoryDataManager() override = default;

    // Once per frame: finishes the factories whose completion time the server clock has reached.
    virtual void update();
    // After each home, own town or a visit: the shown town's productions are asked for anew.
    void init();

    // --- productions ---------------------------------------------------------------------------------------
    // The production of the factory with that client action id; null while it is idle.
    const ProduceState* getProduceState(int64_t clientActionId) const;
    // The gem price of finishing that production now, falling with its elapsed share of the product's make
    // time; -1 without a production or a product record.
    int calFlashGemPrice(int64_t clientActionId) const;

    // --- requests ------------------------------------------------------------------------------------------
    // The production of the factory with that client action id; 0 asks for every factory.
    void reqCandyProduceState(int64_t clientActionId);
    // Finishes the production now at its current price: too few gems offer the shortfall and send nothing.
    void reqCandyFlashComplete(int64_t clientActionId);

    // --- answers -------------------------------------------------------------------------------------------
    // The productions of the shown town replace those known.
    void resCandyProduceState(const Json::Value& answer);

private:
    std::map<int64_t, ProduceState> _produceStates;
};
