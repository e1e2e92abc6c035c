// The gift side of the social store: whether a gift can go to the town on screen, the gift just sent, the
// stamp card, the gift badge, the representative toy, the received gifts' toys and the player's toy that
// walks into the visited town.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/TbSocialRecords.h"
#include "Frame/STR.h"
#include "Social/SocialMgr.h"
#include "Toy/ToySocialGift.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"  // the message box holds call-function actions
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/NodeReads.h"

namespace {

using toy_test::json;
using toy_test::kBear;
using toy_test::kCat;

// Both the login id and the first user id in each test, so a test begins in the player's own town
// until visit() changes the user id.
constexpr long kPlayer = 1001;
constexpr long kFriend = 2001;
constexpr long kGuideTown = 100;
// Has to match a gift_box_id that SetUp loads. This kind allows two gifts a day and kind 1 allows
// one, so the daily limit of the two can be reached separately.
constexpr int64_t kCoinBox = 2;

class SocialGiftTest : public toy_test::ToyFixture {
protected:
    // The login id and picture url set here are what the walking toy is later expected to carry,
    // as user id 1001 and image "3".
    void SetUp() override {
        ToyFixture::SetUp();
        EnvMgr* env = EnvMgr::instance();
        env->setLoginId(kPlayer);
        env->setLoginPictureUrl("3");
        env->setUserId(kPlayer);
        DataMgr::instance()->setSocialGiftInfo(json(R"([
            {"gift_box_id": 1, "gift_box_img": "gift_small", "daily_purchase_limit": 1},
            {"gift_box_id": 2, "gift_box_img": "gift_box_coin", "daily_purchase_limit": 2}])"));
    }

    static SocialMgr* social() { return SocialMgr::instance(); }

    // The player visits that town; the own toys were saved before leaving.
    static void visit(long userId) {
        // The copy is taken while the user id is still the player's. A toy added after visit() is
        // not in it, so tests add their toys first.
        ToyMgr::instance()->copyMyTownToy();
        EnvMgr::instance()->setUserId(userId);
    }

    // n received gifts from different senders, the first `today` of them sent today, none claimed.
    static Json::Value receivedGifts(int n, int today) {
        // Starts as an empty array, so n = 0 gives an empty list and not a JSON null. With n = 6
        // and today = 5, gifts 100 to 104 count as sent today and gift 105 does not.
        Json::Value gifts(Json::arrayValue);
        for (int i = 0; i < n; ++i) {
            Json::Value gift(Json::objectValue);
            gift["gift_id"] = 100 + i;
            gift["sender_id"] = 3000 + i;
            gift["gift_box_id"] = 1;
            gift["toy_id"] = kCat;
            gift["status"] = 1;
            gift["is_send_today"] = i < today;
            gifts.append(gift);
        }
        return gifts;
    }

    // Reads the boxes that hang on the town stage, so townStage() has to run first. Boxes from
    // earlier calls in the same test are still counted while they stay attached.
    static std::vector<std::string> messages() {
        std::vector<std::string> texts;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(StageTown::instance())) texts.push_back(box->getMessage());
        return texts;
    }

    // Gives the requests still waiting in the queue, in queue order, so a test can check both
    // which requests were made and how many.
    static std::vector<std::string> queuedNames() {
        std::vector<std::string> names;
        for (const _INPUT_DATA& entry : Comm::viewQueues().requests) names.push_back(entry.action["name"].asString());
        return names;
    }

    static const SocialGiftInfo* coinBox() { return DataMgr::instance()->getSocialGiftInfo(kCoinBox); }

    // Walks the indexes from 0 and stops at the first null, so the result is a snapshot of that
    // moment. Fetch it again after a call that may add toys.
    static std::vector<ToySocialGift*> giftToys() {
        std::vector<ToySocialGift*> toys;
        for (int i = 0; ToySocialGift* toy = ToyMgr::instance()->getSocialToyFromIndex(i); ++i) toys.push_back(toy);
        return toys;
    }
};

constexpr const char* kAlready = "CANNOT_SEND_GIFT_POPUP_ALREADY";
constexpr const char* kFull = "CANNOT_SEND_GIFT_POPUP_FULL";
constexpr const char* kNoToy = "NO_REPRESENT_TOY_TEXT";

