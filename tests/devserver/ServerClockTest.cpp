// The server clock the fixtures' time marks are read on.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "devserver/ServerClock.h"
#include "devserver/ServerLog.h"
#include "tests/support/JsonText.h"

namespace devserver_test {
namespace {

using testkit::json;

// Whole seconds that may have passed since `from`, rounded up: the clock's reading lies within them.
int64_t secondsSince(std::chrono::steady_clock::time_point from) {
    const auto passed = std::chrono::steady_clock::now() - from;
    return std::chrono::duration_cast<std::chrono::seconds>(passed).count() + 1;
}

TEST(ServerClockTest, TheMarksBecomeTimesOnTheSetClockAndOtherTextsStay) {
    devserver::serverLog().setEcho(false);
    devserver::serverLog().clear();
    devserver::ServerClock clock;
    const auto setAt = std::chrono::steady_clock::now();
    clock.setTo(1700000000);
    Json::Value value = json(R"({"open": "${NOW+5}", "list": [{"reg": "${NOW-55}"}, "${NOW}"],
        "texts": ["${NOW+x}", "${NOW+}", "${NOWISH}", "${NOW+1234567890}", " ${NOW}", "plain", 7]})");
    clock.fillTimes(value);
    const int64_t now = value["list"][1].asInt64();
    EXPECT_GE(now, 1700000000);
    EXPECT_LE(now, 1700000000 + secondsSince(setAt));
    // one reading for the whole document
    EXPECT_EQ(value["open"], Json::Value(static_cast<Json::Int64>(now + 5)));
    EXPECT_EQ(value["list"][0]["reg"], Json::Value(static_cast<Json::Int64>(now - 55)));
    EXPECT_EQ(value["texts"], json(R"(["${NOW+x}", "${NOW+}", "${NOWISH}", "${NOW+1234567890}", " ${NOW}", "plain", 7])"));
    EXPECT_TRUE(devserver::serverLog().contains("time mark not understood, left as it is: ${NOW+x}"));
}

TEST(ServerClockTest, UntilSetItReadsTheSystemClock) {
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const devserver::ServerClock clock;
    EXPECT_GE(clock.now(), before);
    EXPECT_LE(clock.now(), static_cast<int64_t>(std::time(nullptr)) + 1);
}

// A clock of the client's own (one that runs faster than real time): whole seconds of it, from the time set,
// whatever the wall clock did; a new source keeps the reading it had.
TEST(ServerClockTest, AGivenSourceCountsItsSeconds) {
    devserver::ServerClock clock;
    int64_t millis = 5000;
    clock.setSource([&millis] { return millis; });
    clock.setTo(1700000000);
    millis += 999;
    EXPECT_EQ(clock.now(), 1700000000);
    millis += 1;
    EXPECT_EQ(clock.now(), 1700000001);
    millis += 100000;
    EXPECT_EQ(clock.now(), 1700000101);
    clock.setSource(nullptr);
    EXPECT_EQ(clock.now(), 1700000101);
}

}  // namespace
}  // namespace devserver_test
