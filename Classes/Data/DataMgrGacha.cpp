// The gacha machines of the base data.
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Frame/SafeJson.h"

void DataMgr::setGachaList(const Json::Value& table) {
    _gachaInfos.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) {
        GachaInfo info;
        info.name = SafeJson::getString(row, "name");
        info.typeName = SafeJson::getString(row, "gacha_type");
        info.type = GachaInfo::getGachaTypeFromStr(info.typeName);
        info.gachaId = SafeJson::getInt(row, "gacha_id");
        _gachaInfos.push_back(std::make_unique<GachaInfo>(info));
    }
}

const GachaInfo* DataMgr::getGachaInfoById(int gachaId) const {
    for (const auto& info : _gachaInfos) {
        if (info->gachaId == gachaId) return info.get();
    }
    return nullptr;
}
