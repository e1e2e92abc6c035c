#include "Data/DataMgr.h"

#include <memory>

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {
std::unique_ptr<DataMgr>& holder() {
    static std::unique_ptr<DataMgr> instance;
    return instance;
}
}  // namespace

DataMgr* DataMgr::instance() {
    if (!holder()) holder().reset(new DataMgr());
    return holder().get();
}

void DataMgr::destroyInstance() { holder().reset(); }

void DataMgr::clear() { _levels.clear(); }

void DataMgr::setLevels(const Json::Value& table) {
    _levels.clear();
    if (!table.isArray()) return;
    for (const Json::Value& row : table) _levels.push_back(SafeJson::getInt(row, "total_exp"));
}

int64_t DataMgr::getNeedExp(int level) const {
    if (_levels.empty() || level < 1) return 0;
    if (static_cast<std::size_t>(level) <= _levels.size()) return _levels[level - 1];
    GAME_FAILED_CHECK("No Data Next Level Exp");
    return -1;
}
