#pragma once
// The base of the buildings on the map, as far as the server answers reach it.
#include <cstdint>

#include "Town/MapObject.h"

class Building : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(Building)
    // The server confirmed the running upgrade; the base does nothing.
    virtual void resCommObjectUpgradeFinish() {}

    // --- construction state (the base knows no construction: it stands finished and opened) -------------
    // The construction's openable time is set and the server time has reached it.
    virtual bool isConstructionDone() const { return true; }
    // Opened after its construction.
    virtual bool isOpened() const { return true; }
    // Seconds left of the current work.
    virtual int64_t getRemainTime() const { return 0; }
    // Server seconds at which the construction may open, and its whole length in seconds.
    int64_t getOpenableTime();
    int64_t getTotalTime();

protected:
    Building() = default;
};
