// Friends' gift toys: made by the registry by the toy start point with a copy of their sender, the
// balloon they carry, the tap that claims the box at home and every other tap that opens the sender's
// profile, the received gifts that become gift toys, and their release with the next home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Social/Person.h"
#include "Social/SocialMgr.h"
#include "Toy/ToyGiftBox.h"
#include "Toy/ToySocialGift.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/LayoutFiles.h"
#include "Util/CommonUtil.h"
#include "tests/support/NodeReads.h"

namespace {

using toy_test::json;
using toy_test::kBear;
using toy_test::kCat;

// These tests make gift toys through the registry or through the received gift list, tap them and
// read back what a tap leaves behind. A tap is checked through the balloon's running timeline, the
// coin balance, the queued requests, the analytics events and the sound log. Much of that state
// sits in singletons, so counts hold only from the last reset, and balances are compared with a
// value read beforehand. The flow under test is sender, gift box, claim, then the sender's
// profile. Whether the town shown is the player's own decides if the claim step exists.
constexpr int64_t kFriend = 2001;
// Record 2 of the table in SetUp: it pays 50 of currency 2, which is why the claim tests expect
// the coins to rise by 50.
constexpr int kCoinBox = 2;
constexpr int kEnergyBox = 1;  // a currency that does not fly
// The tile of the toy start object. New gift toys are expected on tiles next to it, so moving it
// moves the expected tiles too.
constexpr int kStartColumn = 22;
constexpr int kStartRow = 72;

// Holds the sender that most tests pass on, and the helpers that put a toy on the map and read its
// state as plain values.
class ToySocialGiftTest : public toy_test::ToyFixture {
protected:
    // The base runs first because it loads a toy table of its own. The table set here has to come
    // later, as it gives the bear a sound.
    void SetUp() override {
        ToyFixture::SetUp();
        // Empties the analytics recorder, so that event counts in a test start from zero.
        platform::resetPlatform();
        // Box 3 equals box 2 except for its picture name, which holds a path. A difference in
        // their balloons therefore comes from the name alone.
        DataMgr::instance()->setSocialGiftInfo(json(R"([
            {"gift_box_id": 1, "gift_box_img": "gift_small", "receive_product_type": "CURRENCY", "receive_currency_id": 3,
             "receive_currency_value": 5},
            {"gift_box_id": 2, "gift_box_img": "gift_box_coin", "receive_product_type": "CURRENCY", "receive_currency_id": 2,
             "receive_currency_value": 50},
            {"gift_box_id": 3, "gift_box_img": "../gift_box_coin", "receive_product_type": "CURRENCY",
             "receive_currency_id": 2, "receive_currency_value": 50}])"));
        // The toy table names the sound without its ending, while the claim test looks for
        // bear_voice.mp3 in the call log.
        testkit::addLayoutFile("bear_voice.mp3", "sound");
        // Toys 14 and 15 have a record but a resource code that must not load. Id 99 is left out
        // on purpose, as the id without a record.
        DataMgr::instance()->setTbToy(json(R"([
            {"toy_id": 11, "toy_resource_code": "bear", "grade": "A", "sound": "bear_voice"},
            {"toy_id": 12, "toy_resource_code": "cat", "grade": "B"},
            {"toy_id": 14, "toy_resource_code": "../bear", "grade": "A"},
            {"toy_id": 15, "toy_resource_code": "%n%n", "grade": "A"}])"));
        sender.userId = kFriend;
        // The claim test expects profile_0001_icon.png for this image.
        sender.imageUrl = "1";
    }

    // A gift toy from the sender on the map by the start object, its notice shown.
    ToySocialGift* onMap(int64_t boxId, const Person* from) {
        // Reuses a stage that is already up, so a test may call this in a loop and get several
        // toys on one map. Only the first call makes the stage and the start object, which has to
        // stand before the toy looks for its tile.
        TownMapLayer* map = StageTown::instance() ? stageMap() : mapWithStart(true, kStartColumn, kStartRow);
        ToySocialGift* toy = ToyMgr::instance()->addSocialGiftToy(kBear, 2, boxId, from);
        // A helper that returns a value cannot use ASSERT, so null is handed back and each caller
        // checks it.
        if (!toy) return nullptr;
        map->addObject(toy);
        // With no delay the notice is up on return: the gift box for an unclaimed toy, the profile
        // for a claimed one, nothing without a sender.
        toy->showNotice(0.f);
        return toy;
    }
    ToySocialGift* onMap(int64_t boxId) { return onMap(boxId, &sender); }

