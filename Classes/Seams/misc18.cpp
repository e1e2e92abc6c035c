// Least bodies of registry and toy members the toy admin data calls before the toy's own helper lands.
#include <json/value.h>

#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"

void Toy::setLock(bool locked) {
    Json::Value record(Json::objectValue);
    record["is_locked"] = locked;
    record["map_object_type"] = getMapObjectType();
    record["status"] = isInToyLab() ? "COMPOSITE" : "";
    setAddData(record);
}

Toy* ToyMgr::getToyFromClientActionId(long clientActionId) const { return getToy(clientActionId); }
