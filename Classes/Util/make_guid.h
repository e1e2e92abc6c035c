#pragma once
// Random unique identifiers.
#include <string>

class make_guid {
public:
    // A new version 4 UUID: 36 characters, lower-case hexadecimal in groups of 8, 4, 4, 4 and 12 joined by "-".
    static std::string getGuid();
};
