#pragma once
// An item kind of the static tables (one row of the item table), as far as the icon names need it.
#include <json/value.h>

class TbItem {
public:
    enum TbItemType : int {
        ITEM_NONE = 0,
        ITEM_TOY_BALL = 1,
        ITEM_EXPANSION = 2,
        ITEM_BLOCK = 3,
    };

    // A missing key reads as 0.
    void deserialize(const Json::Value& row);

    int getId() const { return _id; }
    int getType() const { return _type; }

private:
    int _id = 0;
    int _type = ITEM_NONE;
};
