#pragma once
// A test's JSON text as a value, read as the game reads the server's; a text that does not read (a bare
// "null" among them, which some tests hand on as a malformed answer) gives null. Fixtures that tests reach
// through their class take it as a member alias:
//     static constexpr auto json = &testkit::json;
#include <json/value.h>

#include <string>

#include "platform/common/JsonParse.h"

namespace testkit {

inline Json::Value json(const std::string& text) {
    Json::Value value;
    platform::parseJson(text, value);
    return value;
}

}  // namespace testkit