// One town state and the answer expected for it. The label becomes the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct SendRuleCase {
    const char* label;
    long town;
    const char* sent;  // the sent list, null for none
    int received;
    int receivedToday;
    bool hasToy;
    // The key of the UI text, which the test looks up before comparing it with the message shown.
    const char* refusal;  // null: accepted
};

class SocialGiftSendRule : public SocialGiftTest, public ::testing::WithParamInterface<SendRuleCase> {};

// The earlier gift is checked first, then the box, then the toy.
TEST_P(SocialGiftSendRule, RefusesWithItsReasonOnlyWhenAsked) {
    const SendRuleCase& c = GetParam();
    townStage(false);
    // The toy has to exist before visit() copies the own toys. Without it the saved copy is empty,
    // which is the state the missing-toy cases need.
    if (c.hasToy) add(500, kBear, 3);
    visit(c.town);
    // A case without a sent list passes a JSON null, which has to act like an empty list.
    social()->setUserSendGiftList(c.sent ? json(c.sent) : Json::Value());
    social()->setReceiveGiftList(receivedGifts(c.received, c.receivedToday));

    // The silent call comes first because a message box stays on the stage. In the other order,
    // the check that nothing was shown would see the box of the asking call.
    EXPECT_EQ(social()->checkPossibleSendGift(false), c.refusal == nullptr);
    EXPECT_TRUE(messages().empty()) << "nothing shown when not asked";
    EXPECT_EQ(social()->checkPossibleSendGift(true), c.refusal == nullptr);
    if (c.refusal) {
        // Comparing with a list of one also proves that a town breaking several rules at once gets
        // a single reason.
        EXPECT_EQ(messages(), std::vector<std::string>{STR::getUIText(c.refusal)});
    } else {
        EXPECT_TRUE(messages().empty());
    }
}

// The pairs mark the limits: nine gifts pass and ten refuse, four sent today pass and five refuse.
// An earlier gift to this town refuses while its status is 1, whatever its day, or when it was
// sent today, even with status 2. A missing is_send_today reads as not today. The last cases break
// two rules together, or just the last one, to fix the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SocialGiftSendRule,
    ::testing::Values(
        SendRuleCase{"NineGiftsNoneToday", kFriend, nullptr, 9, 0, true, nullptr},
        SendRuleCase{"TenGifts", kFriend, nullptr, 10, 0, true, kFull},
        SendRuleCase{"FiveOfSixSentToday", kFriend, nullptr, 6, 5, true, kFull},
        SendRuleCase{"FourOfSixSentToday", kFriend, nullptr, 6, 4, true, nullptr},
        SendRuleCase{"TheGuideTownIsNeverFull", kGuideTown, nullptr, 10, 10, true, nullptr},
        SendRuleCase{"AnEarlierGiftClaimedOnAnotherDay", kFriend, R"([{"receiver_id": 2001, "status": 2}])", 0, 0, true,
                     nullptr},
        SendRuleCase{"AnEarlierGiftNotClaimedOfAnyDay", kFriend, R"([{"receiver_id": 2001, "status": 1}])", 0, 0, true,
                     kAlready},
        SendRuleCase{"AnEarlierGiftClaimedToday", kFriend, R"([{"receiver_id": 2001, "status": 2, "is_send_today": true}])",
                     0, 0, true, kAlready},
        SendRuleCase{"AGiftToSomeoneElse", kFriend, R"([{"receiver_id": 2002, "status": 1, "is_send_today": true}])", 0, 0,
                     true, nullptr},
        SendRuleCase{"AlreadySentBeforeFull", kFriend, R"([{"receiver_id": 2001, "status": 1}])", 10, 0, true, kAlready},
        SendRuleCase{"FullBeforeNoToy", kFriend, nullptr, 10, 0, false, kFull},
        SendRuleCase{"NoToyOnceTheRestPasses", kFriend, nullptr, 0, 0, false, kNoToy}),
    [](const ::testing::TestParamInfo<SendRuleCase>& info) { return std::string(info.param.label); });

