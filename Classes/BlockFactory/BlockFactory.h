#pragma once
// The block game centre: the fixed building that opens the block puzzle game.
#include "TownObject/FixedBuilding.h"

class BlockFactory : public FixedBuilding {
public:
    MAP_OBJECT_CREATE_FUNC(BlockFactory)

protected:
    BlockFactory() = default;
};
