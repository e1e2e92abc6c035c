#pragma once
// Reading JSON from outside (server answers, downloaded tables, local files) without a conversion that
// could throw: a missing member, a value of another type or a text that is not JSON gives the neutral
// value the caller names.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "platform/common/JsonParse.h"

class SafeJson {
public:
    static constexpr int kMaxDepth = platform::kMaxJsonNesting;

    // Strict JSON. False, with out null, for anything else, including nesting deeper than kMaxDepth.
    static bool parse(const std::string& text, Json::Value& out);

    // The member of an object; a null value when the value is not an object or has no such member.
    static const Json::Value& member(const Json::Value& object, const char* key);
    // Present and not null.
    static bool has(const Json::Value& object, const char* key);

    // Whole numbers may come as numbers or as decimal texts (the server sends some ids as texts).
    static int64_t toInt64(const Json::Value& value, int64_t fallback = 0);
    // The same reading; false, out untouched, when the value is no such number.
    static bool readInt64(const Json::Value& value, int64_t& out);
    // A whole number outside the 32-bit range gives the fallback.
    static int toInt(const Json::Value& value, int fallback = 0);
    // A boolean, or a whole number (non-zero is true).
    static bool toBool(const Json::Value& value, bool fallback = false);
    static double toDouble(const Json::Value& value, double fallback = 0.0);
    // A text; other values give the fallback.
    static std::string toString(const Json::Value& value, const std::string& fallback = "");

    static int64_t getInt64(const Json::Value& object, const char* key, int64_t fallback = 0);
    // A JSON number only, where a text would be a fault (a 64-bit id the server must send as a number).
    static int64_t getNumberInt64(const Json::Value& object, const char* key, int64_t fallback = 0);
    // An unsigned 64-bit id (a number or a decimal text without sign), the whole range up to 2^64 - 1.
    static uint64_t getUInt64(const Json::Value& object, const char* key, uint64_t fallback = 0);
    static int getInt(const Json::Value& object, const char* key, int fallback = 0);
    static bool getBool(const Json::Value& object, const char* key, bool fallback = false);
    static double getDouble(const Json::Value& object, const char* key, double fallback = 0.0);
    static std::string getString(const Json::Value& object, const char* key, const std::string& fallback = "");

    // A whole decimal number filling the whole text (optional sign); false otherwise.
    static bool parseDecimal(const std::string& text, int64_t& out);
};
