/*
 * Writes a JSON value as indented text by walking it recursively and appending to one string.
 * Containers, keys and elements go through the same few helpers, which share two pieces of state:
 * a stack with one flag per open container, giving depth and commas, and a flag telling whether
 * the current line already has its indent. A key or element has to be written inside an open
 * container and be followed by its value. Strings that need escaping and fractions are left to the
 * JSON library.
 */
#include "Comm/CommStyledText.h"

#include <charconv>
#include <memory>
#include <sstream>

#include <json/writer.h>

#include "Comm/CommLogMask.h"

namespace {

// The quoted mask as CommLogMask writes a hidden member.
constexpr std::string_view kQuotedMask = "\"***\"";
constexpr std::string_view kColon = " : ";
// A line break and the indents of the usual depths, appended in one piece.
constexpr std::string_view kLineAndTabs = "\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";

template <typename Number>
void appendNumber(std::string& text, Number number) {
    // A 64-bit number takes at most 20 characters, sign included, so 24 always suffice and the
    // error code needs no check. to_chars writes no terminator; written.ptr marks the end.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, written.ptr);
}

// Text that goes out between quotes as it is: printable ASCII without a quote or a backslash.
bool isPlain(const char* begin, const char* end) {
    for (const char* at = begin; at < end; ++at) {
        const auto c = static_cast<unsigned char>(*at);
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

// finish adds the closing line break and must come before take, which moves the buffer out. The
// number 42 gives "42" and a line break.
std::string CommStyledText::of(const Json::Value& value, bool masked) {
    CommStyledText text(masked);
    text.value(value);
    text.finish();
    return text.take();
}

void CommStyledText::openObject() { open('{'); }

void CommStyledText::closeObject() { close('}'); }

void CommStyledText::openArray() { open('['); }

void CommStyledText::closeArray() { close(']'); }

void CommStyledText::key(std::string_view name) {
    separate();
    if (!_indented) writeIndent();
    writeQuoted(name.data(), name.data() + name.size());
    _indented = false;
    _text += kColon;
}

// Marks the line as indented, so a container that follows puts its bracket here instead of on
// another new line: [[1]] has the inner bracket right after one tab.
void CommStyledText::element() {
    separate();
    if (!_indented) writeIndent();
    _indented = true;
}

void CommStyledText::value(const Json::Value& value, std::string_view skippedKey) {
    const Json::ValueType type = value.type();
    if (type == Json::objectValue) writeObject(value, skippedKey);
    else if (type == Json::arrayValue) writeArray(value);
    else writeScalar(value, type);
    // Whatever follows, be it a key, an element or a closing bracket, must start its own line.
    _indented = false;
}

void CommStyledText::open(char bracket) {
    // The bracket is written before the level is pushed, so it stands at the depth of the
    // container's parent; close pops first for the same reason.
    writeWithIndent(std::string_view(&bracket, 1));
    _firstOfLevel.push_back(true);
}

void CommStyledText::close(char bracket) {
    _firstOfLevel.pop_back();
    writeWithIndent(std::string_view(&bracket, 1));
}

// The library ends every member but the last with a comma; here each but the first starts with one.
void CommStyledText::separate() {
    if (!_firstOfLevel.back()) _text += ',';
    _firstOfLevel.back() = false;
}

// One tab per open container: at depth 2 the first three characters of the constant are taken, the
// line break and two tabs. Deeper levels than it covers are built by hand.
void CommStyledText::writeIndent() {
    const std::size_t depth = _firstOfLevel.size();
    if (depth < kLineAndTabs.size()) {
        _text.append(kLineAndTabs.data(), depth + 1);
        return;
    }
    _text += '\n';
    _text.append(depth, '\t');
}

void CommStyledText::writeWithIndent(std::string_view piece) {
    if (!_indented) writeIndent();
    _text += piece;
    // After a key this flag is false, so {"b":[2]} has its square bracket on a new line below "b"
    // and not behind the colon.
    _indented = false;
}

void CommStyledText::writeObject(const Json::Value& object, std::string_view skippedKey) {
    // An object whose sole member is skipped counts as empty; opened, it would show brackets with
    // nothing between them.
    const bool onlySkipped = object.size() == 1 && !skippedKey.empty() &&
                             object.find(skippedKey.data(), skippedKey.data() + skippedKey.size()) != nullptr;
    if (object.empty() || onlySkipped) {
        _text += "{}";
        return;
    }
    openObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        const char* end = nullptr;
        const char* begin = member.memberName(&end);
        const std::string_view name(begin, static_cast<std::size_t>(end - begin));
        // Skipped before key is called, so the member leaves no comma behind. Nested objects are
        // written without a skipped key and keep a member of that name.
        if (!skippedKey.empty() && name == skippedKey) continue;
        key(name);
        if (CommLogMask::hides(name, *member)) {
            // Noted even when the text is not masked, so that a caller can tell that the text
            // holds such a member. When masked, the value is not walked at all.
            _heldCredential = true;
            if (_masked) {
                _text += kQuotedMask;
                continue;
            }
        }
        value(*member);
    }
    closeObject();
}

void CommStyledText::writeArray(const Json::Value& array) {
    const Json::ArrayIndex size = array.size();
    if (size == 0) {
        _text += "[]";
        return;
    }
    openArray();
    // By index: a gap in a sparse array is written as null, as the library does.
    for (Json::ArrayIndex i = 0; i < size; ++i) {
        element();
        value(array[i]);
    }
    closeArray();
}

void CommStyledText::writeScalar(const Json::Value& scalar, Json::ValueType type) {
    switch (type) {
    case Json::nullValue:
        _text += "null";
        break;
    case Json::intValue:
        appendNumber(_text, scalar.asLargestInt());
        break;
    case Json::uintValue:
        appendNumber(_text, scalar.asLargestUInt());
        break;
    case Json::booleanValue:
        _text += scalar.asBool() ? "true" : "false";
        break;
    case Json::stringValue: {
        const char* begin = nullptr;
        const char* end = nullptr;
        scalar.getString(&begin, &end);
        writeQuoted(begin, end);
        break;
    }
    default:
        writeByLibrary(scalar);
        break;
    }
}

void CommStyledText::writeQuoted(const char* begin, const char* end) {
    // Control characters, quotes, backslashes and bytes from 0x7f up go to the library; a"b, for
    // example, needs its quote escaped. Building the value from both ends keeps zero bytes within
    // the string.
    if (!begin || !isPlain(begin, end)) {
        writeByLibrary(begin ? Json::Value(begin, end) : Json::Value(""));
        return;
    }
    _text += '"';
    _text.append(begin, end);
    _text += '"';
}

// Escapes and fractions take the library's own writer, so that they read exactly as it writes them.
void CommStyledText::writeByLibrary(const Json::Value& scalar) {
    struct LibraryWriter {
        std::unique_ptr<Json::StreamWriter> writer{Json::StreamWriterBuilder().newStreamWriter()};
        std::ostringstream stream;
    };
    // One writer and stream per thread, reused between calls without a lock. The stream's text is
    // cleared before each write, or the previous scalar would be appended again.
    thread_local LibraryWriter library;
    library.stream.str(std::string());
    library.writer->write(scalar, &library.stream);
    _text += library.stream.str();
}
