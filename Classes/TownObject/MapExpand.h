#pragma once
// A locked expansion area of the map.
#include "TownObject/Obstacle.h"

class MapExpandUI;

class MapExpand : public Obstacle {
public:
    MAP_OBJECT_CREATE_FUNC(MapExpand)

    bool checkUnlockable(bool* levelReached);
    void showExpandableIcon();
    bool deleteObject();
    MapExpandUI* getExpandUI();

protected:
    MapExpand() = default;
};
