#pragma once
// JSON reading and writing that never throws on untrusted text.
#include <json/json.h>

#include <string>

namespace devserver {

// Strict parse; false (and `out` null) for malformed text, whatever jsoncpp would throw.
bool parseJson(const std::string& text, Json::Value& out);
// Compact text.
std::string writeJson(const Json::Value& value);

// The member `key` of an object, or null for anything else.
const Json::Value& member(const Json::Value& value, const char* key);
// Reads `value` as a boolean the way a server flag is meant: true, or the text "true".
bool readsTrue(const Json::Value& value);

}  // namespace devserver
