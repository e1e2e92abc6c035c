#include "Toy/Toy.h"

#include "Frame/SafeJson.h"

void Toy::setAddData(const Json::Value& record) {
    _locked = SafeJson::getBool(record, "is_locked");
    _mapObjectType = SafeJson::getString(record, "map_object_type");
    _inToyLab = SafeJson::getString(record, "status") == "COMPOSITE";
}