    static TownMapLayer* stageMap() { return StageTown::instance()->getTownMapLayer(); }

    static engine::Touch* touchAt(const engine::Vec2& world) {
        engine::Touch* touch = engine::Touch::create();
        // The same point is given twice, so the touch has not moved. The tests hand it straight to
        // the toy's handlers, without the dispatcher.
        touch->setTouchInfo(0, world, world);
        return touch;
    }
    // The middle of the skeleton's touch box.
    static engine::Vec2 onToy(ToySocialGift* toy) {
        engine::Node* bound = toy->getBoundNode();
        const engine::Size size = bound->getContentSize();
        // Converting from the box's own space takes in the toy's scale and the map's offset, so
        // the point stays right wherever the toy stands.
        return bound->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
    }

    // Gives an empty string when there is no balloon, no animation manager or no running sequence.
    // An expected "" therefore also covers a toy that has no balloon at all.
    static std::string running(ToySocialGift* toy) {
        ToyGiftBox* box = toy->getGiftBox();
        const char* name = box && box->getAniMgr() ? box->getAniMgr()->getRunningSequenceName() : nullptr;
        // A std::string must not be built from a null pointer, hence the fallback.
        return name ? name : "";
    }
    // Compares texture pointers: the cache hands out one texture per file, so equal pointers mean
    // the same picture. A balloon without an icon child counts as false.
    static bool iconIs(ToySocialGift* toy, const char* file) {
        auto* icon = CommonUtil::getChildByName<engine::Sprite>(toy->getGiftBox(), "icon");
        return icon && icon->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }

    // Counts the effects since the last clearCallLog. The rfind at position 0 is a prefix test, so
    // other logged calls that mention the file are not counted.
    static int played(const std::string& file) {
        int count = 0;
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            count += call.rfind("playEffect", 0) == 0 && call.find(file) != std::string::npos;
        return count;
    }
    // Matches the effects by their ending, so zero stands for a silent tap whichever sound might
    // have been chosen.
    static int effectsPlayed() { return played(".mp3"); }

    // The queued claims, in order.
    static std::vector<Json::Value> queuedClaims() {
        // Reads requests that are still waiting in the queue, since nothing here sends them. They
        // pile up until the queue is cleaned, so a test with several rounds must clean it between
        // them.
        std::vector<Json::Value> claims;
        for (const _INPUT_DATA& queued : Comm::viewQueues().requests) {
            if (queued.action["name"].asString() == "receive_gift_box") claims.push_back(queued.action);
        }
        return claims;
    }
    // Counts the events of that name since the last platform reset.
    static std::size_t analytics(const char* name) { return platform::analyticsRecorder().eventsNamed(name).size(); }