TEST_F(SocialGiftTest, AGiftJustSentRefusesASecondOneToTheSameTownThatDay) {
    townStage(false);
    add(500, kBear, 3);
    visit(kFriend);
    // Shows that the town accepts a gift at first, so the refusal below can come only from the
    // gift recorded in between.
    ASSERT_TRUE(social()->checkPossibleSendGift(false));
    social()->addUserSendGift(coinBox(), kFriend);
    EXPECT_FALSE(social()->checkPossibleSendGift(true));
    EXPECT_EQ(messages(), std::vector<std::string>{STR::getUIText("CANNOT_SEND_GIFT_POPUP_ALREADY")});
    ASSERT_EQ(social()->getUserSendGiftList().size(), 1u);
    const GiftInfo& sent = social()->getUserSendGiftList()[0];
    EXPECT_EQ(sent.person.userId, kFriend);
    EXPECT_EQ(sent.giftBoxId, kCoinBox);
    EXPECT_EQ(sent.status, GiftInfo::kSentStatus);
    EXPECT_TRUE(sent.sentToday);

    // Another town still takes one.
    EnvMgr::instance()->setUserId(kFriend + 1);
    // Only the user id changed to 2002. The saved toys and the sent list are the same, so the
    // earlier gift is matched by its receiver.
    EXPECT_TRUE(social()->checkPossibleSendGift(false));
}

TEST_F(SocialGiftTest, NoGiftIsRecordedWithoutAKindOrForANegativeReceiver) {
    social()->addUserSendGift(nullptr, kFriend);
    social()->addUserSendGift(coinBox(), -1);
    EXPECT_TRUE(social()->getUserSendGiftList().empty());
    // Receiver 0 is accepted, so the bound lies just below zero.
    social()->addUserSendGift(coinBox(), 0);
    EXPECT_EQ(social()->getUserSendGiftList().size(), 1u);
}

// Of the two gifts of kind 2 one is from another day, so kind 2 stands at 1 of 2 while kind 1
// stands at 1 of 1. The gift added later brings kind 2 to 2 of 2, and with both kinds full the
// limit is reached.
TEST_F(SocialGiftTest, DailyCountsTakeTodaysGiftsOfTheKindAndTheLimitNeedsEveryKindAtItsLimit) {
    social()->setUserSendGiftList(json(R"([
        {"receiver_id": 1, "gift_box_id": 2, "status": 2, "is_send_today": true},
        {"receiver_id": 2, "gift_box_id": 2, "status": 1, "is_send_today": false},
        {"receiver_id": 3, "gift_box_id": 1, "status": 1, "is_send_today": true}])"));
    EXPECT_EQ(social()->getUserSendCount(2), 1);
    EXPECT_EQ(social()->getUserSendCount(1), 1);
    EXPECT_EQ(social()->getUserSendCount(9), 0);
    EXPECT_FALSE(social()->isSendLimite()) << "kind 2 allows two a day";
    social()->addUserSendGift(coinBox(), 4);
    EXPECT_TRUE(social()->isSendLimite());
}

TEST_F(SocialGiftTest, WithoutGiftKindsNoneIsLeftToSend) {
    // Takes away the two kinds that SetUp loaded. With no kind left below its limit, the answer is
    // true.
    resetGame();
    EXPECT_TRUE(social()->isSendLimite());
}

TEST_F(SocialGiftTest, TheTenthStampEndsTheCardAndTheNextGiftStartsANewOne) {
    for (int i = 0; i < 10; ++i) social()->addStamp();
    // isStamping changes state: it answers false the first time for a stamp not yet shown and
    // marks it as shown. The count takes shown stamps only, so this loop has to run before the
    // count can be 10.
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(social()->isStamping(n)) << n;
    EXPECT_EQ(social()->getUserStampCount(), 10);
    social()->addStamp();
    EXPECT_EQ(social()->getUserStampCount(), 0) << "one stamp, not yet shown";
    EXPECT_TRUE(social()->isStamping(2)) << "the new card holds stamp 1 only";
    // The same question twice on purpose: the first call shows the stamp and the second finds it
    // shown, which also raises the count from 0 to 1.
    EXPECT_FALSE(social()->isStamping(1));
    EXPECT_TRUE(social()->isStamping(1));
    EXPECT_EQ(social()->getUserStampCount(), 1);
}

