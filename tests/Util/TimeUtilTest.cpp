/*
 * Checks the texts TimeUtil makes of durations and time stamps, and how its stopwatch follows the
 * engine clock. Before each test the fixture pins the time zone and installs short formats through
 * STR, so the expected strings depend neither on the machine's zone nor on the game's own wording.
 * TZ belongs to the whole process, which is why its old value is saved and put back afterwards. A
 * test may replace the zone or the texts midway; the calls after that are expected to follow the
 * change.
 */
#include "Util/TimeUtil.h"

#include <stdlib.h>
#include <time.h>

#include <string>

#include <json/value.h>

#include "Frame/STR.h"
#include "engine/core/TimeSource.h"
#include "tests/support/GameTest.h"

namespace {

class TimeUtilTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        const char* zone = getenv("TZ");
        // Copied into a string because the setenv in setZone may overwrite or free the storage
        // getenv points into.
        _savedZone = zone ? zone : "";
        // An unset TZ and an empty one both give an empty string here; the flag tells them apart
        // for TearDown.
        _hadZone = zone != nullptr;
        // Nine hours east of UTC, without daylight saving.
        setZone("KST-9");
        setTexts({
            {"TIME_STYLE_D", "%dd"},           {"TIME_STYLE_D_H", "%dd %dh"},     {"TIME_STYLE_H", "%dh"},
            {"TIME_STYLE_H_M", "%dh %dm"},     {"TIME_STYLE_M", "%dm"},           {"TIME_STYLE_M_S", "%dm %ds"},
            {"TIME_STYLE_S", "%ds"},           {"LEFT_TIME_STYLE_D", "%d days left"},
            {"LEFT_TIME_STYLE_D_H", "%d days %d hours left"},                     {"LEFT_TIME_STYLE_H", "%d hours left"},
            {"LEFT_TIME_STYLE_H_M", "%d hours %d minutes left"},                  {"LEFT_TIME_STYLE_M", "%d minutes left"},
            {"LEFT_TIME_STYLE_M_S", "%d minutes %d seconds left"},                {"LEFT_TIME_STYLE_S", "%d seconds left"},
            {"BEFORE_TIME_STYLE_D", "%d days ago"}, {"BEFORE_TIME_STYLE_H", "%d hours ago"},
            {"BEFORE_TIME_STYLE_M", "%d minutes ago"},
        });
    }
    void TearDown() override {
        if (_hadZone) {
            setZone(_savedZone.c_str());
        } else {
            // There was no TZ before, so it is removed rather than set to an empty value, and
            // tzset makes the C library take note.
            unsetenv("TZ");
            tzset();
        }
        testkit::GameTest::TearDown();
    }
    // Without tzset a later local-time conversion could still use the old zone; with it a test can
    // switch zones between two expectations.
    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    // Wraps the pairs as langinfo rows of type UI, the form STR::setLangInfo reads.
    static void setTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        Json::Value table;
        for (const auto& [key, text] : texts) {
            Json::Value entry;
            entry["id"] = key;
            entry["name"] = text;
            entry["type"] = "UI";
            table["langinfo"].append(entry);
        }
        STR::setLangInfo(table);
    }

private:
    std::string _savedZone;
    bool _hadZone = false;
};

struct UnitCase {
    int seconds;
    const char* text;
};

