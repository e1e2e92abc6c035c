// The social records read from server JSON: a friend-list user, sent and received gifts and the
// representative toy, read whole or from a live toy, with malformed values read as defaults; and the
// picture file a gift box's table name gives.
#include <gtest/gtest.h>

#include <string>

#include "Data/TbSocialRecords.h"
#include "Social/FriendInfo.h"
#include "Social/GiftInfo.h"
#include "Social/RepresentToyData.h"
#include "engine/base/Log.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

TEST(FriendInfo, ReadsEveryKeyOfAFriendListUser) {
    FriendInfo info;
    // Each value differs from what an unread field would hold (0, an empty text, false or NONE),
    // so a key that is skipped shows up as a failure.
    info.deserialize(json(R"({"user_key": "k-2001", "user_id": 2001, "img_url": "http://127.0.0.1/mira.png",
        "nickname": "Mira", "level": 12, "last_login_time": 1700000000, "is_bookmark": true, "status": "FRIEND",
        "visited": true})"));
    EXPECT_EQ(info.userKey, "k-2001");
    EXPECT_EQ(info.userId, 2001);
    EXPECT_EQ(info.imageUrl, "http://127.0.0.1/mira.png");
    EXPECT_EQ(info.nickname, "Mira");
    EXPECT_EQ(info.level, 12);
    EXPECT_EQ(info.lastLoginTime, 1700000000);
    EXPECT_TRUE(info.bookmarked);
    EXPECT_EQ(info.statusText, "FRIEND");
    EXPECT_EQ(info.status, FriendInfo::FRIEND);
    EXPECT_TRUE(info.visited);
    EXPECT_FALSE(info.isGuideTown());
}

TEST(FriendInfo, MalformedUserReadsAsDefaultsAndLeavesNothingOfAnEarlierOne) {
    // The first text gives known keys values of the wrong type, and the others are an array, a
    // null and an empty object. All four have to end in the same defaults.
    for (const char* text : {R"({"user_id": "abc", "level": "x", "is_bookmark": "yes", "status": 3, "nickname": 7})",
                             "[1, 2]", "null", "{}"}) {
        SCOPED_TRACE(text);
        FriendInfo info;
        // Fills the record first, so the second reading has to reset it. "visited" shows this
        // best: it is absent from all four texts, yet must go back to false.
        info.deserialize(json(R"({"user_id": 9, "nickname": "old", "status": "WAIT", "visited": true})"));
        info.deserialize(json(text));
        EXPECT_EQ(info.userId, 0);
        EXPECT_EQ(info.level, 0);
        EXPECT_EQ(info.nickname, "");
        EXPECT_FALSE(info.bookmarked);
        EXPECT_FALSE(info.visited);
        EXPECT_EQ(info.statusText, "");
        EXPECT_EQ(info.status, FriendInfo::NONE);
    }
}

