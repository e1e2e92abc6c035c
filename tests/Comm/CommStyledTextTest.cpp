/*
 * Checks that CommStyledText writes JSON text byte for byte as the JSON library's toStyledString
 * does, whether it is given a whole value or driven piece by piece. The library's output is the
 * reference throughout, so expected layouts are computed and not typed in. A shared set of awkward
 * values feeds both the plain comparison and the check that ordinary data is not reported as
 * holding a credential. Masked output is compared with the styled text of a value masked by hand,
 * and CommLogMask must agree with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <json/json.h>

#include "Comm/CommLogMask.h"
#include "Comm/CommStyledText.h"
#include "Frame/SafeJson.h"

namespace {

// A parse failure is recorded together with its text, but the function still returns, since a
// fatal assertion cannot be used in a function that returns a value.
Json::Value parsed(const char* text) {
    Json::Value value;
    EXPECT_TRUE(SafeJson::parse(text, value)) << text;
    return value;
}

// Shapes where a writer can easily differ from the library: empty and nested containers, an empty
// key, escapes, numbers at the edge of their type and scalars without a container. None uses a
// hidden member name; the last test relies on that.
std::vector<Json::Value> valuesOfEveryShape() {
    std::vector<Json::Value> values;
    for (const char* text : {
             "{}", "[]", "[[], {}, [[1]], {\"a\": []}]",
             R"({"name": "tb_object_open", "data": {"object_list": [{"client_action_id": 5, "x": -3}]}})",
             R"({"b": 1, "a": {"c": {}, "d": [1, "x", null, false]}, "": "empty key", "A": 2})",
             R"({"quote\"back\\slash/": "tab\there\nline\r\f\b", "ctl": "\u0001\u001f\u007f"})",
             R"({"utf8": "Mira \u2606 caf\u00e9 \ud83d\ude00", "key \u00e9": 1})",
             R"({"reals": [0.1, 1e300, -2.5e-7, 3.0, 9007199254740993.0, 1.7976931348623157e308, -0.0]})",
             R"({"big": [18446744073709551615, -9223372036854775808, 9223372036854775807]})",
             "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26]",
         }) {
        values.push_back(parsed(text));
    }
    for (const Json::Value& scalar : {Json::Value(), Json::Value(0), Json::Value(-7), Json::Value(true), Json::Value("")})
        values.push_back(scalar);
    Json::Value sparse(Json::arrayValue);
    sparse[3] = 2;  // indices 0 to 2 are never stored
    values.push_back(sparse);
    // Built from a begin and end pointer, because a plain C string would stop at the NUL and lose
    // the b.
    const char withNul[] = {'a', '\0', 'b'};
    values.emplace_back(withNul, withNul + sizeof withNul);
    values.emplace_back(std::string("\xff\xfe broken \xc3", 12));  // not UTF-8
    // JSON has no literal for infinity or NaN, so the text must match whatever the library puts in
    // their place.
    values.emplace_back(std::numeric_limits<double>::infinity());
    values.emplace_back(std::numeric_limits<double>::quiet_NaN());
    values.emplace_back(static_cast<Json::UInt64>(std::numeric_limits<uint64_t>::max()));
    return values;
}

TEST(CommStyledText, WritesWhatTheLibraryStylesToTheByte) {
    for (const Json::Value& value : valuesOfEveryShape()) {
        const std::string expected = value.toStyledString();
        SCOPED_TRACE(expected);
        EXPECT_EQ(CommStyledText::of(value, false), expected);
    }
}

TEST(CommStyledText, PiecesWrittenByHandReadAsTheWholeValueWithTheSkippedMemberLeftOut) {
    const std::vector<Json::Value> actions = {
        parsed(R"({"name": "a", "attachment": {"id": 1}, "data": {"list": [1]}})"),
        parsed(R"({"attachment": [2]})"),  // nothing left but braces
        parsed(R"({"name": "c", "zz": "last", "attachment": 3})"),
        parsed(R"({"name": "d", "data": {"attachment": "nested ones stay"}})"),
    };
    CommStyledText text;
    text.openObject();
    text.key("actions");
    text.openArray();
    Json::Value expected(Json::objectValue);
    // The skip covers only the direct members of the value passed in, as removeMember does on the
    // copy: the fourth action keeps the attachment inside its data. Each array item needs
    // element() before its value.
    for (const Json::Value& action : actions) {
        text.element();
        text.value(action, "attachment");
        Json::Value copy = action;
        copy.removeMember("attachment");
        expected["actions"].append(copy);
    }
    text.closeArray();
    // The library writes members in sorted order, so hand-written keys must come in that order
    // too: actions, then version.
    text.key("version");
    text.value(Json::Value(7));
    text.closeObject();
    text.finish();
    expected["version"] = 7;
    EXPECT_EQ(text.text(), expected.toStyledString());
}

// The hidden members' values replaced by the mask, as the log shows them.
TEST(CommStyledText, MaskedTextIsTheStyledTextOfTheMaskedValueAndTheCredentialIsNoted) {
    struct Case {
        const char* value;
        const char* masked;
    };
    // A hidden member is masked when it holds a number, a boolean or a non-empty string, and the
    // mask is a string even for 5 or true. Empty strings, nulls and objects stay as they are. An
    // img_url is hidden when it is a link but kept when it is just "3".
    const Case cases[] = {
        {R"({"data": {"user_key": "k-1", "list": [{"token": 5, "adid": true, "keep": "x"}]}, "name": "n"})",
         R"({"data": {"user_key": "***", "list": [{"token": "***", "adid": "***", "keep": "x"}]}, "name": "n"})"},
        {R"([{"img_url": "https://cdn.example/a.png"}, {"img_url": "3"}, {"ticket": ""}, {"ticket": null}])",
         R"([{"img_url": "***"}, {"img_url": "3"}, {"ticket": ""}, {"ticket": null}])"},
        {R"({"user_token": {"inner": "kept"}, "session_id": "s"})", R"({"user_token": {"inner": "kept"}, "session_id": "***"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Json::Value value = parsed(c.value);
        CommStyledText plain;
        plain.value(value);
        plain.finish();
        // The credential is noted although this text is written unmasked, so a caller can learn of
        // it from the plain pass.
        EXPECT_TRUE(plain.heldCredential());
        EXPECT_EQ(plain.text(), value.toStyledString());
        EXPECT_EQ(CommStyledText::of(value, true), parsed(c.masked).toStyledString());
        EXPECT_EQ(CommLogMask::styled(value), parsed(c.masked).toStyledString());
    }
    for (const Json::Value& value : valuesOfEveryShape()) {
        CommStyledText plain;
        plain.value(value);
        EXPECT_FALSE(plain.heldCredential()) << value.toStyledString();
    }
}

}  // namespace
