#pragma once
// The map-object table of the static data ("tb_object") and the local map record, until the static-data
// loader keeps them itself. Main thread.
#include <json/value.h>

class TbObject;

namespace DataMgrObjects {

// Replaces the table with one record per row, in row order.
void setTbObject(const Json::Value& rows);
// The record of the id, or null; valid until the table is set again or reset.
TbObject* getTbObject(int objectId);
// The local data record ("import_from_local.json" of the packaged content); null when there is none.
const Json::Value& getLocalData();
void setLocalData(const Json::Value& record);
void reset();

}  // namespace DataMgrObjects
