#pragma once
// A toy factory: makes toys from toy balls in four production slots, the first slot-count usable, each
// counted down on server time; a finished toy is opened, then placed in a toy-holding building or sold.
// Every change is local first and sent to the server; the answers only confirm.
#include <array>
#include <cstdint>

#include "Building/Building.h"
#include "ToyFactory/MapToy.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"

class MapObjectToyball;
class ObjectBalloon;
class TbItem;
class TbToy;
class ToyBuilding;
class ToyFactoryToyPicture;

class ToyFactory : public Building {
public:
    static constexpr int kSlots = 4;

    MAP_OBJECT_CREATE_FUNC(ToyFactory)
    ~ToyFactory() override;

    // --- loading -----------------------------------------------------------------------------------------
    // "toy_ball_01" to "toy_ball_04" after the building's members.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Holds the animation manager of each toy-ball node; the map-object factory calls it after loading.
    void initToyball();
    // The building's fields, then each slot of "map_toy_list" (slot ids 0 to 3 only).
    bool deserialize(const Json::Value& value) override;

    // --- the per-second step and pictures ----------------------------------------------------------------
    // Slots whose end time came turn finished; a factory open with every toy done stops its step.
    void update(float dt) override;
    // "step_NN" by image step, "_done " when all done, "_work" while making; "_r" when flipped and present.
    void doNextAni() override;
    void doNextToyballAni();
    void showOpenBalloon(int slot);
    void hideOpenBalloon(int slot);
    void showToyPicture() override;
    void hideToyPicture() override;
    void hideGaugePopup();
    // Icon world position of the slot's balloon, (0, 0) without one: the tutorial points there.
    engine::Vec2 getOpenBalloonPos(int slot) const;

    // --- touches -----------------------------------------------------------------------------------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool isSelected(const engine::Vec2& point) override;
    bool isTouchable() override { return true; }
    bool isMovable() override { return true; }
    void onTouched(engine::Touch* touch) override;
    // The gauge popup, the toy popup or the opening, by the slot's state; only at home.
    void onToyPicture(int slot);
    bool onGuideStoty();
    void onGuidePopup();
    void playTouchSound() override;
    // The building's upgrade, completed at once.
    bool upgrade(bool now) override;

    // --- queries -----------------------------------------------------------------------------------------
    bool isEmpty() const override;
    bool isFull() const override;
    bool isAllItemsCompleted();
    bool isBusy();
    bool existFinished() const;
    int getMakingCount() const;
    int getEmptySlot() const;
    // The record of slot 0 to 3 (empty ones too), else null.
    MapToy* getMakingToy(int slot);
    const MapToy* getMakingToy(int slot) const;
    // The n-th usable slot holding a toy, in slot order.
    MapToy* getMakingToyByIdx(int n);
    int getSlotByIdx(int n) const;
    MapToy* getMakingToyByClientActionId(int64_t clientActionId);
    int getSlotByClientActionId(int64_t clientActionId) const;
    // The record's "flash_gem" when positive, else 0.
    int getUpgradeFlashGem() const;

    // --- slot actions ------------------------------------------------------------------------------------
    // Starts the toy of the toy ball in the first empty slot and tells the server. False for a null item
    // (failed check "item is NULL!"), a full factory (the "PRODUCE_LIMIT" toast) or a ball of no toy.
    bool makeToy(TbItem* toyBall, bool playStart);
    void sendToyMake(int slot);
    // Finishes a making slot at once for its falling gem price.
    void doToyComplete(int slot);
    bool openToy(int slot);
    void sendToyOpen(const MapToy* toy);
    void onToyOpenPopupClose(int slot);
    void setToyOpenData(int64_t clientActionId, bool isNew);
    // The slot's toy goes into the building as a new toy and the slot empties; without a building the
    // "TOY_PLACEMENT_NOT_ENOUGH_2" message and false.
    bool gatherToy(int slot, ToyBuilding* building);
    // False, with nothing sent, counted or freed, when the slot, the toy or the building refuses.
    bool sendToyGather(int slot, ToyBuilding* building);
    void onToySell(int slot);
    void doToySell(int slot);

    // The toy-ball picture of a toy; "" for a resource code that may not name a file.
    static std::string toyballIcon(const TbToy* toy);
    // The finish-now gems of a making slot at `now`.
    static int toyFinishCost(const MapToy& toy, int64_t now);

protected:
    ToyFactory() = default;

private:
    int usableSlots() const;
    // Runs "work" or "done" on the slot's toy ball once `after` ran out, finding this factory again by id.
    void runAfter(int slot, const char* after, double delay);
    void openToyPopup(int slot, bool afterOpen);

    std::array<MapToy, kSlots> m_slots;
    ToyFactoryToyPicture* m_picture = nullptr;  // a child of the stage once made
    std::array<MapObjectToyball*, kSlots> m_toyballs{};
    std::array<engine::RefPtr<engine::AnimationManager>, kSlots> m_toyballManagers;
    std::array<ObjectBalloon*, kSlots> m_balloons{};  // children of the toy-ball or "ui_pos" nodes
};
