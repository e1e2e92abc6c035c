#pragma once
// The block game centre: the fixed building that opens the block puzzle game.
#include "Building/Building.h"

class BlockFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(BlockFactory)

protected:
    BlockFactory() = default;
};
