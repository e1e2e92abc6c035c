#pragma once
// The toy box: a toy-holding building that keeps its toys off the map; they show only on its screen. Its
// slots grow one at a time for a price. Main thread.
#include "ToyBuilding/ToyBuilding.h"

class ToyBox : public ToyBuilding {
public:
    static constexpr const char* kPlaceSound = "toy_box_place.mp3";
    static constexpr const char* kTouchSound = "toy_box_touch.mp3";

    MAP_OBJECT_CREATE_FUNC(ToyBox)

    // A toy put in now (`placeNow`) plays the placement sound and effect; one restored with the home neither.
    bool addToy(Toy* toy, bool placeNow) override;
    // The placement effect ended: the "TOY_PLACE_COMPLETE_POPUP_TEXT" message; nothing without the stage.
    void onEndOfPollEffect(Toy* toy) override;
    // The same sound, empty or not.
    void playTouchSound() override;
    // The construction finished now for that many gems; an amount below 1 is refused.
    void openFinishCost(int gems) override;

protected:
    ToyBox() = default;
};
