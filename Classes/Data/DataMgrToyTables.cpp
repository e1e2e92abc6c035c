#include <algorithm>

#include "Data/DataMgr.h"
#include "Frame/GameLog.h"

void DataMgr::setTbItem(const Json::Value& rows) {
    _itemTable.clear();
    _shopToyBalls.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        auto item = std::make_unique<TbItem>();
        item->deserialize(row);
        if (item->getType() == TbItem::ITEM_TOY_BALL && item->isVisible()) _shopToyBalls.push_back(item.get());
        _itemTable.push_back(std::move(item));
    }
    std::sort(_shopToyBalls.begin(), _shopToyBalls.end(),
              [](const TbItem* a, const TbItem* b) { return a->getOrder() < b->getOrder(); });
}

void DataMgr::setTbToy(const Json::Value& rows) {
    _toysById.clear();
    _toysByLinkItem.clear();
    _toys.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        auto toy = std::make_unique<TbToy>();
        toy->deserialize(row);
        _toysById.emplace(toy->getId(), toy.get());
        _toysByLinkItem.emplace(toy->getLinkItemId(), toy.get());
        _toys.push_back(std::move(toy));
    }
}

const TbToy* DataMgr::getTbToy(int toyId) const {
    const auto found = _toysById.find(toyId);
    return found == _toysById.end() ? nullptr : found->second;
}

const TbToy* DataMgr::getTbToyLinkItemId(int itemId) const {
    const auto found = _toysByLinkItem.find(itemId);
    return found == _toysByLinkItem.end() ? nullptr : found->second;
}

const TbItem* DataMgr::getTbItem(int itemId) const {
    for (const auto& item : _itemTable) {
        if (item->getId() == itemId) return item.get();
    }
    return nullptr;
}

const TbItem* DataMgr::getTbItem(const std::string& itemCode) const {
    for (const auto& item : _itemTable) {
        if (item->getItemCode() == itemCode) return item.get();
    }
    GameLog::error("Item '%s' not found.", itemCode.c_str());
    return nullptr;
}
