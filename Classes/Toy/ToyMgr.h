#pragma once
// The registry of every toy the client holds: the shown town's toys, where each one is (placed on the map
// or kept), a copy of the player's own toys while another town is shown, the maximum levels by colour,
// the collection points already earned and the slot the next placed toy takes. It owns the toys; everyone
// else holds plain pointers to them. Main thread.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Util/LazySingleton.h"
#include "engine/base/Vector.h"

struct Person;
class Toy;
class ToySocialGift;

struct TbToyMaxLevel {
    COLOR_TYPE color = COLOR_ALL;
    int maxLevel = 0;
};

class ToyMgr : public LazySingleton<ToyMgr> {
    friend class LazySingleton<ToyMgr>;

public:
    enum TOY_SORT_TYPE : int {
        TOY_SORT_POLL_ASC = 0,
        TOY_SORT_POLL_DES = 1,
        TOY_SORT_LEVEL = 2,
        TOY_SORT_GRADE = 3,
        TOY_SORT_ID = 4,
    };

    // --- life of the lists ------------------------------------------------------------------------------
    // Forgets the shown town's toys and turns train play off; the own-town copy and the tables stay.
    void clearAll();
    // The gift toys leave the map and the registry: the home answer brings the town's gifts anew.
    void clearSocialData();

    // --- adding and moving toys -------------------------------------------------------------------------
    // The toy of that client action id, updated, or a new kept one built around its skeleton; null
    // (logged) for a toy id below 1, a toy without a table record or a skeleton that does not load.
    Toy* addToy(int64_t clientActionId, int toyId, int64_t regTime, int level, int slot, int exp, int, int, int,
                int64_t buildingClientActionId, int64_t autogenStartTime);
    // A kept toy onto the map by the toy start point; it greets or walks. A toy that is not kept: logged.
    void pollToy(Toy* toy, bool greet);
    // A placed toy off the map into storage. A toy that is not placed: logged.
    void keepToy(Toy* toy);
    // Forgets the toy (sold).
    void removeToy(Toy* toy);
    // A friend's gift toy by the toy start point, claimable only at home, with a copy of its sender; not on
    // the map yet. Null (logged) for a toy without a table record or a skeleton that does not load.
    ToySocialGift* addSocialGiftToy(int toyId, int level, int64_t boxId, const Person* sender);
    // The player's own toys, saved before a visit; skipped while visiting.
    void copyMyTownToy();
    void setReserveSlot(int slot) { m_reserveSlot = slot; }
    int getReserveSlot() const { return m_reserveSlot; }
    // One of the four tiles around the toy start object; (0, 0) without one.
    std::pair<int, int> getTownHallRandPos(Toy* toy) const;

    // --- lookups (null when none) -----------------------------------------------------------------------
    // A copy, in the registry's order.
    std::vector<Toy*> getToys() const;
    Toy* getToyFromClientActionId(int64_t clientActionId) const;
    Toy* getToyFromId(int toyId) const;
    Toy* getToyFromSlot(int slot) const;
    Toy* getToyFromIndex(int index) const;
    Toy* getUndisposedFromIndex(int index) const;
    Toy* getMyTownToyFromClientActionId(int64_t clientActionId) const;
    Toy* getMyTownToyFromIndex(int index) const;
    std::vector<Toy*> getMyTownToys() const;
    ToySocialGift* getSocialToyFromIndex(int index) const;
    // Highest level; at equal level a higher grade, then an earlier registration.
    Toy* getTopLevelToy() const;
    Toy* getMyTownTopLevelToy() const;
    bool isHaveFromToyId(int toyId) const;
    bool existNewToy() const;
    void cleanNewFlag();
    // Whether the toy is on the map (placed) or in storage (kept).
    bool isDisposed(const Toy* toy) const;
    bool isUndisposed(const Toy* toy) const;