TEST(FriendInfo, RelationTextsCompareExactlyAndTheTextIsKeptAsSent) {
    // Another letter case, an extra letter, a leading blank, an empty text and an unknown word all
    // read as NONE. The text itself is kept unchanged, so "BLOCKED" can still be read from
    // statusText.
    const struct {
        const char* text;
        FriendInfo::FriendStatus status;
    } cases[] = {{"FRIEND", FriendInfo::FRIEND}, {"APPLY", FriendInfo::APPLY}, {"WAIT", FriendInfo::WAIT},
                 {"friend", FriendInfo::NONE},   {"FRIENDS", FriendInfo::NONE}, {" WAIT", FriendInfo::NONE},
                 {"", FriendInfo::NONE},         {"BLOCKED", FriendInfo::NONE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Json::Value user;
        user["status"] = c.text;
        FriendInfo info;
        info.deserialize(user);
        EXPECT_EQ(info.status, c.status);
        EXPECT_EQ(info.statusText, c.text);
    }
}

TEST(FriendInfo, GuideTownIsUserHundredOnly) {
    // 0 is the id of a record that was not filled, while 1000 and -100 resemble 100 without being
    // it.
    for (const int64_t id : {100, 0, 1000, -100}) {
        SCOPED_TRACE(id);
        FriendInfo info;
        info.userId = id;
        EXPECT_EQ(info.isGuideTown(), id == 100);
    }
}

TEST(GiftInfo, SentAndReceivedShapesNameTheOtherUserByTheirOwnKeys) {
    // The record also carries sender_id and toy_id, which do not belong to the sent shape. The
    // other user has to come from receiver_id, 2001 and not 5, and toyId stays 0.
    const GiftInfo sent = GiftInfo::fromSentJson(json(R"({"gift_id": 7, "receiver_id": 2001, "gift_box_id": 2,
        "status": 1, "send_time": 1700000000, "is_send_today": true, "sender_id": 5, "toy_id": 11})"));
    EXPECT_EQ(sent.giftId, 7);
    EXPECT_EQ(sent.person.userId, 2001);
    EXPECT_EQ(sent.giftBoxId, 2);
    EXPECT_EQ(sent.status, GiftInfo::kSentStatus);
    EXPECT_EQ(sent.sendTime, 1700000000);
    EXPECT_TRUE(sent.sentToday);
    EXPECT_EQ(sent.toyId, 0);

    // The mirror case: the other user is now the sender, with level, nickname and picture read
    // from the sender_ keys, and the receiver_id of 5 is passed over.
    const GiftInfo received = GiftInfo::fromReceivedJson(json(R"({"gift_id": 8, "gift_box_id": 3, "toy_id": 11,
        "toy_level": 4, "sender_id": 2001, "sender_level": 12, "sender_nickname": "Mira",
        "sender_img_url": "7", "status": 2, "send_time": 1699990000, "is_send_today": false,
        "receiver_id": 5})"));
    EXPECT_EQ(received.giftId, 8);
    EXPECT_EQ(received.giftBoxId, 3);
    EXPECT_EQ(received.toyId, 11);
    EXPECT_EQ(received.toyLevel, 4);
    EXPECT_EQ(received.person.userId, 2001);
    EXPECT_EQ(received.person.level, 12);
    EXPECT_EQ(received.person.nickname, "Mira");
    EXPECT_EQ(received.person.imageUrl, "7");
    EXPECT_EQ(received.status, GiftInfo::kClaimedStatus);
    EXPECT_FALSE(received.sentToday);
}

TEST(GiftInfo, MalformedGiftReadsAsDefaults) {
    // The first text gives an object, an array, a word and a number where other types belong. The
    // other two are not objects at all, and reading them must still give a default gift.
    for (const char* text : {R"({"gift_id": {}, "sender_id": [1], "status": "x", "sender_nickname": 3})", "7", "null"}) {
        SCOPED_TRACE(text);
        const GiftInfo received = GiftInfo::fromReceivedJson(json(text));
        EXPECT_EQ(received.giftId, 0);
        EXPECT_EQ(received.person.userId, 0);
        EXPECT_EQ(received.person.nickname, "");
        EXPECT_EQ(received.status, 0);
        // The same texts go through the sent reader. None of them has a usable receiver_id, so the
        // user stays 0.
        EXPECT_EQ(GiftInfo::fromSentJson(json(text)).person.userId, 0);
    }
}

// Covers each field that kFullRecord fills, so anything left over from that record is caught. A
// field added to the type needs a line here and a value there.
void expectCleared(const RepresentToyData& toy) {
    EXPECT_EQ(toy.toy_grade_type, "");
    EXPECT_EQ(toy.toy_grade_code, 0);
    EXPECT_EQ(toy.user_id, 0);
    EXPECT_EQ(toy.client_action_id, 0);
    EXPECT_EQ(toy.toy_id, 0);
    EXPECT_EQ(toy.status, "");
    EXPECT_EQ(toy.toy_level, 0);
    EXPECT_EQ(toy.toy_exp, 0);
    EXPECT_FALSE(toy.is_represent);
    EXPECT_EQ(toy.autogen_start_time, 0);
    EXPECT_EQ(toy.autogen_end_time, 0);
    EXPECT_EQ(toy.reg_time, 0);
    EXPECT_EQ(toy.map_object_reg_time, 0);
    EXPECT_EQ(toy.map_object_slot_id, 0);
}

// Sets each field to something other than its default. The two ids above five billion do not fit
// in 32 bits (the largest there is 4294967295), so a narrowed read gives a different number. The
// two grade keys are written in camel case, unlike the rest.
const char* const kFullRecord = R"({"toyGradeType": "A", "toyGradeCode": 3, "user_id": 1001,
    "client_action_id": 5000000001, "toy_id": 11, "status": "NORMAL", "toy_level": 7, "toy_exp": 40,
    "is_represent": true, "autogen_start_time": 1700000100, "autogen_end_time": 1700003700,
    "reg_time": 1690000000, "map_object_reg_time": 1690000500, "map_object_slot_id": 6000000002})";

using SocialGiftPicture = testkit::GameTest;

