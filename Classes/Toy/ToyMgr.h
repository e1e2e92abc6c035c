#pragma once
// The registry of the player's toys, as far as the server answers need it. Main thread.
#include <cstdint>
#include <map>
#include <vector>

#include <json/value.h>

#include "Util/LazySingleton.h"
#include "engine/base/Vector.h"

class Toy;

class ToyMgr : public LazySingleton<ToyMgr> {
    friend class LazySingleton<ToyMgr>;

public:
    // The owned toy of that client action id, updated, or a new one; null (logged) for a toy id below 1.
    Toy* addToy(int64_t clientActionId, int toyId, int64_t regTime, int level, int reservedSlot, int exp, int,
                int, int, int64_t, int64_t autogenStartTime);
    // A copy, in the registry's order.
    std::vector<Toy*> getToys() const;
    Toy* getToy(int64_t clientActionId) const;
    Toy* getToyFromClientActionId(long clientActionId) const;
    bool isHaveFromToyId(int toyId) const;
    // The highest levels reached, by colour, from [{"toy_color", "max_level"}].
    void deserializeMaxLevel(const Json::Value& list);
    int getMaxLevel(int color) const;
    // The highest level of that toy id whose collection points are earned; 0 when none.
    void updateEarnedCollectedPointLevel(int toyId, int level) { _earnedCollectedPointLevels[toyId] = level; }
    int getEarnedCollectedPointLevel(int toyId) const;
    // The collection points earned for that toy id: its grade's rows up to the earned level; 0 when none.
    int getEarnedCollectedPoint(int toyId) const;
    // The town-hall slot the next toy placed goes to; -1 while none is reserved.
    void setReserveSlot(int slot) { _reserveSlot = slot; }
    int getReserveSlot() const { return _reserveSlot; }
    void clearSocialData() {}
    // The toys, saved as the player's own town's before a visit; skipped while visiting. The copy outlives
    // clear(), which the visit's new stage runs.
    void copyMyTownToy();
    std::vector<Toy*> getMyTownToys() const;
    void clear();

private:
    // Out of line, where Toy is complete.
    ToyMgr();
    ~ToyMgr();

    engine::Vector<Toy*> _toys;  // one reference on each
    engine::Vector<Toy*> _myTownToys;
    std::map<int, int> _maxLevels;
    std::map<int, int> _earnedCollectedPointLevels;  // by toy id
    int _reserveSlot = -1;
};
