#pragma once
// A toy factory: makes toys from toy balls in its production slots, the first slot-count of four usable,
// and places the finished ones in toy-holding buildings.
#include <array>

#include "Building/Building.h"
#include "ToyFactory/MapToy.h"

class TbItem;
class ToyBuilding;

class ToyFactory : public Building {
public:
    static constexpr int kSlots = 4;

    MAP_OBJECT_CREATE_FUNC(ToyFactory)
    // Holds the animation managers of the toy-ball nodes its layout bound; none are bound yet.
    void initToyball() {}

    // --- slots -----------------------------------------------------------------------------------------
    // Every usable slot holds a toy.
    bool isFull() const { return getEmptySlot() < 0; }
    // The lowest usable slot without a toy, or -1.
    int getEmptySlot() const;
    // The record of slot 0 to 3, else null.
    const MapToy* getMakingToy(int slot) const;

    // --- slot actions ----------------------------------------------------------------------------------
    // Starts the toy of the toy ball in the first empty slot and tells the server. False for a null item
    // (failed check "item is NULL!"), a full factory (the "PRODUCE_LIMIT" toast) or a ball of no toy.
    bool makeToy(TbItem* toyBall, bool playStart);
    // The slot's toy goes into the building as a new toy and the slot empties; without a building the
    // "TOY_PLACEMENT_NOT_ENOUGH_2" message and false.
    bool gatherToy(int slot, ToyBuilding* building);

protected:
    ToyFactory() = default;

private:
    int usableSlots() const;

    std::array<MapToy, kSlots> m_slots;
};
