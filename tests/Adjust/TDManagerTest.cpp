#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <json/value.h>

#include "Adjust/TDManager.h"
#include "Toy/Toy.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/GameTest.h"

namespace {

class TDManagerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
    }
    TDManager* td() { return TDManager::instance(); }
    // The properties of the only event of that name.
    Json::Value onlyEvent(const std::string& name) {
        const auto events = platform::analyticsRecorder().eventsNamed(name);
        EXPECT_EQ(events.size(), 1u) << name;
        return events.empty() ? Json::Value() : events[0]["properties"];
    }
    static std::vector<std::string> keysOf(const Json::Value& properties) { return properties.getMemberNames(); }
};

TEST_F(TDManagerTest, StartUpJoinsTheAttributionRecordsAndCountsTheDeviceOnce) {
    platform::analyticsRecorder().setDistinctId("distinct-1");
    td()->init();
    td()->trackNewDevice();
    const auto parameters = platform::attributionRecorder().callsNamed("addSessionCallbackParameter");
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0]["key"].asString(), "ta_distinct_id");
    EXPECT_EQ(parameters[0]["value"].asString(), "distinct-1");
    const auto first = platform::analyticsRecorder().callsNamed("trackFirst");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["event"].asString(), "te_new_device");
}

TEST_F(TDManagerTest, ReasonsKeepTheDataTeamsNumbersAndTexts) {
    struct Case {
        TDManager::ResourceReason reason;
        int number;
        const char* text;
    };
    const std::vector<Case> cases{
        {TDManager::REASON_SHOP_GEM_PURCHASE, 0, "상점에서 현금으로 다이아 구매"},
        {TDManager::REASON_GACHA_PRIZE, 13, "가챠 보상 리워드"},
        {TDManager::REASON_TOY_COLLECTION_EVENT_OLD, 24, "이벤트_토이 수집"},
        {TDManager::REASON_SHOP_PURCHASE_MAIL_2, 27, "상점 구매"},
        {TDManager::REASON_TOY_FACTORY_INSTANT_UPGRADE, 45, "토이 팩토리 즉시 업그레이드 비용"},
        {TDManager::REASON_ACCOUNT_DELETION_BALANCE, 55, "계정 삭제시 잔액 소진"},
        {TDManager::REASON_UNKNOWN, 56, "Unknown"},
        {static_cast<TDManager::ResourceReason>(-1), -1, "Unknown"},
        {static_cast<TDManager::ResourceReason>(1000), 1000, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(static_cast<int>(c.reason), c.number);
        EXPECT_EQ(TDManager::ToReasonString(c.reason), c.text);
    }
    EXPECT_EQ(TDManager::ToReasonString(TDManager::REASON_TOY_COLLECTION_EVENT),
              TDManager::ToReasonString(TDManager::REASON_TOY_COLLECTION_EVENT_OLD));
}

TEST_F(TDManagerTest, MailTypesGiveTheirReasonsAndAnyOtherTheEventReward) {
    struct Case {
        int mailType;
        int reason;
    };
    const std::vector<Case> cases{{102, 15}, {103, 21}, {104, 22}, {105, 8},  {106, 14}, {201, 7},
                                  {301, 25}, {401, 26}, {402, 27}, {501, 17}, {0, 16},  {999, 16}};
    for (const Case& c : cases) EXPECT_EQ(TDManager::reasonFromMailType(c.mailType), c.reason) << c.mailType;
    EXPECT_EQ(TDManager::reasonFromMailType(999), TDManager::REASON_EVENT_REWARD);
}

TEST_F(TDManagerTest, TextsAreCutAtACharacterBoundary) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string cut;
    };
    // "가" is three bytes.
    const std::vector<Case> cases{{"abcdef", 4, "abcd"}, {"ab", 4, "ab"}, {"가나", 4, "가"},
                                  {"가나", 6, "가나"},    {"가나", 5, "가"}, {"가", 2, ""}};
    for (const Case& c : cases) EXPECT_EQ(TDManager::cutAtCharacter(c.text, c.limit), c.cut) << c.text << c.limit;
    std::string notice = "a";
    for (int i = 0; i < 700; ++i) notice += "가";
    td()->trackNoticeRead("n-1", 0, "EVENT", "title", notice);
    const std::string sent = onlyEvent("te_notice_view")["notice_content"].asString();
    EXPECT_EQ(sent.size(), 1u + 3u * 666u);
    EXPECT_EQ(notice.compare(0, sent.size(), sent), 0);
}

