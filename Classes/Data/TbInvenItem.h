#pragma once
// One held item kind in the player's holdings (toy balls and expansion items; blocks are counted only).
#include <cstdint>

class TbItem;

class TbInvenItem {
public:
    TbInvenItem(const TbItem* item, int64_t updateTime) : _item(item), _updateTime(updateTime) {}

    const TbItem* getItem() const { return _item; }
    int64_t getUpdateTime() const { return _updateTime; }
    void setUpdateTime(int64_t time) { _updateTime = time; }

private:
    const TbItem* _item;
    int64_t _updateTime;
};
