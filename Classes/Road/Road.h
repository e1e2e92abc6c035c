#pragma once
// A road piece: placed in runs, one piece beside the last.
#include <utility>

#include "Town/MapObject.h"

class Road : public MapObject {
public:
    MAP_OBJECT_CREATE_FUNC(Road)
    // The road linked to this one (`other` when it is linked) with the direction index of that link
    // (0 up-left, 1 up-right, 2 down-left, 3 down-right); (none, -1) without links.
    std::pair<Road*, int> getLinkedRoad(Road* other);

protected:
    Road() = default;
};
