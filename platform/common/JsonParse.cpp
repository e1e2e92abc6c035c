#include "platform/common/JsonParse.h"

#include <cstring>
#include <memory>

#include <json/reader.h>

namespace platform {
namespace {

// The position after the quote that closes a string whose body starts at from; end when none does. A
// quote closes it unless an odd run of backslashes stands before it.
const char* afterString(const char* from, const char* end) {
    for (const char* at = from; at < end;) {
        const char* quote = static_cast<const char*>(std::memchr(at, '"', static_cast<std::size_t>(end - at)));
        if (!quote) return end;
        const char* slashes = quote;
        while (slashes > from && slashes[-1] == '\\') --slashes;
        at = quote + 1;
        if ((quote - slashes) % 2 == 0) return at;
    }
    return end;
}

// The scan runs over every byte of megabytes documents: string bodies are skipped whole.
bool nestingWithinLimit(const std::string& text) {
    int depth = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const char c = *at++;
        if (c == '"') {
            at = afterString(at, end);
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
        builder.settings_["stackLimit"] = kMaxJsonNesting * 2 + 8;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    std::string reason;
    if (reader->parse(text.data(), text.data() + text.size(), &out, &reason)) return true;
    out = Json::Value();
    if (errors) *errors = reason;
    return false;
}

}  // namespace platform
