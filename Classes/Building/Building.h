#pragma once
// The base of the buildings on the map, as far as the server answers reach it.
#include <cstdint>

#include "Town/MapObject.h"

class Building : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(Building)
    // An opened building plays its touch sound and goes into move mode.
    void onTouched(engine::Touch* touch) override;
    // The server confirmed the running upgrade; the base does nothing.
    virtual void resCommObjectUpgradeFinish() {}

    // --- construction state (the base knows no construction: it stands finished and opened) -------------
    // The construction's openable time is set and the server time has reached it.
    virtual bool isConstructionDone() const { return true; }
    // Opened after its construction.
    virtual bool isOpened() const { return true; }
    // Seconds left of the current work.
    virtual int64_t getRemainTime() const { return 0; }
    // The server time the construction may open at, and its whole length in seconds; 0 while the base
    // knows no construction.
    virtual int64_t getOpenableTime() { return 0; }
    virtual int64_t getTotalTime() { return 0; }

protected:
    Building() = default;
};