TEST_F(SocialGiftPicture, IsTheBareNameOfTheTableWithItsEndingAndNothingForAnyOtherName) {
    // Letters, digits, underscores and hyphens pass, and the ending is added. A dot, a slash, a
    // blank or an empty name gives no file, so a name that already has its ending is refused
    // instead of getting a second one.
    const std::pair<const char*, const char*> cases[] = {
        {"gift_box_coin", "gift_box_coin.png"},
        {"Gift-2", "Gift-2.png"},
        {"", ""},
        {"../gift_box_coin", ""},
        {"/tmp/gift", ""},
        {"gift_box_coin.png", ""},
        {"gift box", ""},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        // All the cases use box 12 and would log the same line, so the log is emptied to keep one
        // case's message from counting for the next.
        engine::engineLog().clear();
        SocialGiftInfo box;
        box.giftBoxId = 12;
        box.image = name;
        EXPECT_EQ(box.imageFile(), file);
        // The message is expected exactly when no file name came out, so an accepted name must
        // leave the log without it.
        EXPECT_EQ(engineLogContains("Gift box 12 has no plain picture name."), *file == '\0');
    }
}

TEST(RepresentToyData, ReadsEveryKeyWithSixtyFourBitIdsWhole) {
    RepresentToyData toy;
    toy.deserialize(json(kFullRecord));
    EXPECT_EQ(toy.toy_grade_type, "A");
    EXPECT_EQ(toy.toy_grade_code, 3);
    EXPECT_EQ(toy.user_id, 1001);
    EXPECT_EQ(toy.client_action_id, 5000000001);
    EXPECT_EQ(toy.toy_id, 11);
    EXPECT_EQ(toy.status, "NORMAL");
    EXPECT_EQ(toy.toy_level, 7);
    EXPECT_EQ(toy.toy_exp, 40);
    EXPECT_TRUE(toy.is_represent);
    EXPECT_EQ(toy.autogen_start_time, 1700000100);
    EXPECT_EQ(toy.autogen_end_time, 1700003700);
    EXPECT_EQ(toy.reg_time, 1690000000);
    EXPECT_EQ(toy.map_object_reg_time, 1690000500);
    EXPECT_EQ(toy.map_object_slot_id, 6000000002);
}

TEST(RepresentToyData, EmptyOrMalformedRecordClearsWhateverWasHeld) {
    // Besides values of the wrong type, an empty object and things that are not objects must clear
    // the record too, not leave it as it was.
    for (const char* text : {"{}", "null", "[]", R"({"toy_id": "eleven", "is_represent": "yes", "status": 1})"}) {
        SCOPED_TRACE(text);
        RepresentToyData toy;
        // The full record goes in first, otherwise the check would pass on a record that was empty
        // from the start.
        toy.deserialize(json(kFullRecord));
        toy.deserialize(json(text));
        expectCleared(toy);
    }
}

// Adds nothing to the fixture it derives from and gives these tests a suite name of their own.
class RepresentToyFromToy : public toy_test::ToyFixture {};

TEST_F(RepresentToyFromToy, TakesTheToysFieldsAndTheChoiceLeavingTheRestCleared) {
    Toy* live = add(5000000001, toy_test::kBear, 6, 1690000000);
    ASSERT_NE(live, nullptr);
    live->setExp(33);
    RepresentToyData toy;
    // Filled beforehand so that setData() has something to clear: the user id 1001 and the grade
    // "A" do not come from a live toy and must be gone afterwards.
    toy.deserialize(json(kFullRecord));
    // The second argument is the choice and ends up in is_represent. The record held true until
    // now, so false has to overwrite it.
    toy.setData(live, false);
    EXPECT_EQ(toy.client_action_id, 5000000001);
    EXPECT_EQ(toy.toy_id, toy_test::kBear);
    EXPECT_EQ(toy.toy_level, 6);
    EXPECT_EQ(toy.toy_exp, 33);
    EXPECT_EQ(toy.reg_time, 1690000000);
    EXPECT_FALSE(toy.is_represent);
    EXPECT_EQ(toy.user_id, 0);
    EXPECT_EQ(toy.toy_grade_type, "");
    EXPECT_EQ(toy.autogen_end_time, 0);
    EXPECT_EQ(toy.map_object_slot_id, 0);
    // The same toy again with the other choice shows that the flag follows the argument, not the
    // toy.
    toy.setData(live, true);
    EXPECT_TRUE(toy.is_represent);
}

TEST(RepresentToyData, NoToyLeavesAClearedRecordEvenWhenChosen) {
    RepresentToyData toy;
    toy.deserialize(json(kFullRecord));
    // Without a toy the choice is dropped as well: true was passed, yet is_represent ends up false
    // with everything else cleared.
    toy.setData(nullptr, true);
    expectCleared(toy);
}

}  // namespace
