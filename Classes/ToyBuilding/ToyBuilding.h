#pragma once
// The base of the buildings that hold toys (showcase, town hall, toy box): an ordered list of toys up to
// the slot count, moves between buildings with their server action, the in-lab state of a held toy, the
// placement effect, and the guide arrow that makes a tap on the building place or move the remembered toy.
#include <cstdint>
#include <vector>

#include "Building/Building.h"
#include "Toy/ToyMgr.h"
#include "engine/base/Vector.h"

class GuideArrow;
class SingleEffect;
class Toy;
class ToyBuilding;
class ToyFactory;

// What a tap on an arrowed building does: place a factory's finished slot, or move a building's toy here.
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
    // Sorts nothing: the toys keep their order of arrival.
    static constexpr ToyMgr::TOY_SORT_TYPE kUnsorted = static_cast<ToyMgr::TOY_SORT_TYPE>(5);

    MAP_OBJECT_CREATE_FUNC(ToyBuilding)
    ~ToyBuilding() override;

    // --- the toys ------------------------------------------------------------------------------------------
    // False without change for a null toy (failed check "toy is NULL."), a full building or a toy it holds;
    // else the toy joins in the sort order and names this building. `placeNow` tells a new placement from a
    // toy restored from the server, for the kinds' own bookkeeping.
    virtual bool addToy(Toy* toy, bool placeNow);
    // The toy leaves the list (when listed) and stops earning either way; its building link is the next
    // holder's to set.
    virtual void removeToy(Toy* toy);
    // The held toy of that client action id; nothing for one it does not hold.
    virtual void removeToy(long toyClientActionId);
    // The base takes every toy.
    virtual bool isValidToy(int toyId) const;
    // A copy, in the building's order.
    std::vector<Toy*> getToys() const { return _toys.data(); }
    // Null outside 0 to count - 1.
    Toy* getToy(int index) const;
    // The held toy of that client action id, or null.
    Toy* findToy(long toyClientActionId) const;
    bool isFull() const override { return static_cast<int>(_toys.size()) >= m_slotCount; }
    bool isEmpty() const override { return _toys.empty(); }
    // A changed type re-sorts the list (ToyMgr's orders 0 to 4; any other leaves it as it is).
    void setSortType(ToyMgr::TOY_SORT_TYPE type);
    ToyMgr::TOY_SORT_TYPE getSortType() const { return _sortType; }
    // The screens' sort button: place, level, grade, and round again; any other order stays as it is.
    void nextSortType();
    // The UI text key of the screens' sort label: "PLACE" (either way), "LEVEL" or "RANK"; null for another.
    static const char* sortTypeTextKey(ToyMgr::TOY_SORT_TYPE type);

    // --- moves and the toy lab ---------------------------------------------------------------------------
    // The held toy of that id moves to the target and the server is told; a null or full target gets the
    // "TOY_PLACEMENT_NOT_ENOUGH_2" message and nothing moves.
    void moveToy(ToyBuilding* target, long toyClientActionId);
    // Only a toy the target takes leaves this building: then the move is sent and the placement tracked.
    void doMoveToy(Toy* toy, ToyBuilding* target);
    // The "TOY_PLACEMENT_NOT_ENOUGH_2" message: no building has room for the toy.
    static void showNoRoomMessage();
    // The toy goes into the toy lab (`inLab`) or comes back: no autogeneration while crossing, else from
    // `time`; an unchanged state changes nothing.
    virtual void setToyCross(Toy* toy, bool inLab, int64_t time);
    virtual void setToyCross(long toyClientActionId, bool inLab, int64_t time);

    // --- placement effect ----------------------------------------------------------------------------------
    // "eff_toy_place_building.ccbi", made once: "place_townhall" for a town hall, else "place"; its end
    // calls onEndOfPollEffect.
    virtual void showPollEffect(Toy* toy);
    virtual void onEndOfPollEffect(Toy*) {}

    // --- guide arrow ---------------------------------------------------------------------------------------
    // Shown (made once) without a click of its own: the tap is the building's and serves the target.
    void showGuideArrow(const ToyBuildingGuideArrowData& target);
    // Hidden with its tap action dropped, the target forgotten.
    void hideGuideArrow();
    const ToyBuildingGuideArrowData& getGuideArrowTarget() const { return _guideArrowTarget; }
    // The tap actions tried in turn: the arrow's own action, a factory slot to place here, a toy to move
    // here; each true when it took the tap.
    bool checkGuideArrow();
    bool checkToyLocate();
    bool checkToyMove();

    // --- map object ----------------------------------------------------------------------------------------
    // Visiting another town, a toy building takes no touch.
    bool quonTouchBegan(engine::Touch* touch) override;
    // The building's pixels, or its footprint under the point (shifted by half a tile).
    bool isSelected(const engine::Vec2& point) override;
    bool isTouchable() override { return true; }
    // A pending guide-arrow tap first; else the building's own tap.
    void onTouched(engine::Touch* touch) override;
    // The building's own tile leaves its list of cells for the hit test.
    void onPlaced() override;
    // "<resource code>_touch.mp3" while empty, "_work.mp3" while it holds toys, at its position; the one
    // still sounding stops first.
    void playTouchSound() override;
    // Its toys turn with it, idle a moment and walk on.
    void setFlip(bool flip) override;
    bool isFlippable() override { return false; }
    // Move mode hides its toys' talk boxes.
    void setMovable() override;

protected:
    ToyBuilding();
    // False until the placement effect's layout has been read: then nothing would end a placement.
    bool hasPollEffect() const { return _pollEffect != nullptr; }

private:
    // Room for the toy and not holding it already.
    bool takes(Toy* toy) const;
    GuideArrow* guideArrow() const;

    engine::Vector<Toy*> _toys;
    ToyMgr::TOY_SORT_TYPE _sortType = kUnsorted;
    SingleEffect* _pollEffect = nullptr;  // a child once made
    ToyBuildingGuideArrowData _guideArrowTarget;
    unsigned int _touchSound = 0;
    bool _touchSounding = false;
};