TEST_F(TDManagerTest, ResourceEventsByTypeWithEntriesInOrder) {
    td()->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_GACHA_PRIZE, {{"GEM", 5, 105}, {"COIN", 10, 30}});
    td()->trackResourceChange(TDManager::RESOURCE_COST, TDManager::REASON_UNKNOWN, {});
    td()->trackResourceChange(2, TDManager::REASON_SHOP_COIN_PURCHASE, {{"GEM", 1, 1}});
    const Json::Value gain = onlyEvent("resource_get");
    EXPECT_EQ(gain["change_reason"].asString(), "가챠 보상 리워드");
    ASSERT_EQ(gain["resource_info"].size(), 2u);
    EXPECT_EQ(gain["resource_info"][0]["item_id"].asString(), "GEM");
    EXPECT_EQ(gain["resource_info"][0]["change_num"].asInt(), 5);
    EXPECT_EQ(gain["resource_info"][1]["after_num"].asInt(), 30);
    const Json::Value cost = onlyEvent("resource_cost");
    EXPECT_EQ(cost["change_reason"].asString(), "Unknown");
    EXPECT_TRUE(cost["resource_info"].isArray());
    EXPECT_EQ(cost["resource_info"].size(), 0u);
    EXPECT_EQ(platform::analyticsRecorder().callsNamed("track").size(), 2u);
}

