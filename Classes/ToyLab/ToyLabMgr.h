#pragma once
// The toy lab's process-wide state: the lucky-cross events, the possible results of the pair being chosen
// and the lab on the map; and how its paid actions take their price once queued. Main thread.
#include <cstddef>
#include <vector>

#include <json/value.h>

#include "Data/CurrencyType.h"
#include "ToyLab/ToyCrossEventInfo.h"
#include "Util/LazySingleton.h"

class ToyLab;

// One possible result of the chosen pair, as the server lists them.
struct PossibleCrossToyInfo {
    int toyId = 0;
    bool isEvent = false;
    float probability = 0.f;  // the server's unit; the preview shows it
};

class ToyLabMgr : public LazySingleton<ToyLabMgr> {
    friend class LazySingleton<ToyLabMgr>;

public:
    // --- lucky-cross events ----------------------------------------------------------------------------
    ToyCrossEventInfo* getCrossEventInfo() { return &_crossEvent; }
    void setCrossEventInfo(const Json::Value& element) { _crossEvent.deserialize(element); }
    long getCrossEventCnt() const { return static_cast<long>(_crossEvent.getAllEvents().size()); }
    // Null past the end.
    EventBase* getCrossEventInfoAtIndex(unsigned long index) const;
    // Some event promises that toy.
    bool isCrossEventToy(int toyId) const;
    // The pair meets some event: a colour event whose colours its pool holds, or a toy event of the two in
    // either order. Toys without a static row meet none; the dates are not read.
    bool isCrossEventMaterialToys(int toyId1, int toyId2) const;

    // --- possible results of the chosen pair -------------------------------------------------------------
    void insertPossibleCrossToyInfo(int toyId, bool isEvent, float probability);
    void clearPossibleCrossToyInfos() { _possibleResults.clear(); }
    long getPossibleCrossToyInfosSize() const { return static_cast<long>(_possibleResults.size()); }
    // Null past the end.
    const PossibleCrossToyInfo* getPossibleCrossToyInfoAtIndex(unsigned long index) const;

    // --- the lab on the map --------------------------------------------------------------------------------
    // The most recently made lab; it signs off when it goes, so this never names a destroyed lab.
    void setToyLab(ToyLab* lab) { _toyLab = lab; }
    ToyLab* getToyLab() const { return _toyLab; }

    // --- paying --------------------------------------------------------------------------------------------
    // Takes the price of an action already queued (a skip, a ball): the server takes it with the action.
    // A price the wallet refuses restarts the game, logged with the action's name, and answers false; the
    // caller then stops, since the restart has cleared the stage. Nothing to take for 0 or less.
    static bool takeQueuedPrice(CURRENCY_TYPE currency, int price, const char* action);

private:
    ToyLabMgr() = default;

    ToyCrossEventInfo _crossEvent;
    ToyLab* _toyLab = nullptr;  // not owned
    std::vector<PossibleCrossToyInfo> _possibleResults;
};
