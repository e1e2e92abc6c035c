#pragma once
// A piece of road: a linking decoration whose resource code holds "_road_".
#include <utility>

#include "TownObject/Decoration.h"

class Road : public Decoration {
public:
    MAP_OBJECT_CREATE_FUNC(Road)
    // The road linked to this one (`other` when it is linked) with the direction index of that link
    // (0 up-left, 1 up-right, 2 down-left, 3 down-right); (none, -1) without links. Links are not
    // drawn yet, so no piece is linked.
    std::pair<Road*, int> getLinkedRoad(Road*) { return {nullptr, -1}; }

protected:
    Road() = default;
};