TEST_F(SocialGiftTest, ServerStampsCountAsShownAndAStampAddedIsShownOnce) {
    // Each entry counts as one stamp by its place, whatever it holds, so an object, an empty
    // object and a plain number make stamps 1 to 3.
    social()->setStampList(json(R"([{"stamp_id": 1}, {}, 7])"));
    social()->addStamp();
    EXPECT_EQ(social()->getUserStampCount(), 3);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(social()->isStamping(n)) << n;
    EXPECT_FALSE(social()->isStamping(4));
    EXPECT_TRUE(social()->isStamping(4));
    EXPECT_EQ(social()->getUserStampCount(), 4);
    // A number with no stamp on the card, above or below its range, answers true, so a caller
    // finds nothing new to show there.
    EXPECT_TRUE(social()->isStamping(5));
    EXPECT_TRUE(social()->isStamping(0));

    social()->setStampList(json(R"({"stamp_id": 1})"));
    EXPECT_EQ(social()->getUserStampCount(), 0) << "no list, no stamps";
}

// Up to a full card the count stands as it is, so 10 stamps on 10 slots give 10. Past it the
// remainder is taken: 13 on 10 give 3, 9 on 8 give 1 and 16 on 8 give 0. Zero or negative slots
// give 0 before a division could take place.
TEST_F(SocialGiftTest, StampedSlotsStartAgainPastTheCardAndACardWithoutSlotsShowsNone) {
    const struct {
        int stamps;
        int slots;
        int stamped;
    } cases[] = {{0, 10, 0}, {3, 10, 3}, {10, 10, 10}, {13, 10, 3}, {9, 8, 1}, {16, 8, 0},
                 {5, 0, 0},  {5, -1, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stamps) + " stamps on " + std::to_string(c.slots) + " slots");
        Json::Value list(Json::arrayValue);
        for (int i = 0; i < c.stamps; ++i) list.append(Json::Value(Json::objectValue));
        // Setting the list replaces the stamps of the case before, so the cases do not add up.
        social()->setStampList(list);
        EXPECT_EQ(social()->getStampedSlotCount(c.slots), c.stamped);
    }
}

struct BadgeCase {
    const char* label;
    const char* badges;
    bool shown;
};

class SocialGiftBadge : public SocialGiftTest, public ::testing::WithParamInterface<BadgeCase> {};

// Only a type-1 badge with a count shows its message, once, and confirms it.
TEST_P(SocialGiftBadge, ShowsItsMessageOnceAndConfirms) {
    const BadgeCase& c = GetParam();
    // The stage has to stand before the list is set, because setting the list is what shows the
    // message. No later call triggers it.
    townStage(false);
    social()->setGiftBadgeList(json(c.badges));
    if (c.shown) {
        EXPECT_EQ(messages(), std::vector<std::string>{STR::getUIText("SOCIAL_COMEBACK_GIFT_TEXT")});
        // With two badges that qualify there is still one message and one request, so the list is
        // confirmed as a whole and not badge by badge.
        EXPECT_EQ(queuedNames(), std::vector<std::string>{"confirm_gift_badge"});
    } else {
        EXPECT_TRUE(messages().empty());
        EXPECT_TRUE(queuedNames().empty());
    }
}

// The text "GIFT" is a type other than 1 and has to be passed over without failing. The last case
// holds fields that would qualify, but in a bare object and not in an array, so it counts as no
// list.
INSTANTIATE_TEST_SUITE_P(
    Lists, SocialGiftBadge,
    ::testing::Values(BadgeCase{"TypeOneWithoutACount", R"([{"badge_type": 1, "badge_count": 0}])", false},
                      BadgeCase{"OtherTypes", R"([{"badge_type": 2, "badge_count": 4}, {"badge_type": "GIFT", "badge_count": 3}])",
                                false},
                      BadgeCase{"TwoTypeOnes", R"([{"badge_type": 1, "badge_count": 2}, {"badge_type": 1, "badge_count": 1}])", true},
                      BadgeCase{"None", R"([])", false},
                      BadgeCase{"NoList", R"({"badge_type": 1, "badge_count": 1})", false}),
    [](const ::testing::TestParamInfo<BadgeCase>& info) { return std::string(info.param.label); });

