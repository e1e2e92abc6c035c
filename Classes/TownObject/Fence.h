#pragma once
// A piece of fence: a linking decoration whose resource code holds "_fence_"; it draws at its own depth in move mode.
#include "TownObject/Decoration.h"

class Fence : public Decoration {
public:
    MAP_OBJECT_CREATE_FUNC(Fence)
    bool isLink() override { return true; }

protected:
    Fence() = default;
};
