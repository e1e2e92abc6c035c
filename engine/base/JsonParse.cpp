/*
 * Parses JSON text strictly into a value. A linear scan first refuses text nested beyond
 * kMaxJsonNesting, so the recursive reader is not run on it. Whichever step fails, the output ends
 * as a null value and the optional error string gets the reason.
 */
#include "engine/base/JsonParse.h"

#include <memory>

#include <json/reader.h>

namespace engine {
namespace {

bool nestingWithinLimit(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The flag covers one character: in the text "a\"[" the escaped quote does not end the
            // string, so the bracket after it is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonNesting) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

bool parseJson(const std::string& text, Json::Value& out, std::string* errors) {
    out = Json::Value();
    if (!nestingWithinLimit(text)) {
        if (errors) *errors = "nested too deeply";
        return false;
    }
    // Built once per thread: a reader keeps no state from one text to the next.
    thread_local const std::unique_ptr<Json::CharReader> reader = [] {
        Json::CharReaderBuilder builder;
        Json::CharReaderBuilder::strictMode(&builder.settings_);
        // Derived from the scan's limit with room above it, so text that passes the scan stays
        // under the reader's own limit, which jsoncpp reports by throwing instead of returning
        // false.
        builder.settings_["stackLimit"] = kMaxJsonNesting * 2 + 8;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    std::string reason;
    if (reader->parse(text.data(), text.data() + text.size(), &out, &reason)) return true;
    // A failed parse can leave part of the document in the output, so it is emptied again.
    out = Json::Value();
    if (errors) *errors = reason;
    return false;
}

}  // namespace engine
