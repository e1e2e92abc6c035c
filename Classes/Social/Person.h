#pragma once
// A user as the social records name one: the sender of a received gift, the receiver of a sent one.
// A value: whoever needs it past the list it came from keeps a copy.
#include <cstdint>
#include <string>

struct Person {
    int64_t userId = 0;
    std::string imageUrl;  // a portrait number, or a picture address
};
