/*
 * Turns second counts and time stamps into display texts, and measures elapsed time between tick()
 * and tock(). Durations go through split() into days, hours, minutes and seconds; the largest
 * non-zero unit then picks the key of a localised format, which unitText() fills. Stamps go
 * through breakDown() into calendar fields, and a stamp that fails there gives an empty text. The
 * stopwatch keeps its one start time in tickTime, so all callers share it.
 */
#include "Util/TimeUtil.h"

#include <ctime>

#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Util/make_string.h"
#include "engine/base/Log.h"
#include "engine/core/TimeSource.h"

int64_t TimeUtil::tickTime = 0;

namespace {

// False (logged) for a stamp the C library cannot break into a date.
bool breakDown(int64_t timeStamp, bool local, std::tm& parts) {
    const std::time_t time = static_cast<std::time_t>(timeStamp);
    // Both calls fill the caller's struct and return null on failure, for instance when the year
    // does not fit its field.
    if (local ? localtime_r(&time, &parts) : gmtime_r(&time, &parts)) return true;
    engine::log("TimeUtil: %lld is no date", static_cast<long long>(timeStamp));
    return false;
}

}  // namespace

int64_t TimeUtil::nowInMillisecond() {
    return static_cast<int64_t>(engine::TimeSource::getInstance()->getWallSeconds());
}

// --- unit texts ------------------------------------------------------------------------------------------

TimeUtil::Units TimeUtil::split(int seconds) {
    // Each remainder drops the larger units first: 93784 seconds give 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    return Units{seconds / 86400, (seconds % 86400) / 3600, (seconds % 3600) / 60, seconds % 60};
}

std::string TimeUtil::unitText(const std::string& key, int number) {
    return make_string::format(STR::getUIText(key), number);
}

std::string TimeUtil::unitText(const std::string& key, int first, int second) {
    return make_string::format(STR::getUIText(key), first, second);
}

std::string TimeUtil::twoUnits(const char* prefix, int seconds) {
    const Units u = split(seconds);
    const std::string p = prefix;
    // Only the unit directly below the largest may join it, and a zero there is left out. So 90000
    // seconds use "D_H" with 1 and 1, while 86430 seconds use "D" with 1 and the 30 seconds are
    // dropped.
    if (u.days >= 1) return u.hours < 1 ? unitText(p + "D", u.days) : unitText(p + "D_H", u.days, u.hours);
    if (u.hours >= 1) return u.minutes < 1 ? unitText(p + "H", u.hours) : unitText(p + "H_M", u.hours, u.minutes);
    if (u.minutes >= 1) return u.rest < 1 ? unitText(p + "M", u.minutes) : unitText(p + "M_S", u.minutes, u.rest);
    return unitText(p + "S", u.rest);
}

std::string TimeUtil::toString(int seconds) { return twoUnits("TIME_STYLE_", seconds); }

std::string TimeUtil::toLimitStringDetail(int seconds) { return twoUnits("LEFT_TIME_STYLE_", seconds); }

std::string TimeUtil::toLimitString(int seconds, bool showSeconds) {
    const Units u = split(seconds);
    if (u.days >= 1) return unitText("LEFT_TIME_STYLE_D", u.days);
    if (u.hours >= 1) return unitText("LEFT_TIME_STYLE_H", u.hours);
    // With 45 seconds left this gives 45 in the seconds wording, or 0 in the minutes wording when
    // showSeconds is false.
    if (u.minutes < 1 && showSeconds) return unitText("LEFT_TIME_STYLE_S", u.rest);
    return unitText("LEFT_TIME_STYLE_M", u.minutes);
}

std::string TimeUtil::toBeforeString(int seconds) {
    const Units u = split(seconds);
    if (u.days >= 1) return unitText("BEFORE_TIME_STYLE_D", u.days);
    if (u.hours >= 1) return unitText("BEFORE_TIME_STYLE_H", u.hours);
    // Seconds have no wording here, so anything under a minute reads as 0 minutes.
    return unitText("BEFORE_TIME_STYLE_M", u.minutes);
}

// --- clock and date texts --------------------------------------------------------------------------------

std::string TimeUtil::toTimeString(int64_t timeStamp, bool withSeconds) {
    std::tm t{};
    if (!breakDown(timeStamp, true, t)) return "";
    // The tm fields count years from 1900 and months from 0, hence the two corrections.
    const std::string date = make_string::format("%d/%d/%d ", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return date + (withSeconds ? make_string::format("%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec)
                               : make_string::format("%02d:%02d", t.tm_hour, t.tm_min));
}

std::string TimeUtil::toSimpleString(int64_t seconds) {
    // 3725 seconds give "01:02", the odd 5 seconds being dropped, and 125 seconds give "02:05".
    // Two digits are a minimum: 360000 seconds give "100:00".
    const int64_t hours = seconds / 3600;
    if (hours >= 1) return make_string::format("%02lld:%02lld", static_cast<long long>(hours),
                                               static_cast<long long>((seconds % 3600) / 60));
    return make_string::format("%02lld:%02lld", static_cast<long long>(seconds / 60),
                               static_cast<long long>(seconds % 60));
}

std::string TimeUtil::toDateRangeString(int64_t startStamp, int64_t endStamp) {
    std::tm start{};
    std::tm end{};
    // One bad stamp empties the whole range, so half a range is never shown.
    if (!breakDown(startStamp, true, start) || !breakDown(endStamp, true, end)) return "";
    return make_string::format("%02d.%02d - %02d.%02d", start.tm_mon + 1, start.tm_mday, end.tm_mon + 1, end.tm_mday);
}

std::string TimeUtil::toTDString(int64_t timeStamp) {
    std::tm parts{};
    if (!breakDown(timeStamp, false, parts)) return "";
    // The pattern takes 19 characters and a terminator for a four-digit year.
    char text[32] = {0};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// --- stopwatch -------------------------------------------------------------------------------------------

void TimeUtil::tick() { tickTime = engine::TimeSource::getInstance()->getWallMicros(); }

double TimeUtil::tock() {
    // tickTime stays as it is, so several calls after one tick() all measure from the same start.
    // A difference of 2500000 microseconds gives 2.5.
    const double elapsed =
        static_cast<double>(engine::TimeSource::getInstance()->getWallMicros() - tickTime) / 1000000.0;
    GameLog::info("%f elapsed.", elapsed);
    return elapsed;
}
