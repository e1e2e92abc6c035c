/*
 * Wraps jsoncpp so that callers can probe posted text without catching exceptions or testing types
 * first. parseJson yields either a complete value or null, and member and readsTrue accept a value
 * of any type.
 */
#include "devserver/JsonText.h"

#include <memory>

namespace devserver {

bool parseJson(const std::string& text, Json::Value& out) {
    out = Json::Value();
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &out, &errors)) return true;
    } catch (...) {
        // jsoncpp throws on too deep a nesting; that is malformed text as well
    }
    // A failed parse may have left a partial value behind, so it is wiped.
    out = Json::Value();
    return false;
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// Returns a reference into `value`, or to one shared null, so lookups can be chained through
// absent members. The result must not outlive `value`.
const Json::Value& member(const Json::Value& value, const char* key) {
    static const Json::Value null;
    if (!value.isObject()) return null;
    const Json::Value* found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}

bool readsTrue(const Json::Value& value) {
    return (value.isBool() && value.asBool()) || (value.isString() && value.asString() == "true");
}

}  // namespace devserver