TEST_F(TDManagerTest, EventsCarryTheirSpelledKeys) {
    struct Case {
        const char* event;
        std::function<void(TDManager*)> send;
        std::vector<std::string> keys;
    };
    const engine::Vec2 tile(3, 4);
    const std::vector<Case> cases{
        {"login_end", [](TDManager* t) { t->trackLoginEnd(); }, {}},
        {"te_register", [](TDManager* t) { t->trackRegister("GUEST"); }, {"register_type"}},
        {"te_levelup", [](TDManager* t) { t->trackLevelUp(7); }, {}},
        {"te_read_mail", [](TDManager* t) { t->trackReadMail("s", "c", 0); }, {"email_content", "email_subject", "send_time"}},
        {"payment_fail", [](TDManager* t) { t->trackPaymentFail({}, "cancel"); },
         {"currency_type", "fail_reason", "order_id", "payment_amount", "payment_id", "payment_name", "payment_num",
          "payment_type"}},
        {"te_toyball_buy", [](TDManager* t) { t->trackToyBallBuy(5, "BALL", "ball", 1, 30); },
         {"inflow_path", "item_id", "item_name", "item_price", "item_type", "shop_id"}},
        {"te_toyball_open_start", [](TDManager* t) { t->trackToyBallOpenStart(1, "t", 2); },
         {"toy_id", "toy_name", "toy_rating", "toyball_satrt_type"}},
        {"te_bulid_completed", [](TDManager* t) { t->trackMapObjectOpen(9, "HOUSE", 60, false); },
         {"build_id", "build_type", "completed_time", "instant_completed", "real_time"}},
        {"te_build_place", [tile](TDManager* t) { t->trackMapObjectPlace(9, "HOUSE", tile, true); },
         {"build_id", "build_type", "placement_direction", "placement_path", "placement_position"}},
        {"te_gacha_purchase", [](TDManager* t) { t->trackGachaPurchase(3, {}, true); },
         {"is_retry", "item_id", "reward_item_info"}},
        {"te_apply_friend", [](TDManager* t) { t->trackApplyFriend(42, "TownHud"); }, {"apply_friend_type", "friend_id"}},
        {"te_toylab_combie_end", [](TDManager* t) { t->trackToyLabCombieEnd(300, true, {}, {}); },
         {"combie_info", "completed_time", "instant_completed"}},
        {"te_activity_attend", [](TDManager* t) { t->trackEventReward("ToySetEvent", 2, 50); },
         {"activity_id", "activity_type", "complete_rate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        platform::resetPlatform();
        c.send(td());
        EXPECT_EQ(keysOf(onlyEvent(c.event)), c.keys);
    }
}

TEST_F(TDManagerTest, TheSourceTagAndFixedValuesGoWhereTheyBelong) {
    td()->setPreCalledClassName("P6ShopUI");
    td()->trackToyBallBuy(5, "BALL", "ball", 1, 30);
    td()->trackMapObjectCreate(9, "HOUSE", 100, true, 20, false, engine::Vec2(3.5f, 4));
    td()->trackMapObjectUpgrade(9, "HOUSE", 1, 2, 0, false);
    const Json::Value buy = onlyEvent("te_toyball_buy");
    EXPECT_EQ(buy["inflow_path"].asString(), "P6ShopUI");
    EXPECT_EQ(buy["shop_id"].asInt(), 0);
    const Json::Value built = onlyEvent("te_build_constructed");
    EXPECT_EQ(built["construction_method"].asString(), "P6ShopUI");
    EXPECT_DOUBLE_EQ(built["placement_position"]["x"].asDouble(), 3.5);
    EXPECT_EQ(onlyEvent("te_build_upgrade")["real_time"].asString(), "1970-01-01 00:00:00");
}

TEST_F(TDManagerTest, ACrossingSendsBothInputsInSlotOrder) {
    Toy* toy = Toy::create();
    toy->setId(31);
    toy->setLevel(4);
    TDManager::CombieInfo first, second;
    first.setInfo(toy, 1);
    second.setInfo(nullptr, 2);
    td()->trackToyLabCombieStart(true, first, second);
    const Json::Value start = onlyEvent("te_toylab_combie_start");
    EXPECT_TRUE(start["is_combie_repeat"].asBool());
    ASSERT_EQ(start["combie_info"].size(), 2u);
    EXPECT_EQ(start["combie_info"][0]["combie_info_index"].asInt(), 1);
    EXPECT_EQ(start["combie_info"][0]["combie_info_toy_id"].asInt(), 31);
    EXPECT_EQ(start["combie_info"][0]["combie_info_toy_level"].asInt(), 4);
    EXPECT_EQ(start["combie_info"][1]["combie_info_toy_id"].asInt(), 0);
    EXPECT_EQ(start["combie_info"][1]["combie_info_index"].asInt(), 2);
    EXPECT_EQ(start["combie_info"][1]["combie_info_toy_name"].asString(), "");
}

}  // namespace

namespace {

class TDManagerPropertiesTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
    }
    static std::vector<std::string> lastKeys(const char* call) {
        const auto records = platform::analyticsRecorder().callsNamed(call);
        return records.empty() ? std::vector<std::string>{"<none>"} : records.back()["properties"].getMemberNames();
    }
};

TEST_F(TDManagerPropertiesTest, MasksChooseTheirKeys) {
    struct Case {
        bool super;
        int mask;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases{
        {true, 0, {}},
        {true, 1, {"account", "channel", "client_version"}},
        {true, 2, {"nick_name", "tmp_account_exp", "tmp_account_level"}},
        {true, 4, {"tmp_free_coin", "tmp_free_dia", "tmp_heart", "tmp_paid_coin", "tmp_paid_dia", "tmp_point"}},
        {true, 8, {"tmp_point", "tmp_toy"}},
        {true, 24, {"tmp_build_num", "tmp_point", "tmp_toy"}},
        {false, 1, {"nick_name", "total_login_day"}},
        {false, 4, {"current_point", "current_toy"}},
        {false, 255,
         {"current_free_coin", "current_free_dia", "current_heart", "current_paid_coin", "current_paid_dia",
          "current_point", "current_toy", "nick_name", "total_login_day"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        if (c.super) {
            TDManager::instance()->setSuperProperties(c.mask);
            EXPECT_EQ(lastKeys("setSuperProperties"), c.keys);
        } else {
            TDManager::instance()->userDataSet(c.mask);
            EXPECT_EQ(lastKeys("userSet"), c.keys);
        }
    }
    EXPECT_EQ(platform::analyticsRecorder().callsNamed("userSet").back()["properties"]["total_login_day"].asInt(), 0);
}

}  // namespace
