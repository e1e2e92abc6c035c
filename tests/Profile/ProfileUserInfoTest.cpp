// A profile as "user_profile_get" describes it: every key, the relation, the guide town, the visitor
// counts of the inner object and the nested level and toy records; malformed values read as defaults.
#include <gtest/gtest.h>

#include "Profile/ProfileUserInfo.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

// Each test parses a JSON text, hands it to deserialize on a new ProfileUserInfo and reads the
// public fields back, so no case can inherit a value from the one before. Here the numbers all
// differ and none is zero, so a key that lands in the wrong field, or in none, fails an
// expectation. The tests after it keep to one rule each and list the inputs on both sides of it.
TEST(ProfileUserInfo, ReadsEveryKeyAndTheNestedRecords) {
    ProfileUserInfo info;
    info.deserialize(json(R"({"nickname": "Mira", "img_url": "http://127.0.0.1/cdn/mira.png",
        "nickname_change_currency_type_id": 3, "nickname_change_currency_value": 50,
        "toy_collection_count": 21, "toy_collection_point": 340, "toy_collection_point_rank": 9,
        "user_profile": {"visitor_count_cur": 4, "visitor_count_total": 3000000000},
        "friend_status": "APPLY", "is_bookmark": true,
        "status": {"user_id": 2001, "exp": 15, "total_exp": 915, "level": 12, "level_percent": 60,
                   "insert_dt": "2026-12-01 10:00:00"},
        "represent_toy": {"client_action_id": 5000000001, "toy_id": 11, "toy_level": 7, "is_represent": true}})"));
    EXPECT_EQ(info.nickname, "Mira");
    EXPECT_EQ(info.imageUrl, "http://127.0.0.1/cdn/mira.png");
    EXPECT_EQ(info.nicknameChangeCurrency, 3);
    EXPECT_EQ(info.nicknameChangePrice, 50);
    EXPECT_EQ(info.collectionCount, 21);
    EXPECT_EQ(info.collectionPoint, 340);
    EXPECT_EQ(info.collectionPointRank, 9);
    EXPECT_EQ(info.visitorsToday, 4);
    EXPECT_EQ(info.visitorsTotal, 3000000000);  // past the 32-bit range, held whole
    // The relation is held twice: the text as it was sent, and the enum value matched from it.
    EXPECT_EQ(info.friendStatusText, "APPLY");
    EXPECT_EQ(info.friendStatus, FriendInfo::APPLY);
    EXPECT_TRUE(info.bookmarked);
    EXPECT_EQ(info.status.userId, 2001);
    EXPECT_EQ(info.status.exp, 15);
    EXPECT_EQ(info.status.totalExp, 915);
    EXPECT_EQ(info.status.level, 12);
    EXPECT_EQ(info.status.levelPercent, 60);
    EXPECT_EQ(info.status.insertDate, "2026-12-01 10:00:00");
    EXPECT_FALSE(info.status.isGuideTown());
    // 5000000001 is past the unsigned 32-bit range; a 32-bit field would wrap it to 705032705.
    EXPECT_EQ(info.representToy.client_action_id, 5000000001);
    EXPECT_EQ(info.representToy.toy_id, 11);
    EXPECT_EQ(info.representToy.toy_level, 7);
    EXPECT_TRUE(info.representToy.is_represent);
}

TEST(ProfileUserInfo, RelationIsNoneUnlessTheTextMatchesExactly) {
    // In turn: wrong letter case, an empty text, no key, a number in place of a text, and the
    // right word under another key.
    for (const char* text : {R"({"friend_status": "friend"})", R"({"friend_status": ""})", "{}",
                             R"({"friend_status": 1})", R"({"status": "FRIEND"})"}) {
        SCOPED_TRACE(text);
        ProfileUserInfo info;
        info.deserialize(json(text));
        EXPECT_EQ(info.friendStatus, FriendInfo::NONE);
    }
}

TEST(ProfileUserInfo, GuideTownIsStatusUserHundredOnly) {
    // The id counts as a number or as the text "100". A user_id at the top level is not the
    // status's, and a status that is itself the number 100 has no user_id to read.
    const struct {
        const char* text;
        bool guide;
    } cases[] = {{R"({"status": {"user_id": 100}})", true},
                 {R"({"status": {"user_id": "100"}})", true},
                 {R"({"status": {"user_id": 0}})", false},
                 {R"({"status": {"user_id": 2001}})", false},
                 {R"({"user_id": 100})", false},
                 {R"({"status": 100})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ProfileUserInfo info;
        info.deserialize(json(c.text));
        EXPECT_EQ(info.status.isGuideTown(), c.guide);
    }
}

TEST(ProfileUserInfo, MalformedProfileReadsAsDefaults) {
    // The first three are roots without a single profile key, the fourth gives known keys the
    // wrong type, and the last has a proper inner object with unusable counts.
    for (const char* text : {"{}", "null", "[3]",
                             R"({"user_profile": 5, "status": "x", "represent_toy": [1], "nickname": 4,
                                 "toy_collection_count": "many", "is_bookmark": "no"})",
                             R"({"user_profile": {"visitor_count_cur": "x", "visitor_count_total": {}}})"}) {
        SCOPED_TRACE(text);
        // The object is new for each text, so the checks show that nothing malformed gets in; they
        // don't show that deserialize clears earlier values.
        ProfileUserInfo info;
        info.deserialize(json(text));
        EXPECT_EQ(info.nickname, "");
        EXPECT_EQ(info.collectionCount, 0);
        EXPECT_EQ(info.visitorsToday, 0);
        EXPECT_EQ(info.visitorsTotal, 0);
        EXPECT_FALSE(info.bookmarked);
        EXPECT_EQ(info.status.userId, 0);
        EXPECT_EQ(info.status.level, 0);
        EXPECT_EQ(info.representToy.toy_id, 0);
        EXPECT_FALSE(info.representToy.is_represent);
    }
}

}  // namespace
