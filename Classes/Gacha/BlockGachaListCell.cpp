/*
 * Builds one prize row from its layout, with block item slots.
 */
#include "Gacha/BlockGachaListCell.h"

#include "Gacha/BlockGachaListItem.h"

BlockGachaListCell* BlockGachaListCell::createByCCB() {
    return readRow<BlockGachaListCell, BlockGachaListItem>(kLayoutFile, "BlockGachaListCell", "BlockGachaListItem");
}
