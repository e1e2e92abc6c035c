#pragma once
// A decoration of the town; the built-in objects of the map are decorations too, and so are roads and
// fences. It bounces and sounds on a tap and its construction can be finished at once for gems.
#include "Building/Building.h"

class Decoration : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(Decoration)
    // An untouchable decoration only bounces, silently, and refuses the touch.
    bool quonTouchBegan(engine::Touch* touch) override;
    // Object 330006 only bounces; a "map_bg" piece does nothing; any other is the building's tap.
    void onTouched(engine::Touch* touch) override;
    // "object_touch.mp3" where the decoration stands, stopping the one before.
    void playTouchSound() override;
    // Pays the gem price and ends the construction; too few gems put the decoration back and offer gems
    // for the shortfall.
    void openFinishCost(int price) override;
    // The idle, but none while the decoration's own pictures are hidden under its scaffold: a timeline of
    // hidden pictures would only cost its step every frame. It starts when the decoration opens.
    void doNextAni() override;
    // The bounce, unless a click timeline is playing.
    void nonoverlappedBounce();

protected:
    Decoration() = default;
};
