/*
 * Pins down the strict parser and the typed readers that the game uses on JSON. Parsing either
 * succeeds as a whole or leaves a null value, and nesting is limited by kMaxDepth. The readers
 * take an object, a key and a fallback, and give the fallback when the value is missing, of an
 * unfit kind or out of range, so callers need no checks of their own.
 */
#include "Frame/SafeJson.h"

#include <gtest/gtest.h>

#include <string>
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

TEST(SafeJson, RefusesWhatIsNotStrictJson) {
    // "12" is refused although it is a value, because the root must be an object or array. The
    // output starts as 5, so finding null shows that a failed parse clears it.
    for (const std::string& text : {std::string("{\"a\": 1,}"), std::string("{'a': 1}"), std::string("12"),
                                    std::string(""), std::string("{} extra"), std::string(5000, '[')}) {
        Json::Value out(5);
        EXPECT_FALSE(SafeJson::parse(text, out)) << text.substr(0, 20);
        EXPECT_TRUE(out.isNull());
    }
}

TEST(SafeJson, NestingIsBoundedButBracketsInTextsDoNotCount) {
    const int depth = SafeJson::kMaxDepth;
    Json::Value out;
    EXPECT_TRUE(SafeJson::parse(std::string(depth, '[') + std::string(depth, ']'), out));
    EXPECT_FALSE(SafeJson::parse(std::string(depth + 1, '[') + std::string(depth + 1, ']'), out));
    // The thousand brackets lie inside a string that also ends with an escaped quote. A depth
    // count that took this quote for the end of the string would lose track of where the text
    // stops.
    EXPECT_TRUE(SafeJson::parse("{\"text\": \"" + std::string(1000, '[') + "\\\"\"}", out));
}

TEST(SafeJson, ReadsEachKindOrItsFallback) {
    const Json::Value object = json(R"({"int": 7, "text": "12", "bad": "12a", "big": 5000000000, "real": 2.5,
                                          "flag": true, "zero": 0, "name": "Maple", "list": [1], "null": null})");
    EXPECT_EQ(SafeJson::getInt(object, "int"), 7);
    EXPECT_EQ(SafeJson::getInt(object, "text"), 12);
    // A numeric text must be a number to its end: "12" reads as 12, but "12a" gives the fallback
    // and not 12.
    EXPECT_EQ(SafeJson::getInt(object, "bad", -1), -1);
    // 5000000000 is above the int maximum of 2147483647, so it falls back instead of wrapping;
    // getInt64 holds it.
    EXPECT_EQ(SafeJson::getInt(object, "big", -1), -1);
    EXPECT_EQ(SafeJson::getInt64(object, "big"), 5000000000LL);
    EXPECT_EQ(SafeJson::getInt(object, "real", -1), -1);
    EXPECT_EQ(SafeJson::getInt(object, "list", -1), -1);
    EXPECT_EQ(SafeJson::getInt(object, "missing", -1), -1);
    EXPECT_TRUE(SafeJson::getBool(object, "flag"));
    EXPECT_TRUE(SafeJson::getBool(object, "int"));
    // The fallback is true here, so false proves that the stored 0 was read.
    EXPECT_FALSE(SafeJson::getBool(object, "zero", true));
    EXPECT_TRUE(SafeJson::getBool(object, "name", true));
    EXPECT_DOUBLE_EQ(SafeJson::getDouble(object, "real"), 2.5);
    EXPECT_DOUBLE_EQ(SafeJson::getDouble(object, "name", -1.0), -1.0);
    EXPECT_EQ(SafeJson::getString(object, "name"), "Maple");
    EXPECT_EQ(SafeJson::getString(object, "int", "none"), "none");
    EXPECT_TRUE(SafeJson::has(object, "int"));
    EXPECT_FALSE(SafeJson::has(object, "null"));
    EXPECT_FALSE(SafeJson::has(object, "missing"));
}

TEST(SafeJson, UnsignedIdsReadTheWholeRangeAndNothingSigned) {
    const Json::Value object = json(R"({"above": 9223372036854775809, "top": "18446744073709551615",
        "over": "18446744073709551616", "negative": -1, "signedText": "-1", "plus": "+5", "bad": "7x", "real": 2.5,
        "small": 7})");
    // This is 2^63 + 1, which a signed 64-bit read could not hold. The next value, 2^64 - 1, is
    // the largest possible, and "over" is one more.
    EXPECT_EQ(SafeJson::getUInt64(object, "above"), 9223372036854775809ull);
    EXPECT_EQ(SafeJson::getUInt64(object, "top"), 18446744073709551615ull);
    EXPECT_EQ(SafeJson::getUInt64(object, "small"), 7u);
    for (const char* key : {"over", "negative", "signedText", "plus", "bad", "real", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(SafeJson::getUInt64(object, key, 3), 3u);
    }
}

TEST(SafeJson, MembersOfValuesThatAreNotObjectsAreNull) {
    // Json::Value's own lookup by name requires an object or null; member must answer null for
    // arrays, texts and numbers too.
    for (const Json::Value& value : {json("[1, 2]"), Json::Value("text"), Json::Value(3), Json::Value()}) {
        EXPECT_TRUE(SafeJson::member(value, "a").isNull());
        EXPECT_EQ(SafeJson::getInt(value, "a", 9), 9);
    }
    EXPECT_TRUE(SafeJson::member(json("{}"), nullptr).isNull());
}

}  // namespace
