#pragma once
// The player's own progress, wallet and holdings: town level, experience, stars, the visited town's level,
// the currencies (gem, coin and candy as a free and a paid part; energy; block gold tickets; gem capsules)
// and, per map-object kind and level and per item, how many are placed, stored and owned. Every change the
// money HUD must count up to goes into one display queue per currency, oldest first. Totals are computed
// in 64 bits; what is stored never passes the constants table's maximum currency. Stored kinds are also
// listed by kind and in one combined list, newest first; an entry exists exactly while its stock is
// positive. Spends beyond a stock are refused. Main thread.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "Data/TbInvenItem.h"
#include "Data/TbInvenObject.h"
#include "Util/LazySingleton.h"

class InventoryMgr : public LazySingleton<InventoryMgr> {
    friend class LazySingleton<InventoryMgr>;

public:
    virtual ~InventoryMgr() = default;

    // --- level, experience and stars --------------------------------------------------------------------
    virtual int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int64_t getExp() const { return _exp; }
    void setExp(int64_t exp) { _exp = exp; }
    int getUserStarPoint() const { return _starPoint; }
    void setUserStarPoint(int starPoint) { _starPoint = starPoint; }
    int getNeighborLevel() const { return _neighborLevel; }
    void setNeighborLevel(int level) { _neighborLevel = level; }
    float getLevelPercent() const { return _levelPercent; }
    void setLevelPercent(float percent) { _levelPercent = percent; }
    // Raises exp and queues the new total for the experience display; the level is left to checkLevelUp.
    void addExp(int64_t amount);
    // Raises the level as far as exp reaches in the levels table, never past its last row.
    bool checkLevelUp();

    // --- currencies --------------------------------------------------------------------------------------
    virtual int getCurrency(CURRENCY_TYPE type) const;
    // Server values, capped at the maximum currency.
    void setCurrency(CURRENCY_TYPE type, int freePart, int paidPart);
    // A gain or a spend (negative, charged to the paid part first); the new total, capped, or 0 when
    // refused (unknown type, a spend beyond the balance).
    int addCurrency(CURRENCY_TYPE type, int freePart, int paidPart);
    // Whether addCurrency takes that type at all.
    bool takesCurrency(CURRENCY_TYPE type) const;
    int getFreeGem() const { return _freeGem; }
    int getPaidGem() const { return _paidGem; }
    int getFreeCoin() const { return _freeCoin; }
    int getPaidCoin() const { return _paidCoin; }
    int getFreeCandy() const { return _freeCandy; }
    int getPaidCandy() const { return _paidCandy; }

    // --- display queues: the oldest entry, or the current value when the queue is empty ---------------
    int getGemFromQueue();
    int getCoinFromQueue();
    int getCandyFromQueue();
    int getGacha_block_gold_ticketQueue();
    int getExpFromQueue();
    bool isGemQueueEmpty() const { return _gemQueue.empty(); }
    bool isCoinQueueEmpty() const { return _coinQueue.empty(); }
    bool isCandyQueueEmpty() const { return _candyQueue.empty(); }
    bool isGacha_block_gold_ticketQueueEmpty() const { return _ticketQueue.empty(); }
    bool isExpQueueEmpty() const { return _expQueue.empty(); }

    // --- energy ------------------------------------------------------------------------------------------
    int getMaxEnergy() const { return _maxEnergy; }
    void setMaxEnergy(int maxEnergy) { _maxEnergy = maxEnergy; }
    int64_t getEnergyChargingTime() const { return _energyChargingTime; }
    void setEnergyChargingTime(int64_t time) { _energyChargingTime = time; }

    // --- server data -------------------------------------------------------------------------------------
    // The home answer's "user_status": another user's status sets only the neighbour level.
    void setUserStatus(const Json::Value& status);
    // The home answer's "user_currency"; compared with the client's values except for the first answer.
    void setUserCurrency(const Json::Value& currency);
    // The home answer's "user_info": checks "user_id" only.
    void setUserInfo(const Json::Value& info);
    // The "tb_inven_*" lists of a home answer; a visited town's lists leave the player's holdings alone.
    void setHomeHoldings(const Json::Value& home, bool ownTown);
    // Before the home answer of the player's own town: queues, exp, currencies and holdings to empty.
    void clear();

