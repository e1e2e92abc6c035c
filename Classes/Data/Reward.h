#pragma once
// One thing that is given: a product type name ("CURRENCY", "ITEM", ...), which one, the amount and, for
// gacha results, the draw rank. A plain value, copied member by member.
#include <cstdint>
#include <string>

struct Reward {
    int32_t kind = 0;
    std::string type;
    int64_t id = 0;
    int32_t value = 0;
    bool flag = false;
    std::string rank;
};
