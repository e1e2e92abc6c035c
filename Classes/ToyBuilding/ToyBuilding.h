#pragma once
// The base of the buildings that hold toys: an ordered list of toys up to the slot count.
#include <vector>

#include "Building/Building.h"

class Toy;

class ToyBuilding : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyBuilding)

    // False without change for a null toy (failed check "toy is NULL."), a full building or a toy it holds.
    bool addToy(Toy* toy, bool placeNow);
    // A copy, in the building's order.
    std::vector<Toy*> getToys() const { return _toys; }
    bool isFull() const { return static_cast<int>(_toys.size()) >= m_slotCount; }
    // Takes its guide arrow off.
    void hideGuideArrow();

protected:
    ToyBuilding() = default;

private:
    std::vector<Toy*> _toys;  // owned by the toy registry
};