    // Filled in SetUp and passed by pointer. A test may change or drop its own Person afterwards,
    // because the toy keeps a copy.
    Person sender;
};

TEST_F(ToySocialGiftTest, TheRegistryMakesAGiftToyByTheStartPointWithACopyOfItsSender) {
    // The start object has to be on the map first, because the toy's tile is taken from it when
    // the toy is made.
    mapWithStart(true, kStartColumn, kStartRow);
    ToyMgr* toys = ToyMgr::instance();
    Person from = sender;
    ToySocialGift* toy = toys->addSocialGiftToy(kCat, 4, kCoinBox, &from);
    ASSERT_NE(toy, nullptr);
    // The friends' lists are replaced on every home: the toy keeps its own copy.
    from.userId = 9;
    from.imageUrl = "7";
    ASSERT_NE(toy->getTargetUserInfo(), nullptr);
    EXPECT_EQ(toy->getTargetUserInfo()->userId, kFriend);
    EXPECT_EQ(toy->getTargetUserInfo()->imageUrl, "1");
    EXPECT_EQ(toy->getId(), kCat);
    EXPECT_EQ(toy->getLevel(), 4);
    EXPECT_EQ(toy->getBoxId(), kCoinBox);
    EXPECT_FALSE(toy->getClaimStatus()) << "claimable at home";
    EXPECT_FLOAT_EQ(toy->getScale(), 1.1f);
    EXPECT_EQ(toy->getParent(), nullptr) << "the caller puts it on the map";
    const std::pair<float, float> tile = toy->getTilePosition();
    // For the start at (22, 72) these are (21, 71), (22, 73), (21, 70) and (23, 74). Any one of
    // them passes, as the test does not fix which is picked.
    const std::vector<std::pair<float, float>> around = {{kStartColumn - 1, kStartRow - 1}, {kStartColumn, kStartRow + 1},
                                                         {kStartColumn - 1, kStartRow - 2}, {kStartColumn + 1, kStartRow + 2}};
    EXPECT_NE(std::find(around.begin(), around.end(), tile), around.end()) << tile.first << "," << tile.second;
    // Nobody's toy: only the gift list holds it.
    EXPECT_EQ(toys->getToyCount(), 0);
    EXPECT_EQ(toys->getSocialToyFromIndex(0), toy);
    // An index past the end or below zero must give null and not read outside the list.
    EXPECT_EQ(toys->getSocialToyFromIndex(1), nullptr);
    EXPECT_EQ(toys->getSocialToyFromIndex(-1), nullptr);

    // Another user's id makes this a visited town. It is set before the toy is made, because the
    // claim status checked below is the one the toy starts with.
    EnvMgr::instance()->setUserId(2002);
    ToySocialGift* away = toys->addSocialGiftToy(kBear, 1, kCoinBox, nullptr);
    ASSERT_NE(away, nullptr);
    EXPECT_TRUE(away->getClaimStatus()) << "not claimable outside the own town";
    EXPECT_EQ(away->getTargetUserInfo(), nullptr);

    // Id 99 fails at the table lookup, while 14 and 15 have a record and fail one step later, when
    // the toy is loaded.
    const struct {
        int toyId;
        const char* failure;
    } failures[] = {{99, "fail load toy info."}, {14, "fail load social gift toy."}, {15, "fail load social gift toy."}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.toyId);
        // Toys 14 and 15 log the same text, so without clearing, the message of one round would
        // satisfy the next.
        engine::engineLog().clear();
        EXPECT_EQ(toys->addSocialGiftToy(c.toyId, 1, kCoinBox, &sender), nullptr);
        EXPECT_TRUE(engineLogContains(std::string("Assert failed: ") + c.failure));
    }
    // The cat and the bear fill indices 0 and 1. Null at 2 shows that none of the three failures
    // left an entry behind.
    EXPECT_EQ(toys->getSocialToyFromIndex(2), nullptr);
}

TEST_F(ToySocialGiftTest, AtHomeTheFirstTapClaimsTheBoxOnceAndTheNextOpensTheProfile) {
    ToySocialGift* toy = onMap(kCoinBox);
    ASSERT_NE(toy, nullptr);
    ASSERT_NE(toy->getGiftBox(), nullptr);
    EXPECT_EQ(running(toy), "gift_open");
    EXPECT_TRUE(iconIs(toy, "gift_box_coin.png"));
    EXPECT_EQ(toy->getGiftBox()->getTag(), 1);
    // The balance is read before the tap and later checks add 50 to it, so they do not depend on
    // what the inventory held.
    const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    // Moves the clock off the fixture's start time, so that request_time can only match if it is
    // taken at the claim.
    EnvMgr::instance()->setCurrentTime(kNow + 5);
    // Forgets the sounds made so far, so the counts below belong to the tap alone.
    engine::SimpleAudioEngine::getInstance()->clearCallLog();

    EXPECT_TRUE(toy->quonTouchEnded(touchAt(onToy(toy))));
    // The claiming tap plays the bear's own sound, and the common touch sound stays out. On the
    // second tap below it is the other way round.
    EXPECT_EQ(played("bear_voice.mp3"), 1);
    EXPECT_EQ(played("character_touch.mp3"), 0);
    // The coins arrive at once, while the claim is still in the queue and no server has answered.
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins + 50);
    const std::vector<Json::Value> claims = queuedClaims();
    // Stops the test on a wrong count, since the lines below index into the result.
    ASSERT_EQ(claims.size(), 1u);
    const Json::Value& claim = claims[0]["data"]["gift_receive"];
    ASSERT_EQ(claim.size(), 1u);
    EXPECT_EQ(claim[0]["sender_id"].asInt64(), kFriend);
    EXPECT_EQ(claim[0]["request_time"].asInt64(), kNow + 5);
    const auto gifts = platform::analyticsRecorder().eventsNamed("te_receive_gift");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["properties"]["friend_id"].asInt64(), kFriend);
    EXPECT_EQ(gifts[0]["properties"]["gift_id"].asInt64(), kCoinBox);
    const auto gains = platform::analyticsRecorder().eventsNamed("resource_get");
    ASSERT_EQ(gains.size(), 1u);
    const Json::Value& entry = gains[0]["properties"]["resource_info"][0];
    EXPECT_EQ(entry["item_id"].asString(), "COIN");
    EXPECT_EQ(entry["change_num"].asInt(), 50);
    // The event carries the balance with the gift in it, so the coins have to be added before the
    // event is recorded.
    EXPECT_EQ(entry["after_num"].asInt(), coins + 50) << "the balance after the gift";
    EXPECT_TRUE(toy->getClaimStatus());
    // The claim itself swaps the balloon from the gift to the sender's portrait, with no further
    // showNotice call.
    EXPECT_EQ(running(toy), "other_profile_open");
    EXPECT_TRUE(iconIs(toy, "profile_0001_icon.png"));
    // The click animation is looked for two frames after the tap, not within it.
    step(2);
    EXPECT_EQ(toy->getSkeleton()->getCurrent(0)->animationName, "grade1_click");

    // The second tap finds a claimed toy: balance and event counts must stay where the first tap
    // left them.
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    EXPECT_TRUE(toy->quonTouchEnded(touchAt(onToy(toy))));
    EXPECT_EQ(played("character_touch.mp3"), 1);
    EXPECT_EQ(played("bear_voice.mp3"), 0);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins + 50);
    EXPECT_EQ(analytics("te_receive_gift"), 1u);
    EXPECT_EQ(analytics("resource_get"), 1u);
    EXPECT_EQ(running(toy), "other_profile_open");
}