TEST_F(TimeUtilTest, DurationsWithAtMostTwoUnits) {
    // The two largest units are kept and the rest is cut, not rounded. 90061 is 1 day, 1 hour, 1
    // minute and 1 second and gives "1d 1h"; 89999 is 1 day and 59m 59s, so the hour is zero and
    // only "1d" is left. A negative value keeps its sign.
    const UnitCase cases[] = {
        {0, "0s"},      {59, "59s"},          {60, "1m"},         {61, "1m 1s"},   {3599, "59m 59s"},
        {3600, "1h"},   {3660, "1h 1m"},      {3661, "1h 1m"},    {86400, "1d"},   {90061, "1d 1h"},
        {89999, "1d"},  {172799, "1d 23h"},   {-30, "-30s"},
    };
    for (const UnitCase& c : cases) EXPECT_EQ(TimeUtil::toString(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(TimeUtil::toLimitStringDetail(90061), "1 days 1 hours left");
    EXPECT_EQ(TimeUtil::toLimitStringDetail(125), "2 minutes 5 seconds left");
    EXPECT_EQ(TimeUtil::toLimitStringDetail(7200), "2 hours left");
}

TEST_F(TimeUtilTest, RemainingAndElapsedWithOneUnit) {
    const struct {
        int seconds;
        bool showSeconds;
        const char* text;
    } left[] = {
        {59, false, "0 minutes left"}, {59, true, "59 seconds left"}, {60, true, "1 minutes left"},
        {7199, true, "1 hours left"},   {172799, true, "1 days left"}, {0, true, "0 seconds left"},
    };
    for (const auto& c : left) {
        EXPECT_EQ(TimeUtil::toLimitString(c.seconds, c.showSeconds), c.text) << c.seconds << " " << c.showSeconds;
    }
    const UnitCase before[] = {{30, "0 minutes ago"}, {600, "10 minutes ago"}, {7300, "2 hours ago"},
                               {200000, "2 days ago"}};
    for (const UnitCase& c : before) EXPECT_EQ(TimeUtil::toBeforeString(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeUtilTest, HostileWordingsAreShownAsTheyStand) {
    // Downloaded texts are formats: ones that do not match their numbers are shown as they stand.
    setTexts({{"TIME_STYLE_S", "%s%s%s%n"}, {"TIME_STYLE_M", "%s minutes"}, {"TIME_STYLE_M_S", "%d:%d:%d"},
              {"TIME_STYLE_D_H", "%dd"}});
    // Used as a printf format, this text would read arguments nobody passed and write through one
    // of them at %n.
    EXPECT_EQ(TimeUtil::toString(5), "%s%s%s%n");
    EXPECT_EQ(TimeUtil::toString(120), "%s minutes");
    EXPECT_EQ(TimeUtil::toString(61), "%d:%d:%d");
    // One conversion for two numbers still works as a format: it takes the days, and the hour is
    // dropped.
    EXPECT_EQ(TimeUtil::toString(90061), "1d");
}

TEST_F(TimeUtilTest, ClockAndDateTexts) {
    const int64_t stamp = 1709615229;  // 2024-03-05 05:07:09 UTC, 14:07:09 nine hours east
    EXPECT_EQ(TimeUtil::toTimeString(stamp, true), "2024/3/5 14:07:09");
    EXPECT_EQ(TimeUtil::toTimeString(stamp, false), "2024/3/5 14:07");
    EXPECT_EQ(TimeUtil::toTDString(stamp), "2024-03-05 05:07:09");
    // 2024-03-04 20:00 UTC is already the 5th locally; 2024-04-01 00:00 UTC is the 1st.
    EXPECT_EQ(TimeUtil::toDateRangeString(1709582400, 1711929600), "03.05 - 04.01");
    // Changing the zone separates the local texts from the UTC one: the clock and the date range
    // move, toTDString does not.
    setZone("UTC0");
    EXPECT_EQ(TimeUtil::toTimeString(stamp, true), "2024/3/5 05:07:09");
    EXPECT_EQ(TimeUtil::toDateRangeString(1709582400, 1711929600), "03.04 - 04.01");
    EXPECT_EQ(TimeUtil::toTDString(stamp), "2024-03-05 05:07:09");
}

TEST_F(TimeUtilTest, StampsTheCLibraryCannotDate) {
    // So many seconds lead to a year that does not fit the int of struct tm, so the C library's
    // conversion fails.
    const int64_t far = INT64_MAX;
    EXPECT_EQ(TimeUtil::toTimeString(far, true), "");
    // One end without a date empties the whole range, although the other end is valid.
    EXPECT_EQ(TimeUtil::toDateRangeString(0, far), "");
    EXPECT_EQ(TimeUtil::toTDString(far), "");
    EXPECT_TRUE(engineLogContains("is no date"));
}

TEST_F(TimeUtilTest, Countdown) {
    const struct {
        int64_t seconds;
        // From an hour up the fields are hours and minutes, below it minutes and seconds: 3725 is
        // 1h 2m 5s and gives 01:02, while 125 gives 02:05. Hours do not wrap at a day, so 90000
        // gives 25:00.
        const char* text;
    } cases[] = {{3725, "01:02"}, {125, "02:05"}, {3599, "59:59"}, {3600, "01:00"}, {0, "00:00"},
                 {90000, "25:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimeUtil::toSimpleString(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeUtilTest, ClockReadsAndStopwatch) {
    // Microseconds divided by a million: the value is in whole seconds, whatever the method's name
    // says.
    EXPECT_EQ(TimeUtil::nowInMillisecond(), testkit::kStartWallMicros / 1000000);
    // Before any tick the stopwatch measures from the clock's epoch.
    EXPECT_DOUBLE_EQ(TimeUtil::tock(), static_cast<double>(testkit::kStartWallMicros) / 1e6);
    TimeUtil::tick();
    step(3, 0.25f);
    EXPECT_DOUBLE_EQ(TimeUtil::tock(), 0.75);
    EXPECT_TRUE(engineLogContains("0.750000 elapsed."));
    // After 0.75 s the fraction is cut off and the count has not moved; the fourth quarter-second
    // step below completes a second.
    EXPECT_EQ(TimeUtil::nowInMillisecond(), testkit::kStartWallMicros / 1000000);
    step(1, 0.25f);
    EXPECT_EQ(TimeUtil::nowInMillisecond(), testkit::kStartWallMicros / 1000000 + 1);
}

}  // namespace
