#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "engine/base/Log.h"
#include "platform/PlatformReset.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/support/GameTest.h"

namespace {

class AdjustCallerTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        platform::resetPlatform();
    }
    AdjustCaller* caller() { return AdjustCaller::Instance(); }
    std::size_t trackedEvents() const { return platform::attributionRecorder().callsNamed("trackEvent").size(); }
};

TEST_F(AdjustCallerTest, DevelopmentTokensAreDistinctAndShapedLikeTheService) {
    const std::vector<std::string> tokens = AdjustCaller::tokensFromSetting("");
    ASSERT_EQ(tokens.size(), static_cast<std::size_t>(AdjustCaller::kTokenCount));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].size(), 6u);
        for (std::size_t j = i + 1; j < tokens.size(); ++j) EXPECT_NE(tokens[i], tokens[j]);
    }
    // A list of the wrong length is not used half.
    EXPECT_EQ(AdjustCaller::tokensFromSetting("abc123,def456"), tokens);
}

TEST_F(AdjustCallerTest, ABuildsFullListIsUsedInItsOrder) {
    std::string setting;
    for (int i = 0; i < AdjustCaller::kTokenCount; ++i) setting += (i ? "," : "") + std::string("t") + std::to_string(i);
    const std::vector<std::string> tokens = AdjustCaller::tokensFromSetting(setting);
    ASSERT_EQ(tokens.size(), static_cast<std::size_t>(AdjustCaller::kTokenCount));
    EXPECT_EQ(tokens.front(), "t0");
    EXPECT_EQ(tokens.back(), "t" + std::to_string(AdjustCaller::kTokenCount - 1));
}

TEST_F(AdjustCallerTest, LoginAndGameEventsTrackTheirTokensAndNothingOutsideTheRange) {
    caller()->sendLogin(false);
    caller()->sendGameEvent(0);
    caller()->sendGameEvent(47);
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken(caller()->loginToken()).size(), 1u);
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken(caller()->gameEventToken(0)).size(), 1u);
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken(caller()->gameEventToken(47)).size(), 1u);
    for (int type : {48, -1}) {
        engine::engineLog().clear();
        caller()->sendGameEvent(type);
        EXPECT_TRUE(engineLogContains("Unknown adjust game event.")) << type;
    }
    EXPECT_EQ(trackedEvents(), 3u);
}

TEST_F(AdjustCallerTest, OnlyLevelsTwoToThirtyAreTracked) {
    for (int level : {1, 2, 30, 31}) caller()->sendLevelReached(level);
    EXPECT_EQ(trackedEvents(), 2u);
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken(caller()->levelToken(2)).size(), 1u);
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken(caller()->levelToken(30)).size(), 1u);
}

TEST_F(AdjustCallerTest, AStorePurchaseCarriesTheAmountAndIsoCurrencyAndItsTransaction) {
    struct Case {
        double amount;
        const char* transactionId;
        bool hasTransaction;
    };
    for (const Case& c : std::vector<Case>{{1200.0, "GPA.1", true}, {12.5, "", false}}) {
        platform::resetPlatform();
        caller()->sendPurchase("gem_pack_1", c.amount, "KRW", c.transactionId);
        const auto events = platform::attributionRecorder().eventsWithToken(caller()->purchaseToken());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_DOUBLE_EQ(events[0]["revenue"].asDouble(), c.amount);
        EXPECT_EQ(events[0]["currency"].asString(), "KRW");
        EXPECT_EQ(events[0]["productId"].asString(), "gem_pack_1");
        EXPECT_EQ(events[0].isMember("transactionId"), c.hasTransaction);
    }
}

TEST_F(AdjustCallerTest, AnInGamePurchaseIsTrackedWithoutRevenue) {
    caller()->sendInGamePurchase("gacha_7");
    const auto events = platform::attributionRecorder().eventsWithToken(caller()->purchaseToken());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["productId"].asString(), "gacha_7");
    EXPECT_FALSE(events[0].isMember("revenue"));
    EXPECT_FALSE(events[0].isMember("currency"));
}

}  // namespace