TEST_F(ToySocialGiftTest, EachBoxRecordClaimsWhatItHoldsAndTheToyIsClaimedInEveryCase) {
    // Coins, the logged message and the sending are separate columns because they do not go
    // together: the currency that does not fly adds no coins and logs, yet its claim is sent. The
    // last two rows send nothing, and still the toy ends up claimed.
    const struct {
        const char* label;
        int64_t boxId;
        bool withSender;
        int coins;      // added
        bool unknown;   // "Unknown reward currency type."
        bool sent;      // analytics and the claim
    } cases[] = {
        {"coins", kCoinBox, true, 50, false, true},
        {"a currency that does not fly", kEnergyBox, true, 0, true, true},
        {"no record (the player's own sent toy)", 0, true, 0, false, false},
        {"no sender to claim from", kCoinBox, false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::engineLog().clear();
        // The recorder and the queue are emptied each round. Otherwise the second row would find
        // two events and two claims where one is expected.
        platform::resetPlatform();
        Comm::cleanQ();
        ToySocialGift* toy = onMap(c.boxId, c.withSender ? &sender : nullptr);
        ASSERT_NE(toy, nullptr);
        const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
        // Called directly, so the result does not depend on where a touch lands.
        toy->claimGiftBox();
        // Compares the gain and not the balance, since the 50 coins of the first row are still
        // there in the later rows.
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN) - coins, c.coins);
        // Compares both ways, so a row that expects no message fails when one is logged.
        EXPECT_EQ(engineLogContains("Assert failed: Unknown reward currency type."), c.unknown);
        EXPECT_EQ(analytics("te_receive_gift"), c.sent ? 1u : 0u);
        EXPECT_EQ(analytics("resource_get"), c.sent ? 1u : 0u);
        EXPECT_EQ(queuedClaims().size(), c.sent ? 1u : 0u);
        EXPECT_TRUE(toy->getClaimStatus());
        // Without a sender no balloon is made, which running() reports as an empty string.
        EXPECT_EQ(running(toy), c.withSender ? "other_profile_open" : "");
    }
}

TEST_F(ToySocialGiftTest, InAFriendsTownEveryTapOpensTheProfileSilentlyAndClaimsNothing) {
    // Has to come before onMap: a toy made in a visited town starts out claimed, so its first
    // notice is already the profile.
    EnvMgr::instance()->setUserId(2002);
    ToySocialGift* toy = onMap(kCoinBox);
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(running(toy), "other_profile_open") << "away from home the sender shows at once";
    // Even one that could be claimed stays unclaimed away from home.
    toy->setClaimStatus(false);
    const int coins = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    // Two taps, because at home the first and the second differ. Here neither may claim or make a
    // sound.
    for (int tap = 0; tap < 2; ++tap) EXPECT_TRUE(toy->quonTouchEnded(touchAt(onToy(toy))));
    EXPECT_EQ(effectsPlayed(), 0);
    EXPECT_FALSE(toy->getClaimStatus());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), coins);
    EXPECT_TRUE(queuedClaims().empty());
    EXPECT_EQ(analytics("te_receive_gift"), 0u);
}