    // --- object holdings (unique ids of TbInvenObject) ---------------------------------------------------
    // A row of "tb_inven_object_list"; a row without one of its required keys is a failed check.
    void deserializeObject(const Json::Value& row);
    // A unique id already present keeps its counts and its one entry.
    bool setObjectCount(int objectId, int level, int mapped, int mappable, int max, int slotCount,
                        int64_t updateTime);
    // False, changing nothing, for an unknown object or a change that would take any of the three counts
    // below 0: the deltas are one move (placing from storage lowers one count as it raises another), so
    // none of them is applied alone.
    bool adjustObjectCount(int objectId, int level, int slotCount, int mappedDelta, int mappableDelta,
                           int maxDelta);
    bool adjustObjectCount(int objectId, int mappedDelta, int mappableDelta, int maxDelta);
    // A gift of new objects: `amount` more into storage at level 1, with that level's balance slot count (1
    // without a balance row); false, changing nothing, as adjustObjectCount.
    bool storeNewObjects(int objectId, int amount);
    // False, leaving the outputs alone, for an unknown object.
    bool getObjectCount(int objectId, int level, int& mapped, int& mappable, int& max) const;
    bool getObjectCount(int objectId, int& mapped, int& mappable, int& max) const;
    bool getObjectCountAllLevel(int objectId, int& mapped, int& mappable, int& max) const;
    int getObjectCountMappedAllLevel(int objectId) const;
    int getObjectCountMappableAllLevel(int objectId) const;
    int getObjectCountMaxAllLevel(int objectId) const;
    int getObjectCountMapped(int64_t uniqueId) const;
    int getObjectCountMappable(int64_t uniqueId) const;
    int getObjectCountMax(int64_t uniqueId) const;
    // Placed showcases of every kind of the showcase shop, all levels.
    int getAllShowcaseCountMapped() const;
    // The stored entry, or null; valid until it is removed or clear() runs.
    TbInvenObject* getObjectInfo(int64_t uniqueId) const;
    int getObjectLevel(int64_t uniqueId) const;
    int getObjectSlotCount(int64_t uniqueId) const;
    int getObjectSlotCount(int objectId, int level) const;
    const std::map<int64_t, int32_t>& getMappedObjectCountList() const { return _mapped; }
    const std::map<int64_t, int32_t>& getMappableObjectCountList() const { return _mappable; }
    // The index accessors give null or 0, with a failed check, for an index past the end.
    TbInvenObject* getShowcaseInventoryInfo(int index) const;
    int getShowcaseInventoryListSize() const { return static_cast<int>(_showcases.size()); }
    TbInvenObject* getFacilityInventoryInfo(int index) const;
    int getFacilityInventoryListSize() const { return static_cast<int>(_facilities.size()); }
    TbInvenObject* getDecoInventoryInfo(int index) const;
    int getDecoInventoryListSize() const { return static_cast<int>(_decos.size()); }

    // --- item holdings -----------------------------------------------------------------------------------
    // A row of "tb_inven_item_list"; a row without one of its required keys is a failed check.
    void deserializeItem(const Json::Value& row);
    // The stored count: 0 for an unknown item; a count of 0 removes the item, a negative one too.
    int setItemCount(int itemId, int count, int64_t updateTime);
    // The new count; a decrease beyond the stock is refused and gives the count unchanged.
    int increaseItemCount(int itemId, int amount);
    int decreaseItemCount(int itemId, int amount) { return increaseItemCount(itemId, -amount); }
    // Hooks for item and object events; no event reacts to holdings yet.
    void checkItemEventTrigger(int /*itemId*/, int /*amount*/) {}
    void checkObjectEventTrigger(int /*objectId*/, int /*amount*/) {}
    int getItemCount(int itemId) const;
    // 0, with a failed check, for a code no item has.
    int getItemCount(const std::string& itemCode) const;
    // The held item (toy balls and expansion items), or null.
    TbInvenItem* getItemInfo(int itemId) const;
    bool isItemEnough(int itemId, int need) const;
    // Negative when short.
    int getInsufficientItemCount(int itemId, int need) const;
    const std::map<int, int32_t>& getItemList() const { return _items; }
    TbInvenItem* getToyballInventoryInfo(int index) const;
    int getToyballInventoryListSize() const { return static_cast<int>(_toyBalls.size()); }
    TbInvenItem* getEtcInventoryInfo(int index) const;
    int getEtcInventoryListSize() const { return static_cast<int>(_etcItems.size()); }

