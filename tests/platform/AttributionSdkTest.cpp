/*
 * Makes the calls of the Adjust interface and compares them with the JSON entries kept by
 * platform::attributionRecorder(). One test follows a start-up and a pause and resume in order;
 * the other checks which fields an event entry holds. Settings are put on an AdjustConfig or
 * AdjustEvent before it is passed on.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>

#include "platform/sdk/attribution/Adjust.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/platform/PlatformTest.h"

namespace {

using adjust::Adjust;

class AttributionSdk : public PlatformTest {};

TEST_F(AttributionSdk, EveryCallIsRecordedInOrderWithItsArguments) {
    platform::attributionRecorder().setAdid("adid-1");
    Adjust::addSessionCallbackParameter("ta_distinct_id", "distinct-1");
    adjust::AdjustConfig config("token-from-settings", adjust::AdjustEnvironmentProduction);
    config.setLogLevel(adjust::AdjustLogLevel::Verbose);
    Adjust::start(config);
    Adjust::setPushToken("push-1");
    Adjust::onPause();
    Adjust::onResume();
    // Six Adjust calls are made but five entries expected, because asking for the adid is not
    // recorded.
    EXPECT_EQ(Adjust::getAdid(), "adid-1");

    const auto records = platform::attributionRecorder().entries();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0],
              json(R"({"call":"addSessionCallbackParameter","key":"ta_distinct_id","value":"distinct-1"})"));
    // The environment and log level are recorded as lower-case words, not as enum numbers.
    EXPECT_EQ(records[1], json(R"({"call":"start","appToken":"token-from-settings","environment":"production",
                                    "logLevel":"verbose"})"));
    EXPECT_EQ(records[2], json(R"({"call":"setPushToken","token":"push-1"})"));
    EXPECT_EQ(records[3]["call"], "onPause");
    EXPECT_EQ(records[4]["call"], "onResume");
}

TEST_F(AttributionSdk, AnEventCarriesOnlyWhatWasSetOnIt) {
    adjust::AdjustEvent purchase("purchase-token");
    purchase.setProductId("gem_100");
    purchase.setRevenue(12.5, "USD");
    purchase.setTransactionId("order-1");
    Adjust::trackEvent(purchase);
    Adjust::trackEvent(adjust::AdjustEvent("login-token"));

    // The at(0) call throws when no event has the token, which fails the test where operator[]
    // would read out of range.
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken("purchase-token").at(0),
              json(R"({"call":"trackEvent","token":"purchase-token","productId":"gem_100","revenue":12.5,
                        "currency":"USD","transactionId":"order-1"})"));
    // The comparison is exact, so fields that were not set must be absent, not present as null,
    // zero or empty text.
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken("login-token").at(0),
              json(R"({"call":"trackEvent","token":"login-token"})"));
    EXPECT_TRUE(platform::attributionRecorder().eventsWithToken("other").empty());
}

}  // namespace
