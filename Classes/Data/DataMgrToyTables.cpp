/*
 * Fills the item and toy tables from JSON rows and answers lookups in them. Each setter empties
 * its tables first, so a value that is no array leaves them empty. The unique_ptr vectors own the
 * records; the maps and the shop list hold plain pointers into them, so pointers handed out
 * earlier dangle once the setter runs again.
 */
#include <algorithm>

#include "Data/DataMgrToyTables.h"
#include "Frame/GameLog.h"

void DataMgr::setTbItem(const Json::Value& rows) {
    _toyTables->itemTable.clear();
    _toyTables->shopToyBalls.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        auto item = std::make_unique<TbItem>();
        item->deserialize(row);
        // The raw pointer stays good after the move below, as only the unique_ptr changes hands
        // and the record keeps its address.
        if (item->getType() == TbItem::ITEM_TOY_BALL && item->isVisible()) _toyTables->shopToyBalls.push_back(item.get());
        _toyTables->itemTable.push_back(std::move(item));
    }
    std::sort(_toyTables->shopToyBalls.begin(), _toyTables->shopToyBalls.end(),
              [](const TbItem* a, const TbItem* b) { return a->getOrder() < b->getOrder(); });
}

void DataMgr::setTbToy(const Json::Value& rows) {
    _toyTables->toysById.clear();
    _toyTables->toysByLinkItem.clear();
    _toyTables->toys.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        auto toy = std::make_unique<TbToy>();
        toy->deserialize(row);
        // emplace keeps the first row of a duplicate id; a later one is still owned by toys but
        // not found by that id.
        _toyTables->toysById.emplace(toy->getId(), toy.get());
        _toyTables->toysByLinkItem.emplace(toy->getLinkItemId(), toy.get());
        _toyTables->toys.push_back(std::move(toy));
    }
}

const TbToy* DataMgr::getTbToy(int toyId) const {
    const auto found = _toyTables->toysById.find(toyId);
    return found == _toyTables->toysById.end() ? nullptr : found->second;
}

const TbToy* DataMgr::getTbToyLinkItemId(int itemId) const {
    const auto found = _toyTables->toysByLinkItem.find(itemId);
    return found == _toyTables->toysByLinkItem.end() ? nullptr : found->second;
}

// Scans in row order, so the first match wins; unlike the code overload, a miss is not logged.
const TbItem* DataMgr::getTbItem(int itemId) const {
    for (const auto& item : _toyTables->itemTable) {
        if (item->getId() == itemId) return item.get();
    }
    return nullptr;
}

const TbItem* DataMgr::getTbItem(const std::string& itemCode) const {
    for (const auto& item : _toyTables->itemTable) {
        if (item->getItemCode() == itemCode) return item.get();
    }
    GameLog::error("Item '%s' not found.", itemCode.c_str());
    return nullptr;
}

std::vector<const TbItem*> DataMgr::getShopToyballList() const { return _toyTables->shopToyBalls; }