    // --- every stored thing, newest first ------------------------------------------------------------------
    // An object's unique id or an item's id; 0 with a failed check past the end.
    int64_t getAllInventoryId(int index) const;
    int getAllInventoryListSize() const { return static_cast<int>(_allStored.size()); }

private:
    // The analytics currency properties follow every change of a currency or of the experience.
    static void refreshAnalytics();
    struct Parts {
        int32_t* freePart;
        int32_t* paidPart;
    };

    using ObjectList = std::vector<std::unique_ptr<TbInvenObject>>;
    using ItemList = std::vector<std::unique_ptr<TbInvenItem>>;
    // One pair of the combined list; objects and items are told apart, as their ids may meet.
    struct StoredId {
        int64_t id;
        int64_t updateTime;
        bool item;
    };

    InventoryMgr() = default;

    // The list of the object's type; null, with a failed check, for a type that is not stored.
    ObjectList* objectListOf(const TbObject* object);
    ItemList* itemListOf(const TbItem* item);
    void fileObject(std::unique_ptr<TbInvenObject> entry);
    void fileItem(std::unique_ptr<TbInvenItem> entry);
    // The entry becomes the newest of its lists.
    void touch(int64_t id, bool item, int64_t time);
    void removeObject(int64_t uniqueId);
    void removeItem(int itemId);
    void sortStored();
    void sumAllLevels(int objectId, int& mapped, int& mappable, int& max) const;
    void clearHoldings();

    // The free and paid parts of gem, coin or candy; null members for any other type.
    Parts partsOf(CURRENCY_TYPE type);
    // The single value of energy, tickets or capsules; null for any other type.
    int32_t* singleOf(CURRENCY_TYPE type);
    std::deque<int32_t>* queueOf(CURRENCY_TYPE type);
    static int maxCurrency();
    // A spend empties the paid part first; a gain that passes the cap cuts the free part, then the paid.
    static void storeChange(Parts parts, int64_t freeChange, int64_t paidChange, int64_t cap);
    void compareWithServer(const Json::Value& currency) const;
    int fromQueue(std::deque<int32_t>& queue, int64_t current);

    int32_t _level = 1;
    float _levelPercent = 0.f;
    int32_t _neighborLevel = 1;
    int32_t _starPoint = 0;
    int64_t _exp = 0;

    int32_t _freeGem = 0;
    int32_t _paidGem = 0;
    int32_t _freeCoin = 0;
    int32_t _paidCoin = 0;
    int32_t _freeCandy = 0;
    int32_t _paidCandy = 0;
    int32_t _energy = 0;
    int32_t _blockGoldTicket = 0;
    int32_t _gemCapsule = 0;  // read only: no server key or add fills it

    std::deque<int32_t> _gemQueue;
    std::deque<int32_t> _coinQueue;
    std::deque<int32_t> _candyQueue;
    std::deque<int32_t> _ticketQueue;
    std::deque<int32_t> _expQueue;
    bool _firstCurrencyAnswer = true;

    int32_t _maxEnergy = 0;
    int64_t _energyChargingTime = 0;

    std::map<int64_t, int32_t> _mapped;
    std::map<int64_t, int32_t> _mappable;
    std::map<int64_t, int32_t> _max;
    ObjectList _showcases;
    ObjectList _facilities;
    ObjectList _decos;
    std::map<int, int32_t> _items;
    ItemList _toyBalls;
    ItemList _etcItems;
    std::vector<StoredId> _allStored;
};
