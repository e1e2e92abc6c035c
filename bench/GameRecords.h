#pragma once
// The game's records as the development server hands them over the running town: the base document's
// tables of objects, items, toys and constants from the content's "server/base_info.json".
#include <json/value.h>

#include "Data/DataMgr.h"
#include "Frame/SafeJson.h"
#include "engine/platform/FileUtils.h"

namespace bench {

inline void loadGameRecords() {
    Json::Value baseInfo;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
    DataMgr* data = DataMgr::instance();
    data->setTbObject(baseInfo["tb_object"]);
    data->setTbObjectUpgrade(baseInfo["tb_object_upgrade_list"]);
    data->setTbObjectBalance(baseInfo["tb_object_balance_list"]);
    data->setTbObjectLimitCount(baseInfo["tb_object_count_list"]);
    data->setTbShowcase(baseInfo["tb_object_showcase_allow_list"]);
    data->setTbItem(baseInfo["tb_base_item"]);
    data->setTbToy(baseInfo["toy_list"]);
    data->loadFactor(baseInfo["factor_list"]);
    data->loadJsonFactor(baseInfo["json_factor_list"]);
}

}  // namespace bench