// No town stage is set up here, so the request must not depend on the message box having been
// shown.
TEST_F(SocialGiftTest, TheBadgeIsConfirmedEvenWithoutAStageToShowItsMessage) {
    social()->setGiftBadgeList(json(R"([{"badge_type": 1, "badge_count": 1}])"));
    EXPECT_EQ(queuedNames(), std::vector<std::string>{"confirm_gift_badge"});
}

TEST_F(SocialGiftTest, AnUnchosenRepresentativeFollowsTheTopToyAndAChosenOneItsToy) {
    EXPECT_EQ(social()->getRepresentToy(), nullptr) << "no toys";
    Toy* bear = add(500, kBear, 2);
    add(501, kCat, 4);
    const RepresentToyData* record = social()->getRepresentToy();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->client_action_id, 501);
    EXPECT_FALSE(record->is_represent);
    add(502, kBear, 5);
    EXPECT_EQ(social()->getRepresentToy()->client_action_id, 502) << "it follows the best toy";

    social()->setRepresentToy(bear, true);
    // The level changes after the choice was made, so the record has to be brought up to date when
    // it is read and not just when it is set.
    bear->setLevel(3);
    record = social()->getRepresentToy();
    EXPECT_EQ(record->client_action_id, 500);
    EXPECT_EQ(record->toy_level, 3) << "the chosen toy's level now";
    EXPECT_TRUE(record->is_represent);

    // While visiting, the saved copy of the own toys is read.
    visit(kFriend);
    // With the live toys gone, toy 500 can be found only in the copy that visit() made.
    ToyMgr::instance()->clearAll();
    EXPECT_EQ(social()->getRepresentToy()->client_action_id, 500);
    social()->setRepresentToy(nullptr, true);
    ASSERT_NE(social()->getRepresentToy(), nullptr);
    EXPECT_EQ(social()->getRepresentToy()->client_action_id, 502) << "a cleared record stands for the best toy";
}

TEST_F(SocialGiftTest, AChosenToyGoneKeepsItsRecordAndAnEmptyServerRecordLeavesItCleared) {
    // No toy 900 exists in this test, so there is nothing to refresh the record from and level 6
    // stays as the server gave it.
    social()->setRepresentToy(json(R"({"client_action_id": 900, "toy_id": 11, "toy_level": 6, "is_represent": true})"));
    const RepresentToyData* record = social()->getRepresentToy();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->toy_level, 6);

    for (const char* empty : {"null", "{}"}) {
        SCOPED_TRACE(empty);
        social()->setRepresentToy(json(empty));
        EXPECT_TRUE(engineLogContains("RepresentToy data is Empty..."));
        // The town has no toys at all, so clearing the record gives null here, unlike the test
        // above where the best toy takes its place.
        EXPECT_EQ(social()->getRepresentToy(), nullptr) << "cleared, and no toy stands in";
    }
}

TEST_F(SocialGiftTest, AReceivedListLoadedAgainAddsToysOnlyForGiftsWithoutOne) {
    mapWithStart(true);
    const Json::Value gifts = json(R"([
        {"gift_id": 1, "gift_box_id": 2, "toy_id": 12, "toy_level": 2, "sender_id": 2001, "status": 1},
        {"gift_id": 2, "gift_box_id": 2, "toy_id": 11, "sender_id": 2002, "status": 2},
        {"gift_id": 3, "gift_box_id": 1, "toy_id": 11, "sender_id": 2003, "status": 0}])");
    // Gifts 1 and 3 get a toy, in list order, and gift 2 with status 2 gets none. So index 1 below
    // belongs to sender 2003.
    social()->setReceiveGiftList(gifts);
    std::vector<ToySocialGift*> toys = giftToys();
    ASSERT_EQ(toys.size(), 2u) << "a claimed gift has no toy";
    EXPECT_EQ(toys[0]->getTargetUserInfo()->userId, 2001);
    EXPECT_EQ(toys[1]->getTargetUserInfo()->userId, 2003);

    Json::Value more = gifts;
    more.append(json(R"({"gift_id": 4, "gift_box_id": 1, "toy_id": 12, "sender_id": 2004, "status": 1})"));
    // The first three gifts come again with one new gift. Only the new one adds a toy, giving
    // three and not five.
    social()->setReceiveGiftList(more);
    toys = giftToys();
    ASSERT_EQ(toys.size(), 3u);
    EXPECT_EQ(toys[2]->getTargetUserInfo()->userId, 2004);
    // Counts the claimed gift as well, so it is 4 while there are three toys.
    EXPECT_EQ(social()->getReceiveFriendCount(), 4);
    ASSERT_NE(social()->getReceiveGiftInfoFromUserId(2003), nullptr);
    EXPECT_EQ(social()->getReceiveGiftInfoFromUserId(2003)->giftId, 3);
    EXPECT_EQ(social()->getReceiveGiftInfoFromUserId(kFriend + 100), nullptr);
}

