#pragma once
// The candy factories' product lists and productions for the whole process; made, stepped each frame and
// destroyed by the singleton manager. Factories are named by their client action ids.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Util/Singleton.h"
#include "engine/layout/WeakNodePtr.h"

class CandyFactory;
class CandyFactoryUI;
class MapObject;
struct tbCandyProduct;

class CandyFactoryDataManager : public Singleton<CandyFactoryDataManager> {
public:
    enum State { IDLE = 0, PRODUCING = 1, DONE = 2, INITIAL = 3 };
    enum UIType { BATCH = 0, SINGLE = 1, UPGRADE_FROM_BATCH = 2, UPGRADE_FROM_SINGLE = 3 };

    struct CurrencyInfo {
        std::string name;  // "COIN", "GEM", ...
        int value = 0;     // unit price
        void setData(const std::string& currencyName, int unitValue);
    };

    // One factory's production.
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
        void setData(int64_t id, int64_t start, int64_t duration, int product);
    };

    // One product a factory offers.
    struct BaseInfo {
        int productId = 0;
        std::string productCode;
        bool makeable = false;
        int factoryCount = 0;
        bool batchPossible = false;
        CurrencyInfo price;
        const tbCandyProduct* product = nullptr;  // null when the table lacks the id

        void setData(const Json::Value& value);
        // The idle, opened, not upgrading factories on the map of a level that may make it.
        void updateByFactoryLevel(int level, const std::map<int64_t, ProduceState>& states);
    };

    CandyFactoryDataManager() = default;
    ~CandyFactoryDataManager() override = default;

    // --- lifecycle -----------------------------------------------------------------------------------------
    // Once per frame: every production tells its factory whether it still runs or is done.
    virtual void update();
    // After each home answer: the own town's product lists are rebuilt; the shown town's productions are
    // asked for anew.
    void init();

    // --- current factory and screen mode -------------------------------------------------------------------
    // The tapped factory becomes current and its product list is brought up to date; null is ignored.
    void setCurMapObject(MapObject* object);
    // The current factory while it stands on the stage's map; null otherwise.
    MapObject* getCurMapObject() const;
    int64_t getCurClientActionID() const { return m_curClientActionId; }
    void setCurUIType(UIType type) { m_curUIType = type; }
    UIType getCurUIType() const { return m_curUIType; }
    bool isSingleMode() const;
    void setUILayer(CandyFactoryUI* screen) { m_screen = screen; }
    void setCandyProduce(const BaseInfo* info, CURRENCY_TYPE currency);

    // --- product lists -------------------------------------------------------------------------------------
    void insertAllProductInfo();
    void insertProductInfo(int64_t clientActionId);
    void updateProductInfo(int64_t clientActionId);
    std::vector<const BaseInfo*> getProductInfos(int64_t clientActionId) const;
    // Only the products unlocked exactly at that factory level.
    std::vector<const BaseInfo*> getProductInfos(int64_t clientActionId, int level) const;
    const BaseInfo* getProductInfo(int64_t clientActionId, int productId) const;
    // The batch flag of the first product of that 1-based page of three, for the current factory.
    bool isBatchProduce(int page) const;
    // A factory kept or sold: its production and its products are forgotten.
    void removeFactory(int64_t clientActionId);

    // --- productions ---------------------------------------------------------------------------------------
    // Null while the factory is idle.
    const ProduceState* getProduceState(int64_t clientActionId) const;
    bool hasReceivedClientActionID(int64_t clientActionId) const;
    bool isDoneStateClientActionID(int64_t clientActionId) const;
    void setCandyFactoryObjectState(int state, int64_t clientActionId);
    // A collected production: its state goes and the factory turns idle.
    void updateCandyProductionState(int64_t clientActionId);
    void insertProduceState(int64_t clientActionId, int64_t duration, int productId);
    // The gem price of finishing that production now, within [0, flash gem]; -1 when nothing can be
    // finished: no production, no product record, the production is already done or its finish is paid.
    int calFlashGemPrice(int64_t clientActionId) const;
    // Its finish-now was paid and sent, and its answer has not come yet.
    bool isFinishing(int64_t clientActionId) const { return m_finishingIds.count(clientActionId) > 0; }

    // --- requests ------------------------------------------------------------------------------------------
    void reqProductInfo(bool single);
    // Nothing for a current factory that is producing.
    void reqCandyProduce(int productId, int factoryCount, int64_t makeTime);
    // Too few gems offer the shortfall and send nothing; a production whose finish is under way is not
    // charged again.
    void reqCandyFlashComplete(int64_t clientActionId);
    // Once per done factory until its answer comes.
    void reqCandyReceive(int64_t clientActionId);
    // 0 asks for every factory of the shown town.
    void reqCandyProduceState(int64_t clientActionId);

    // --- answers (their handlers hide the wait layer) -------------------------------------------------------
    void resAllProductInfo(const Json::Value& answer);
    void resProductInfo(const Json::Value& answer, bool single);
    // The client action ids of the factories an accepted answer names, in answer order.
    void resCandyProduce(const std::vector<int64_t>& clientActionIds, bool single);
    // Only the productions whose finish is under way are finished; false when the answer finishes none.
    bool resCandyFlashComplete(const std::vector<int64_t>& clientActionIds);
    // Only the factories whose collect is under way are emptied.
    void resCandyReceive(const std::vector<int64_t>& clientActionIds);
    void resCandyProduceState(const Json::Value& answer);

private:
    // The screen while the stage that holds it lives; forgotten with it.
    CandyFactoryUI* screen();
    // The candy factory of that id on the stage's map, null when there is none.
    CandyFactory* factoryOnMap(int64_t clientActionId) const;
    void replaceProductList(int64_t clientActionId, const Json::Value& products);

    std::map<int64_t, std::vector<BaseInfo>> m_productLists;
    std::map<int64_t, ProduceState> m_produceStates;
    int64_t m_curClientActionId = 0;
    int m_curObjectId = 0;
    UIType m_curUIType = SINGLE;
    ProduceState m_pendingProduce;
    CandyFactoryUI* m_screen = nullptr;
    // A copy: a product list answer may replace the entry the screen pointed at before the make answer.
    std::optional<BaseInfo> m_pendingPurchase;
    CURRENCY_TYPE m_pendingCurrency = CURRENCY_NONE;
    std::vector<int64_t> m_receivedIds;
    // Productions whose finish-now was paid and sent, until its answer.
    std::set<int64_t> m_finishingIds;
    // Factories last found on the map by id: the per-frame step asks for each production's factory, and a
    // walk of the map objects per production costs more than the rest of the step.
    mutable std::map<int64_t, engine::WeakNodePtr> m_factoriesFound;
};
