#pragma once
// The player's representative toy. For now the two fields the frame reads.
#include <cstdint>

class RepresentToyData {
public:
    void clear() { *this = RepresentToyData(); }

    int32_t toy_id = 0;
    int32_t toy_level = 0;
};
