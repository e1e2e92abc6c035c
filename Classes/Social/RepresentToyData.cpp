#include "Social/RepresentToyData.h"

#include "Frame/SafeJson.h"

void RepresentToyData::deserialize(const Json::Value& record) {
    client_action_id = SafeJson::getInt64(record, "client_action_id");
    toy_id = SafeJson::getInt(record, "toy_id");
    toy_level = SafeJson::getInt(record, "toy_level");
}
