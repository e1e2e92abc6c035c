/*
 * Keeps the map-object records and one local JSON record in file-level variables shared by all
 * callers. Setting or resetting the table destroys the old records, and with them whatever earlier
 * lookups returned.
 */
#include "Data/DataMgrObjects.h"

#include <memory>
#include <vector>

#include "Data/TbObject.h"

namespace {

std::vector<std::unique_ptr<TbObject>> g_objects;
Json::Value g_localData;

}  // namespace

void DataMgrObjects::setTbObject(const Json::Value& rows) {
    g_objects.clear();
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        auto record = std::make_unique<TbObject>();
        record->deserialize(row);
        g_objects.push_back(std::move(record));
    }
}

TbObject* DataMgrObjects::getTbObject(int objectId) {
    // Goes through the rows in order, so the first row with a repeated id wins.
    for (const auto& record : g_objects) {
        if (record->getId() == objectId) return record.get();
    }
    return nullptr;
}

const Json::Value& DataMgrObjects::getLocalData() { return g_localData; }

void DataMgrObjects::setLocalData(const Json::Value& record) { g_localData = record; }

void DataMgrObjects::reset() {
    g_objects.clear();
    g_localData = Json::Value();
}
