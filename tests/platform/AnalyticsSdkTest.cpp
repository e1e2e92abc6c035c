/*
 * Calls the static TDAnalytics methods and reads back, as JSON entries, what
 * platform::analyticsRecorder() kept of them. Property sets are built in TDJSONObject values first
 * and then handed to a call. One test looks at the order and arguments of different calls, the
 * other at how property values come through. Both count or index from the first entry, so they
 * need a recorder that is empty when they start.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/analytics/TDAnalytics.h"
#include "tests/platform/PlatformTest.h"

namespace {

using thinkingdata::TDAnalytics;
using thinkingdata::TDJSONObject;

class AnalyticsSdk : public PlatformTest {};

TEST_F(AnalyticsSdk, EveryCallIsRecordedInOrderWithItsArguments) {
    // The id has to be scripted before it is asked for. Reading it leaves no entry: getDistinctId
    // is missing from the eight names expected below.
    platform::analyticsRecorder().setDistinctId("distinct-1");
    TDAnalytics::init("app-id-from-settings", "https://receiver.example");
    EXPECT_EQ(TDAnalytics::getDistinctId(), "distinct-1");
    TDAnalytics::login("user-key");
    TDAnalytics::enableAutoTrack();
    TDJSONObject super;
    super.setString("client_version", "1.0");
    TDAnalytics::setSuperProperties(super);
    TDAnalytics::userSet(super);
    TDAnalytics::userSetOnce(super);
    TDAnalytics::track("te_splash");
    thinkingdata::TDFirstEventModel first("te_register", "device-1");
    first.setProperties(super);
    TDAnalytics::trackFirst(first);

    std::vector<std::string> calls;
    for (const auto& record : platform::analyticsRecorder().entries()) calls.push_back(record["call"].asString());
    // Comparing the whole list catches an extra or missing call as well as a wrong order, and it
    // guards the fixed indexes used next.
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "login", "enableAutoTrack", "setSuperProperties", "userSet",
                                               "userSetOnce", "track", "trackFirst"}));
    const auto records = platform::analyticsRecorder().entries();
    EXPECT_EQ(records[0],
              json(R"({"call":"init","appId":"app-id-from-settings","serverUrl":"https://receiver.example"})"));
    // The calls after init name no app, which shows in their entries as an empty appId, not an
    // absent one.
    EXPECT_EQ(records[1], json(R"({"call":"login","appId":"","accountId":"user-key"})"));
    EXPECT_EQ(records[6], json(R"({"call":"track","appId":"","event":"te_splash","properties":{}})"));
    EXPECT_EQ(records[7], json(R"({"call":"trackFirst","appId":"","event":"te_register","firstCheckId":"device-1",
                                    "properties":{"client_version":"1.0"}})"));
}

TEST_F(AnalyticsSdk, PropertiesKeepEveryValueKindAndALaterValueReplacesAKey) {
    TDJSONObject position;
    position.setNumber("x", 12.5);
    position.setNumber("y", 3.0);
    TDJSONObject entry;
    entry.setString("item_id", "GEM");
    TDJSONObject properties;
    properties.setString("change_reason", "first");
    properties.setString("change_reason", "second");
    properties.setNumber("count", int32_t(-3));
    // 1 << 40 is 1099511627776, too large for 32 bits, so a narrowed value would fail the
    // comparison below.
    properties.setNumber("total", int64_t(1) << 40);
    properties.setBool("flag", true);
    properties.setDateTime("real_time", "1970-01-01 00:05:00");
    properties.setJsonObject("position", position);
    // The same entry goes in twice, and both copies must come out.
    properties.setList("resource_info", {entry, entry});
    TDAnalytics::track("resource_get", properties);
    TDAnalytics::track("resource_cost");
    TDAnalytics::track("resource_get");

    const auto events = platform::analyticsRecorder().eventsNamed("resource_get");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["properties"], json(R"({"change_reason":"second","count":-3,"total":1099511627776,
        "flag":true,"real_time":"1970-01-01 00:05:00","position":{"x":12.5,"y":3.0},
        "resource_info":[{"item_id":"GEM"},{"item_id":"GEM"}]})"));
    // An event without properties carries an empty object; a null value would not compare equal.
    EXPECT_EQ(events[1]["properties"], Json::Value(Json::objectValue));
    EXPECT_EQ(platform::analyticsRecorder().callsNamed("track").size(), 3u);
}

}  // namespace
