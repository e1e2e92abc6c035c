#pragma once
// A piece of fence: a linking decoration whose resource code holds "_fence_"; it draws at its own depth in move mode.
#include <utility>

#include "TownObject/Decoration.h"

class Fence : public Decoration {
public:
    MAP_OBJECT_CREATE_FUNC(Fence)
    // The fence linked to this one (`other` when it is linked) with the direction index of that link
    // (0 up-left, 1 up-right, 2 down-left, 3 down-right); (none, -1) without links. Links are not
    // drawn yet, so no piece is linked.
    std::pair<Fence*, int> getLinkedFence(Fence*) { return {nullptr, -1}; }
    bool isLink() override { return true; }

protected:
    Fence() = default;
};
