#pragma once
// The base of the buildings that hold toys: an ordered list of toys up to the slot count.
#include <cstdint>
#include <vector>

#include "Building/Building.h"

class Toy;
class ToyBuilding;
class ToyFactory;

// Where a toy shown a guide arrow comes from: a factory's finished slot, or a building's toy.
struct ToyBuildingGuideArrowData {
    ToyBuildingGuideArrowData() = default;
    ToyBuildingGuideArrowData(ToyFactory* fromFactory, int fromSlot) : factory(fromFactory), slot(fromSlot) {}
    ToyBuildingGuideArrowData(ToyBuilding* fromBuilding, long toyClientActionId)
        : building(fromBuilding), toyClientActionId(toyClientActionId) {}
    void clear() { *this = ToyBuildingGuideArrowData(); }

    ToyFactory* factory = nullptr;
    int slot = -1;
    ToyBuilding* building = nullptr;
    long toyClientActionId = 0;
};

class ToyBuilding : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyBuilding)

    // False without change for a null toy (failed check "toy is NULL."), a full building or a toy it holds.
    virtual bool addToy(Toy* toy, bool placeNow);
    // The toy leaves the list and stops earning; its building link is the next holder's to set.
    void removeToy(Toy* toy);
    // A copy, in the building's order.
    std::vector<Toy*> getToys() const { return _toys; }
    bool isFull() const { return static_cast<int>(_toys.size()) >= m_slotCount; }
    bool isEmpty() const { return _toys.empty(); }
    // Move mode hides its toys' talk boxes.
    void setMovable() override;
    // A showcase's toy picture bubble; other buildings show nothing.
    virtual void showToyPicture() {}
    // The base takes every toy.
    virtual bool isValidToy(int toyId) const;
    // The held toy of that id moves to the target, and the server is told; a null or full target gets
    // the "TOY_PLACEMENT_NOT_ENOUGH_2" message and nothing moves.
    void moveToy(ToyBuilding* target, long toyClientActionId);
    // The "TOY_PLACEMENT_NOT_ENOUGH_2" message: no building has room for the toy.
    static void showNoRoomMessage();
    // The toy goes into the toy lab (`cross`) or comes back: no autogeneration while crossing, else from `time`.
    void setToyCross(Toy* toy, bool cross, int64_t time);

    // --- guide arrow: a tap on the building then places the remembered toy -------------------------------
    void showGuideArrow(const ToyBuildingGuideArrowData& target);
    // Takes its guide arrow off and forgets the target.
    void hideGuideArrow();
    const ToyBuildingGuideArrowData& getGuideArrowTarget() const { return _guideArrowTarget; }

protected:
    ToyBuilding() = default;

private:
    std::vector<Toy*> _toys;  // owned by the toy registry
    ToyBuildingGuideArrowData _guideArrowTarget;
};