TEST_F(SocialGiftTest, TheOwnTownsReceivedGiftsStayKnownWhileVisiting) {
    mapWithStart(true);
    // Has to be loaded before visit(), while the user id is the player's, for the list to be kept
    // as the own town's. Status 2 keeps gift toys out of this test.
    social()->setReceiveGiftList(json(R"([{"gift_id": 1, "gift_box_id": 2, "sender_id": 2001, "status": 2}])"));
    visit(kFriend);
    // Replaces the current list but not the own town's copy, so each of the two lookups below
    // finds just its own town's sender.
    social()->setReceiveGiftList(json(R"([{"gift_id": 9, "gift_box_id": 1, "sender_id": 2005, "status": 2}])"));
    EXPECT_EQ(social()->getReceiveGiftInfoFromUserId(2001), nullptr);
    ASSERT_NE(social()->getReceiveMyTownGiftInfoFromUserId(2001), nullptr);
    EXPECT_EQ(social()->getReceiveMyTownGiftInfoFromUserId(2001)->giftId, 1);
    EXPECT_EQ(social()->getReceiveMyTownGiftInfoFromUserId(2005), nullptr);

    // Empties the list of the town on screen and leaves the own town's copy alone.
    social()->clearGiftList();
    EXPECT_EQ(social()->getReceiveFriendCount(), 0);
    EXPECT_NE(social()->getReceiveMyTownGiftInfoFromUserId(2001), nullptr) << "the copy stays";
}

TEST_F(SocialGiftTest, ThePlayersToyWalksIntoTheVisitedTownCarryingThePlayerAndTheMapCentresOnIt) {
    TownMapLayer* map = mapWithStart(true);
    add(500, kCat, 4);
    visit(kFriend);
    social()->setReservationSendToy(true);
    // Taken before sendToy(), so that the later comparison covers the whole move of the map.
    const engine::Vec2 before = map->getMapNode()->getPosition();
    social()->sendToy();
    EXPECT_FALSE(social()->getReservationSendToy());
    const std::vector<ToySocialGift*> toys = giftToys();
    ASSERT_EQ(toys.size(), 1u);
    ToySocialGift* toy = toys[0];
    EXPECT_EQ(toy->getParent(), map->getMapNode());
    EXPECT_EQ(toy->getId(), kCat);
    EXPECT_EQ(toy->getLevel(), 4);
    // The walking toy brings no gift, so its box id is 0, while its kind and level come from the
    // best toy in the saved copy.
    EXPECT_EQ(toy->getBoxId(), 0);
    ASSERT_NE(toy->getTargetUserInfo(), nullptr);
    EXPECT_EQ(toy->getTargetUserInfo()->userId, kPlayer);
    EXPECT_EQ(toy->getTargetUserInfo()->imageUrl, "3");
    stepSeconds(0.5);
    EXPECT_NE(map->getMapNode()->getPosition(), before) << "the map moved to the toy";
    EXPECT_EQ(toy->getGiftBox(), nullptr) << "its notice waits";
    // 2.5 seconds have now passed since sendToy(). The notice was absent after 0.5 seconds and has
    // to be there now, so its delay lies between the two.
    stepSeconds(2.0);
    EXPECT_NE(toy->getGiftBox(), nullptr);
}

TEST_F(SocialGiftTest, WithoutARepresentativeToyTheReservationGoesAndNothingWalks) {
    mapWithStart(true);
    // The reservation is used up by the call even when there is no toy to send, so it cannot fire
    // later when a toy turns up.
    social()->setReservationSendToy(true);
    social()->sendToy();
    EXPECT_FALSE(social()->getReservationSendToy());
    EXPECT_TRUE(giftToys().empty());
}

}  // namespace
