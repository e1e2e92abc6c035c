#pragma once
// A toy factory's production slot: the toy being made from a toy ball, with the slot toy's ids and times.
#include <cstdint>

#include "Town/ObjectItem.h"

class MapToy : public ObjectItem {
public:
    // A slot holds a toy exactly when its toy id is set.
    bool holdsToy() const { return _toyId != 0; }
    int getItemId() const { return _itemId; }
    void setItemId(int itemId) { _itemId = itemId; }
    int getToyId() const { return _toyId; }
    void setToyId(int toyId) { _toyId = toyId; }
    // Only the first end of an allocation counts.
    void setEndTime(int64_t endTime) {
        if (m_endTime == 0) m_endTime = endTime;
    }
    void deallocate() override {
        ObjectItem::deallocate();
        _itemId = 0;
        _toyId = 0;
    }

private:
    int _itemId = 0;
    int _toyId = 0;
};
