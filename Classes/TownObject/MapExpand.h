#pragma once
// A locked expansion area of the map.
#include "TownObject/Obstacle.h"

class MapExpandUI;

class MapExpand : public Obstacle {
public:
    MAP_OBJECT_CREATE_FUNC(MapExpand)

    virtual bool checkUnlockable(bool* levelReached);
    virtual void showExpandableIcon();
    bool deleteObject();
    MapExpandUI* getExpandUI();

protected:
    MapExpand() = default;
};
