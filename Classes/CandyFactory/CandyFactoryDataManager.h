#pragma once
// The candy factories' production state for the whole process; made and destroyed by the singleton manager.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Util/Singleton.h"

class MapObject;
struct tbCandyProduct;

class CandyFactoryDataManager : public Singleton<CandyFactoryDataManager> {
public:
    // A factory's state, kept by each candy factory.
    enum State : int { IDLE = 0, PRODUCING = 1, DONE = 2, INITIAL = 3 };
    // The candy screen's mode: batch, single, and the upgrade view reached from either.
    enum UIType : int { BATCH = 0, SINGLE = 1, UPGRADE_FROM_BATCH = 2, UPGRADE_FROM_SINGLE = 3 };

    // A product's price: currency name ("COIN", "GEM") and unit value.
    struct CurrencyInfo {
        std::string name;
        int value = 0;

        void setData(const std::string& currencyName, int unitValue);
    };

    // One product a factory offers.
    struct BaseInfo {
        int productId = 0;
        std::string productCode;
        bool makeable = false;
        int factoryCount = 0;
        bool batchPossible = false;
        CurrencyInfo price;
        const tbCandyProduct* product = nullptr;

        void setData(const Json::Value& value);
    };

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

    // --- current factory and screen mode -------------------------------------------------------------------
    void setCurMapObject(MapObject* object);
    // Looked up by the kept client action id on the shown map: null once the factory left it.
    MapObject* getCurMapObject() const;
    int64_t getCurClientActionID() const;
    void setCurUIType(UIType type);
    UIType getCurUIType() const;
    bool isSingleMode() const;

    // --- product lists -------------------------------------------------------------------------------------
    std::vector<BaseInfo*> getProductInfos(int64_t clientActionId);
    void reqProductInfo(bool single);
    void resProductInfo(const Json::Value& answer, bool single);

    // --- collecting ----------------------------------------------------------------------------------------
    bool hasReceivedClientActionID(int64_t clientActionId) const;

private:
    std::map<int64_t, ProduceState> _produceStates;
    std::map<int64_t, std::vector<BaseInfo>> _productInfos;
    int64_t _curClientActionId = 0;
    UIType _curUIType = SINGLE;
    std::vector<int64_t> _receivedIds;
};
