#pragma once
// The styled, indented text of JSON values, exactly as Json::Value::toStyledString writes it, built piece by
// piece into one buffer without the library's per-object name lists and stream. While writing it notes the
// members CommLogMask hides; a masked text writes them as the mask. Values here carry no comments: every
// parse in the game is strict, and no code sets one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

class CommStyledText {
public:
    explicit CommStyledText(bool masked = false) : _masked(masked) {}

    // toStyledString of the value, masked or not.
    static std::string of(const Json::Value& value, bool masked);

    // Containers written member by member; opened only for one that gets at least one member.
    void openObject();
    void closeObject();
    void key(std::string_view name);
    void openArray();
    void closeArray();
    void element();
    // The value after a key, as an element or as the root; skippedKey names a member of its own left out.
    void value(const Json::Value& value, std::string_view skippedKey = {});
    // The line end toStyledString closes its text with.
    void finish() { _text += '\n'; }

    void reserve(std::size_t bytes) { _text.reserve(bytes); }
    const std::string& text() const { return _text; }
    std::string take() { return std::move(_text); }
    // A member CommLogMask hides was written (as the mask when masked).
    bool heldCredential() const { return _heldCredential; }

private:
    void open(char bracket);
    void close(char bracket);
    void separate();
    void writeIndent();
    void writeWithIndent(std::string_view piece);
    void writeObject(const Json::Value& object, std::string_view skippedKey);
    void writeArray(const Json::Value& array);
    void writeScalar(const Json::Value& scalar, Json::ValueType type);
    void writeQuoted(const char* begin, const char* end);
    void writeByLibrary(const Json::Value& scalar);

    std::string _text;
    std::vector<char> _firstOfLevel;  // one per open container: no member written yet
    bool _indented = true;            // the line's indent is written (the root's first line has none)
    bool _masked;
    bool _heldCredential = false;
};
