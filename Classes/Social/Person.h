#pragma once
// A user as the social records name one: the sender of a received gift, the receiver of a sent one, the
// player's own identity. A value: whoever needs it past the list it came from keeps a copy.
#include <cstdint>
#include <string>

struct Person {
    int64_t userId = 0;
    std::string nickname;
    std::string imageUrl;  // a portrait number, or a picture address
    int32_t level = 0;
};
