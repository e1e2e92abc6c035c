#pragma once
// The one way the game's tables take a cell for an index: the table's recycled cell with the item it holds
// under `tag`, or a new cell holding a new item from `makeItem` under that tag. `item` is null when the
// recycled cell has none or no item could be made; the caller says which of its checks failed.
#include "engine/extensions/TableView.h"
#include "engine/extensions/TableViewCell.h"

template <class Item, class MakeItem>
engine::TableViewCell* cellWithItem(engine::TableView* table, int tag, MakeItem makeItem, Item*& item) {
    if (engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr) {
        item = dynamic_cast<Item*>(cell->getChildByTag(tag));
        return cell;
    }
    engine::TableViewCell* cell = engine::TableViewCell::create();
    item = makeItem();
    if (item) cell->addChild(item, 0, tag);
    return cell;
}
