/*
 * Parses small JSON documents, runs them through the log masking and searches the resulting text
 * for what must be hidden and what must stay readable. Each document mixes both sorts, so masking
 * too much fails a case just as masking too little does. The last case also compares the printed
 * text with the writer's own flag for a credential met on the way.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include "Comm/CommLogMask.h"
#include "Comm/CommStyledText.h"
#include "Frame/SafeJson.h"

namespace {

// The flag is read after the whole value has been written, since it describes what the writer met
// during that walk.
bool heldCredential(const Json::Value& value) {
    CommStyledText text;
    text.value(value);
    return text.heldCredential();
}

TEST(CommLogMask, CredentialsAreMaskedWhereverTheySitAndTheRestStays) {
    Json::Value value;
    ASSERT_TRUE(SafeJson::parse(R"({"name": "verify_auth", "data": {"pennant_token": "tok-1", "list": [
        {"user_key": "key-1", "adid": "ad-1", "idfa_gaid": "", "ad_type": "GAID"}]},
        "device_ad_id": "dev-1", "user_token": null, "nested": {"token": {"deep": "x"}}})", value));
    const std::string text = CommLogMask::styled(value);
    for (const char* secret : {"tok-1", "key-1", "ad-1", "dev-1"}) EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    // A credential key does not hide an empty string, a null or an object: "token" holds an object
    // here, and its "deep" member stays readable. The patterns use the styled writer's spacing,
    // with a blank on both sides of the colon.
    for (const char* kept : {"verify_auth", "GAID", "\"idfa_gaid\" : \"\"", "\"user_token\" : null", "\"deep\" : \"x\""})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
    EXPECT_EQ(CommLogMask::text(""), "");
    EXPECT_EQ(CommLogMask::text("secret"), CommLogMask::kMask);
}

TEST(CommLogMask, PicturesAreMaskedOnlyAsWebAddresses) {
    Json::Value value;
    ASSERT_TRUE(SafeJson::parse(R"({"result_list": [{"nickname": "Mira", "img_url": "https://cdn.example/mira.png",
        "list": [{"img_url": "http://127.0.0.1/cdn/bob.png"}, {"img_url": "3"}, {"img_url": ""}],
        "gifts": [{"sender_img_url": "https://cdn.example/dana.png", "gift_box_img": "gift_box_01"}]}]})", value));
    const std::string text = CommLogMask::styled(value);
    for (const char* hidden : {"mira.png", "bob.png", "dana.png"}) EXPECT_EQ(text.find(hidden), std::string::npos) << hidden;
    for (const char* kept : {"\"Mira\"", "\"img_url\" : \"3\"", "\"img_url\" : \"\"", "gift_box_01"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept;
}

TEST(CommLogMask, OnlyAValueHoldingACredentialIsMasked) {
    // A number or a boolean under a credential key counts as held, not just a string.
    const char* const holding[] = {R"({"a": [{"b": {"user_key": "k"}}]})", R"([{"token": 5}])", R"({"adid": true})"};
    const char* const clean[] = {R"({"name": "tb_object_open", "data": {"list": [1, 2]}})", R"({"token": ""})",
                                 R"({"user_key": null, "ticket": {"inner": 1}})", "[]"};
    for (const char* text : holding) {
        Json::Value value;
        ASSERT_TRUE(SafeJson::parse(text, value));
        EXPECT_TRUE(heldCredential(value)) << text;
        EXPECT_NE(CommLogMask::styled(value).find(CommLogMask::kMask), std::string::npos) << text;
    }
    for (const char* text : clean) {
        Json::Value value;
        ASSERT_TRUE(SafeJson::parse(text, value));
        EXPECT_FALSE(heldCredential(value)) << text;
        // Without a credential the text must equal jsoncpp's own styled output to the character.
        EXPECT_EQ(CommLogMask::styled(value), value.toStyledString()) << text;
    }
}

}  // namespace
