/*
 * Fills the representative toy's record from server JSON or from a live toy. Both ways clear it
 * first, so no field survives from the toy held before.
 */
#include "Social/RepresentToyData.h"

#include "Frame/SafeJson.h"
#include "Toy/Toy.h"

void RepresentToyData::deserialize(const Json::Value& record) {
    clear();
    // The two grade keys are in camel case, unlike the others; JSON keys must match exactly.
    toy_grade_type = SafeJson::getString(record, "toyGradeType");
    toy_grade_code = SafeJson::getInt(record, "toyGradeCode");
    user_id = SafeJson::getInt64(record, "user_id");
    client_action_id = SafeJson::getInt64(record, "client_action_id");
    toy_id = SafeJson::getInt(record, "toy_id");
    status = SafeJson::getString(record, "status");
    toy_level = SafeJson::getInt(record, "toy_level");
    toy_exp = SafeJson::getInt(record, "toy_exp");
    is_represent = SafeJson::getBool(record, "is_represent");
    autogen_start_time = SafeJson::getInt64(record, "autogen_start_time");
    autogen_end_time = SafeJson::getInt64(record, "autogen_end_time");
    reg_time = SafeJson::getInt64(record, "reg_time");
    map_object_reg_time = SafeJson::getInt64(record, "map_object_reg_time");
    map_object_slot_id = SafeJson::getInt64(record, "map_object_slot_id");
}

void RepresentToyData::setData(const Toy* toy, bool chosen) {
    clear();
    // Comes after the clear, so a null toy empties the record and leaves is_represent false even
    // when chosen is true.
    if (!toy) return;
    // Grade, owner, status, the autogen times and the map object fields are not taken from the toy
    // and stay empty or 0.
    client_action_id = toy->getClientActionId();
    toy_id = toy->getId();
    toy_level = toy->getLevel();
    toy_exp = toy->getExp();
    reg_time = toy->getRegTime();
    is_represent = chosen;
}
