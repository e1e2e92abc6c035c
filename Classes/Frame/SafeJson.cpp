/*
 * Turns JSON values into plain C++ ones, giving the caller's fallback for a value that is absent,
 * of the wrong kind or out of range. The keyed getters look the member up with member() and then
 * use the matching converter, or checks of their own for the two stricter 64-bit readings.
 * getInt() and getInt64() end in readInt64(), which takes numbers and decimal texts alike.
 */
#include "Frame/SafeJson.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

bool SafeJson::parse(const std::string& text, Json::Value& out) { return platform::parseJson(text, out); }

// The result points into object or to one shared null value, so it must not outlive object.
const Json::Value& SafeJson::member(const Json::Value& object, const char* key) {
    static const Json::Value none;
    if (!key || !object.isObject()) return none;
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : none;
}

bool SafeJson::has(const Json::Value& object, const char* key) { return !member(object, key).isNull(); }

bool SafeJson::parseDecimal(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    // strtoll() signals overflow through errno but never clears it, so an older error would reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // For "12a" end stops at the a, and for "-" it stays at the start; both fail with out
    // untouched.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    out = value;
    return true;
}

bool SafeJson::readInt64(const Json::Value& value, int64_t& out) {
    if (value.isInt64()) {
        out = value.asInt64();
        return true;
    }
    return value.isString() && parseDecimal(value.asString(), out);
}

int64_t SafeJson::toInt64(const Json::Value& value, int64_t fallback) {
    int64_t read = 0;
    return readInt64(value, read) ? read : fallback;
}

int SafeJson::toInt(const Json::Value& value, int fallback) {
    // The inner fallback lies one above INT_MAX, so an unreadable value fails the range check just
    // as "2147483648" does, and both give the caller's fallback.
    const int64_t wide = toInt64(value, static_cast<int64_t>(INT_MAX) + 1);
    if (wide < INT_MIN || wide > INT_MAX) return fallback;
    return static_cast<int>(wide);
}

bool SafeJson::toBool(const Json::Value& value, bool fallback) {
    // Texts are not converted here, unlike in the integer readings: "1" gives the fallback.
    if (value.isBool()) return value.asBool();
    if (value.isInt64()) return value.asInt64() != 0;
    return fallback;
}

double SafeJson::toDouble(const Json::Value& value, double fallback) {
    return value.isNumeric() ? value.asDouble() : fallback;
}

std::string SafeJson::toString(const Json::Value& value, const std::string& fallback) {
    return value.isString() ? value.asString() : fallback;
}

int64_t SafeJson::getInt64(const Json::Value& object, const char* key, int64_t fallback) {
    return toInt64(member(object, key), fallback);
}

int64_t SafeJson::getNumberInt64(const Json::Value& object, const char* key, int64_t fallback) {
    const Json::Value& value = member(object, key);
    return value.isInt64() ? value.asInt64() : fallback;
}

uint64_t SafeJson::getUInt64(const Json::Value& object, const char* key, uint64_t fallback) {
    const Json::Value& value = member(object, key);
    if (value.isUInt64()) return value.asUInt64();
    if (!value.isString()) return fallback;
    const std::string text = value.asString();
    // strtoull() would take "-1" and wrap it to 2^64 - 1, so the text has to start with a digit.
    // That also guarantees something to convert, so end needs no comparison with the start.
    if (text.empty() || text[0] < '0' || text[0] > '9') return fallback;
    errno = 0;
    char* end = nullptr;
    const unsigned long long read = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return fallback;
    return read;
}

int SafeJson::getInt(const Json::Value& object, const char* key, int fallback) {
    return toInt(member(object, key), fallback);
}

bool SafeJson::getBool(const Json::Value& object, const char* key, bool fallback) {
    return toBool(member(object, key), fallback);
}

double SafeJson::getDouble(const Json::Value& object, const char* key, double fallback) {
    return toDouble(member(object, key), fallback);
}

std::string SafeJson::getString(const Json::Value& object, const char* key, const std::string& fallback) {
    return toString(member(object, key), fallback);
}
