#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Base64.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        const Bytes raw = bytesOf(plain);
        EXPECT_EQ(engine::base64Encode(raw.data(), raw.size()), encoded);
        Bytes decoded = {0xAA};  // replaced, not appended to
        EXPECT_TRUE(engine::base64Decode(encoded, decoded));
        EXPECT_EQ(decoded, raw);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all;
    for (int value = 255; value >= 0; --value) all.push_back(static_cast<unsigned char>(value));
    const std::string text = engine::base64Encode(all.data(), all.size());
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    Bytes decoded;
    ASSERT_TRUE(engine::base64Decode(text, decoded));
    EXPECT_EQ(decoded, all);
}

TEST(Base64, SkipsLineBreaksAndSpacesAroundGroups) {
    Bytes decoded;
    ASSERT_TRUE(engine::base64Decode("\n   Zm9v\r\n\tYmFy  \n", decoded));
    EXPECT_EQ(decoded, bytesOf("foobar"));
}

TEST(Base64, RefusesMalformedText) {
    const std::vector<std::string> malformed = {
        "Zg",         // missing padding
        "Zg=",        // short padding
        "Z===",       // too much padding
        "====",       // padding only
        "Zm9v!A==",   // outside the alphabet
        "Zm9-",       // the URL-safe alphabet is another encoding
        "Zg==Zg==",   // padding before the end
        "Z=g=",       // padding inside a group
        "Zh==",       // bits set under the padding
        "Zm9=",       // bits set under the padding
    };
    for (const std::string& text : malformed) {
        SCOPED_TRACE(text);
        Bytes decoded = {1, 2};
        EXPECT_FALSE(engine::base64Decode(text, decoded));
        EXPECT_TRUE(decoded.empty());
    }
}

}  // namespace