TEST_F(ToySocialGiftTest, TheBalloonCountsAsTheToyAndATouchBesideBothDoesNothing) {
    ToySocialGift* toy = onMap(kCoinBox);
    ASSERT_NE(toy, nullptr);
    step(30);  // the balloon stands open
    auto* icon = CommonUtil::getChildByName<engine::Sprite>(toy->getGiftBox(), "icon");
    ASSERT_NE(icon, nullptr);
    // A point just inside the icon's corner, converted through the icon so that the balloon's own
    // placement is taken in.
    const engine::Vec2 balloon = icon->convertToWorldSpace(engine::Vec2(2.f, 2.f));
    EXPECT_TRUE(toy->quonTouchBegan(touchAt(balloon)));
    EXPECT_TRUE(toy->quonTouchMoved(touchAt(onToy(toy))));
    // 300 units below the middle of the body, clear of both the body and the balloon.
    const engine::Vec2 beside = onToy(toy) + engine::Vec2(0.f, -300.f);
    EXPECT_FALSE(toy->quonTouchBegan(touchAt(beside)));
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    // The release point decides: a touch that ends beside the toy claims nothing, although an
    // earlier one began on the balloon.
    EXPECT_FALSE(toy->quonTouchEnded(touchAt(beside)));
    EXPECT_FALSE(toy->getClaimStatus());
    EXPECT_EQ(effectsPlayed(), 0);
    EXPECT_TRUE(queuedClaims().empty());

    // A hidden balloon is no target.
    toy->getGiftBox()->setVisible(false);
    EXPECT_FALSE(toy->isSelected(balloon));
    // The same point works again once the balloon is shown, so only its visibility made the
    // difference.
    toy->getGiftBox()->setVisible(true);
    EXPECT_TRUE(toy->quonTouchEnded(touchAt(balloon)));
    EXPECT_TRUE(toy->getClaimStatus());
    EXPECT_EQ(queuedClaims().size(), 1u);
}

