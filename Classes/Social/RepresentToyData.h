#pragma once
// The representative toy: the toy that stands for a player in the social screens and carries the gifts
// the player sends. Read from the server (home answer, "tb_toy_represent_get", a profile's
// "represent_toy") or taken from a live toy.
#include <cstdint>
#include <string>

#include <json/value.h>

class Toy;

class RepresentToyData {
public:
    // Empty texts, every number 0, not chosen.
    void clear() { *this = RepresentToyData(); }
    // Clears, then reads every field; missing or mistyped keys read as empty, 0 or false.
    void deserialize(const Json::Value& record);
    // Clears, then takes the toy's instance id, table id, level, experience and registration time; with
    // no toy the record stays cleared whatever chosen says.
    void setData(const Toy* toy, bool chosen);

    std::string toy_grade_type;
    int32_t toy_grade_code = 0;
    int64_t user_id = 0;           // the owner
    int64_t client_action_id = 0;  // the toy instance, as the server names it
    int32_t toy_id = 0;            // table id; 0 is no toy
    std::string status;
    int32_t toy_level = 0;
    int32_t toy_exp = 0;
    bool is_represent = false;  // the player chose it; false while the top-level toy stands in
    int64_t autogen_start_time = 0;
    int64_t autogen_end_time = 0;
    int64_t reg_time = 0;
    int64_t map_object_reg_time = 0;
    int64_t map_object_slot_id = 0;
};
