/*
 * Empties and fills a factory slot, letting ObjectItem handle its own fields first.
 */
#include "ToyFactory/MapToy.h"

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/SafeJson.h"

void MapToy::deallocate() {
    ObjectItem::deallocate();
    _itemId = 0;
    _toyId = 0;
    _gatherTime = 0;
    _newToy = false;
}

void MapToy::deserialize(const Json::Value& in) {
    ObjectItem::deserialize(in);
    _gatherTime = SafeJson::getInt64(in, "gather_time");
    _toyId = SafeJson::getInt(in, "toy_id");
    if (const TbToy* toy = DataMgr::instance()->getTbToy(_toyId)) _itemId = toy->getLinkItemId();
    // Must follow the base call and the toy id: it tests the id and may replace the status.
    if (_toyId != 0 && !isKnownStatus(SafeJson::getString(in, "status"))) m_status = REGISTERED;
}