TEST_F(ToySocialGiftTest, TheSendersPortraitPlaysTheTimelineOfWhoSentIt) {
    // The sender's id picks the timeline: 1001 and 100 have one each, and 2001 stands for other
    // senders.
    const struct {
        int64_t sender;
        const char* timeline;
    } cases[] = {{1001, "my_profile_open"}, {100, "master_profile_open"}, {kFriend, "other_profile_open"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        Person from;
        from.userId = c.sender;
        ToySocialGift* toy = onMap(kCoinBox, &from);
        ASSERT_NE(toy, nullptr);
        // onMap has already shown the gift box. The status must change before the notice is shown
        // again, or the box would come up once more in place of the portrait.
        toy->setClaimStatus(true);
        toy->showNotice(0.f);
        EXPECT_EQ(running(toy), c.timeline);
        EXPECT_TRUE(iconIs(toy, "profile_0001_icon.png")) << "an empty address is the default portrait";
        // One balloon, whatever is shown in turn.
        toy->showGiftBox();
        toy->showProfile();
        // Switching between box and profile must not stack a second balloon on the toy.
        EXPECT_EQ(testkit::childrenOf<ToyGiftBox>(toy).size(), 1u);
    }
}

TEST_F(ToySocialGiftTest, WithoutASenderTheNoticeShowsNothingAndADelayedNoticeShowsLater) {
    ToySocialGift* lonely = onMap(kCoinBox, nullptr);
    ASSERT_NE(lonely, nullptr);
    EXPECT_EQ(lonely->getGiftBox(), nullptr);

    ToySocialGift* toy = ToyMgr::instance()->addSocialGiftToy(kBear, 1, kCoinBox, &sender);
    ASSERT_NE(toy, nullptr);
    // Put on the map by hand, because onMap would show the notice at once and leave no delay to
    // watch.
    stageMap()->addObject(toy);
    toy->showNoticeDelay(2.f);
    // 1.9 s and then 0.2 s more make 2.1 s, so the two checks stand on either side of the 2 s
    // delay.
    stepSeconds(1.9);
    EXPECT_EQ(toy->getGiftBox(), nullptr);
    stepSeconds(0.2);
    EXPECT_EQ(running(toy), "gift_open");
}

TEST_F(ToySocialGiftTest, AGiftBoxPictureIsTakenOnlyByAPlainName) {
    ToySocialGift* toy = onMap(3);
    ASSERT_NE(toy, nullptr);
    EXPECT_TRUE(engineLogContains("Gift box 3 has no plain picture name."));
    // A refused picture name costs only the picture: the balloon still opens, so the gift can
    // still be seen.
    EXPECT_EQ(running(toy), "gift_open");
    EXPECT_FALSE(iconIs(toy, "gift_box_coin.png"));
}

TEST_F(ToySocialGiftTest, ReceivedGiftsNotYetClaimedWalkTheTownWithTheirBox) {
    // The map must be up before the list arrives, because the toys are placed while the list is
    // being read.
    mapWithStart(true, kStartColumn, kStartRow);
    SocialMgr::instance()->setReceiveGiftList(json(R"([
        {"gift_id": 1, "gift_box_id": 2, "toy_id": 12, "toy_level": 2, "sender_id": 2001, "sender_img_url": "1", "status": 1},
        {"gift_id": 2, "gift_box_id": 2, "toy_id": 11, "toy_level": 1, "sender_id": 2002, "status": 2},
        {"gift_id": 3, "gift_box_id": 1, "toy_id": 11, "toy_level": 5, "sender_id": 2003, "status": 0},
        {"gift_id": 4, "gift_box_id": 1, "toy_id": 99, "sender_id": 2004, "status": 1},
        "not a gift"])"));
    // Five entries go in and only the text entry is dropped. The claimed gift and the one with the
    // unknown toy stay in the list without a toy.
    EXPECT_EQ(SocialMgr::instance()->getReceiveGiftList().size(), 4u) << "every gift stays listed, what is none goes";
    EXPECT_TRUE(engineLogContains("Assert failed: Social toy info nullptr."));
    ToyMgr* toys = ToyMgr::instance();
    // The toys keep the order of the list with gaps closed: index 0 is gift 1 and index 1 is gift
    // 3, as gift 2 is claimed.
    const struct {
        int64_t sender;
        int toyId;
        int level;
    } placed[] = {{2001, kCat, 2}, {2003, kBear, 5}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ToySocialGift* toy = toys->getSocialToyFromIndex(i);
        ASSERT_NE(toy, nullptr);
        EXPECT_EQ(toy->getTargetUserInfo()->userId, placed[i].sender);
        EXPECT_EQ(toy->getId(), placed[i].toyId);
        EXPECT_EQ(toy->getLevel(), placed[i].level);
        // The parent is the map node inside the layer, not the layer itself.
        EXPECT_EQ(toy->getParent(), stageMap()->getMapNode());
        EXPECT_FALSE(toy->isWaitHello());
        EXPECT_FALSE(toy->getClaimStatus());
        EXPECT_EQ(running(toy), "gift_open");
    }
    EXPECT_EQ(toys->getSocialToyFromIndex(2), nullptr) << "status 2 is claimed: no toy";
}

TEST_F(ToySocialGiftTest, ReceivedGiftsWithoutAMapAreMadeButNotPlaced) {
    // No stage is made in this test. The toy is kept by the registry alone, with no parent and no
    // notice.
    SocialMgr::instance()->addReceiveGiftList(
        json(R"([{"gift_box_id": 2, "toy_id": 11, "toy_level": 1, "sender_id": 2001, "status": 1}])"));
    ToySocialGift* toy = ToyMgr::instance()->getSocialToyFromIndex(0);
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->getParent(), nullptr);
    EXPECT_EQ(toy->getGiftBox(), nullptr);
}

TEST_F(ToySocialGiftTest, ClearingTheSocialDataTakesTheGiftToysOffTheMapAndReleasesThem) {
    ToySocialGift* first = onMap(kCoinBox);
    ToySocialGift* second = onMap(kEnergyBox);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // These references keep both toys alive after the registry lets go, so that their parent and
    // count can still be read.
    engine::RefPtr<ToySocialGift> watchFirst(first);
    engine::RefPtr<ToySocialGift> watchSecond(second);
    stageMap()->removeObject(second);  // one already off the map, as a cleared town leaves it
    step(1);                           // the autorelease pool lets go of the new toys
    ToyMgr::instance()->clearSocialData();
    EXPECT_EQ(ToyMgr::instance()->getSocialToyFromIndex(0), nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    // A count of 1 means that the registry, the map and the autorelease pool have all let go.
    EXPECT_EQ(watchFirst->getReferenceCount(), 1u) << "only this test holds it";
    EXPECT_EQ(watchSecond->getReferenceCount(), 1u);
    // Clearing an empty list must release nothing a second time, and the frames that follow must
    // run without the toys.
    ToyMgr::instance()->clearSocialData();
    step(3);
}

}  // namespace
