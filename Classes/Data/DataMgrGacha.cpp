// The gacha machines of the base data.
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Frame/SafeJson.h"

// Replaces the whole list, so pointers handed out by getGachaInfoById end with the next call; a
// table that is not an array leaves the list empty.
void DataMgr::setGachaList(const Json::Value& table) {
    _gachaInfos.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) {
        GachaInfo& info = _gachaInfos.emplace_back();
        info.name = SafeJson::getString(row, "name");
        info.typeName = SafeJson::getString(row, "gacha_type");
        info.type = GachaInfo::getGachaTypeFromStr(info.typeName);
        info.gachaId = SafeJson::getInt(row, "gacha_id");
    }
}

// With a repeated id the earliest row of the table wins.
const GachaInfo* DataMgr::getGachaInfoById(int gachaId) const {
    for (const GachaInfo& info : _gachaInfos) {
        if (info.gachaId == gachaId) return &info;
    }
    return nullptr;
}
