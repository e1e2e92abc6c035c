#include "Data/TbItem.h"

#include "Frame/SafeJson.h"

void TbItem::deserialize(const Json::Value& row) {
    _id = SafeJson::getInt(row, "item_id");
    _type = SafeJson::getInt(row, "type");
}
