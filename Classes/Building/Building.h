#pragma once
// The base of the buildings on the map, as far as the server answers reach it.
#include "Town/MapObject.h"

class Building : public MapObject {
public:
    static Building* create(TbObject* record);
    // The server confirmed the running upgrade; the base does nothing.
    virtual void resCommObjectUpgradeFinish() {}

protected:
    Building() = default;
};
