#pragma once
// The player's representative toy: the toy shown for the player in the social screens.
#include <cstdint>

#include <json/value.h>

class RepresentToyData {
public:
    void clear() { *this = RepresentToyData(); }
    // From the home answer's "tb_toy_represent"; missing keys read as 0.
    void deserialize(const Json::Value& record);

    int64_t client_action_id = 0;  // the toy instance, as the server names it
    int32_t toy_id = 0;
    int32_t toy_level = 0;
};