    // --- counts -----------------------------------------------------------------------------------------
    int getToyCount() const;
    // Toys of at least that level.
    int getToyCount(int level) const;
    // Toys of at least that level with the colour among their table colours.
    int getToyCount(int level, COLOR_TYPE color) const;
    int getToyCountUnique() const;
    int getDisposeToyCount() const { return static_cast<int>(m_disposeToys.size()); }
    int getUndisposedCount() const { return static_cast<int>(m_undisposedToys.size()); }
    int getMyTownToyCount() const { return static_cast<int>(m_myTownToys.size()); }

    // --- sorting: strict orders, null toys and toys without a table record last -------------------------
    // Any other type leaves the list as it is.
    static void setSortToys(std::vector<Toy*>& toys, int type);
    static bool compare_toy_poll_asc_order(const Toy* a, const Toy* b);
    static bool compare_toy_poll_des_order(const Toy* a, const Toy* b);
    static bool compare_toy_level_order(const Toy* a, const Toy* b);
    static bool compare_toy_grade_order(const Toy* a, const Toy* b);
    static bool compare_toy_id_order(const Toy* a, const Toy* b);

    // --- maximum levels ---------------------------------------------------------------------------------
    // [{"toy_color": colour name, "max_level"}], in order.
    void deserializeMaxLevel(const Json::Value& list);
    // 0 when the colour has no entry.
    int getMaxLevelFromTowerMainColor(COLOR_TYPE color) const;
    // At exactly the maximum of its main colour, else of "TOY_MAX_LEVEL".
    bool isMaxLevel(int64_t clientActionId) const;

    // --- collection points ------------------------------------------------------------------------------
    // [{"toy_id", "toy_level"}]: the first element of a toy id wins; ids without a table record are skipped.
    void setEarnedCollectedPointLevel(const Json::Value& list);
    void initEarnedCollectedPointLevel();
    // Raises the earned level (never lowers it).
    void updateEarnedCollectedPointLevel(int toyId, int level);
    void updateEarnedCollectedPointLevel(const Toy* toy);
    // The points reaching the level earns, 0 when already earned; `record` keeps them earned.
    int checkGetCollectionPoint(int toyId, int level, bool record);
    int checkGetCollectionPoint(const Toy* toy, bool record);
    int getEarnedCollectedPointLevel(int toyId) const;
    int getEarnedCollectedPoint(int toyId) const;
    int getTotalEarnedCollectedPoint() const;
    // Points a toy just earned join the town's total: the HUD shows it, the point mission takes it and the
    // analytics properties follow. The new total.
    static int earnCollectionPoints(int points);

    // --- train play (nothing starts it) -----------------------------------------------------------------
    void startTrainPlayCheck();
    void stopTrainPlayCheck();
    void trainPlayCheck(float dt);
    void enableTrainPlayCheck(bool enabled) { m_trainPlayCheckEnabled = enabled; }
    bool isTrainPlayMode() const { return m_trainPlayMode; }
    // The placed toys greet, in turn 0.33 s apart when asked.
    void introduceToys(bool greetInTurn);
    // The placed toys line up behind the leader, nearest first, onto the tiles.
    void makeLine(int64_t leaderClientActionId, const std::vector<std::pair<int, int>>& tiles);

private:
    // Out of line, where Toy is complete.
    ToyMgr();
    ~ToyMgr();

    static Toy* topLevelOf(const engine::Vector<Toy*>& toys);
    template <class Kind>
    static Kind* at(const engine::Vector<Kind*>& toys, int index);
    void trainPlayOff();

    engine::Vector<Toy*> m_toys;  // one reference on each, in creation order
    engine::Vector<Toy*> m_disposeToys;
    engine::Vector<Toy*> m_undisposedToys;
    engine::Vector<Toy*> m_myTownToys;
    engine::Vector<ToySocialGift*> m_socialToys;  // in creation order
    std::vector<TbToyMaxLevel> m_maxLevels;
    std::map<int, std::pair<int, int>> m_earnedCollectedPoints;  // toy id -> (earned level, earned points)
    int m_reserveSlot = 0;
    bool m_trainPlayCheckEnabled = false;
    bool m_trainPlayMode = false;
    int m_trainPlayCount = 0;
};
