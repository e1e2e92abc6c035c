#pragma once
// One row of the block gacha's prize list: the toy list's row with the block layouts.
#include "Gacha/GachaListCell.h"

class BlockGachaListCell : public GachaListCell {
public:
    static constexpr const char* kLayoutFile = "block_gacha_item_list_item_row.ccbi";

    ENGINE_CREATE_FUNC(BlockGachaListCell)
    // A new row, each slot with its own layout's manager; null when the layout gives none.
    static BlockGachaListCell* createByCCB();

protected:
    BlockGachaListCell() = default;
};

// Makes the layout class "BlockGachaListCell".
using BlockGachaListCellLoader = LayoutLoader<BlockGachaListCell, engine::LayerLoader>;
