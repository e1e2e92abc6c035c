#pragma once
// The town hall: a toy-holding building whose toys do not stay inside but walk the town map, earning their
// own coins; a toy put in by the player steps out after the placement effect with the camera on it. Its
// capacity grows one bought slot at a time (TownHallSlotExpandPopup). Main thread.
#include <cstdint>

#include "ToyBuilding/ToyBuilding.h"

class TownHall : public ToyBuilding {
public:
    // Where the camera brings a toy stepping out, and how fast; the wait before the toy's own effect.
    static constexpr float kCameraSeconds = 0.3f;
    static constexpr float kStepOutDelay = 0.3f;
    static constexpr const char* kTouchSound = "town_hall_touch.mp3";

    MAP_OBJECT_CREATE_FUNC(TownHall)

    // --- the toys ------------------------------------------------------------------------------------------
    // A toy of the home (`placeNow` false) walks the map at once, earning as the server said; one the player
    // puts in earns from now, and steps out when the placement effect ends.
    bool addToy(Toy* toy, bool placeNow) override;
    // Off the map and back among the kept toys, then out of the list.
    void removeToy(Toy* toy) override;
    using ToyBuilding::removeToy;
    // Into the toy lab the toy leaves the map, balloon hidden; back, it walks again. Only a change moves it,
    // so a repeated call neither adds it to the map twice nor removes it twice.
    void setToyCross(Toy* toy, bool inLab, int64_t time) override;
    using ToyBuilding::setToyCross;
    // The toy greets on the map; with the stage, the camera goes to it, then its placement burst and the
    // collection points it earned.
    void onEndOfPollEffect(Toy* toy) override;
    // The points of the last toy put in, until its effect ends.
    int getCollectionPoint() const { return m_collectionPoint; }

    // --- building ------------------------------------------------------------------------------------------
    // The construction finished now for the gems; an amount below 1 is refused (it would pay nothing or
    // give gems). Short of gems: back from move mode, the shortfall offered, the bar closed.
    void openFinishCost(int gems) override;
    // Always "town_hall_touch.mp3", empty or not.
    void playTouchSound() override;

protected:
    TownHall() = default;

private:
    int m_collectionPoint = 0;
};
