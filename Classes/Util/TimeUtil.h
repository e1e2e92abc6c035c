#pragma once
// Second counts and time stamps as the texts the screens show, plus a stopwatch for server answers.
// The unit wordings are localised formats looked up by key ("TIME_STYLE_D_H" and kin), filled with the
// numbers of their row; a key without text gives "". Time stamps are seconds since 1970-01-01 UTC.
// Main thread only.
#include <cstdint>
#include <string>

class TimeUtil {
public:
    // The device's wall clock in whole seconds (not milliseconds, whatever the name says).
    static int64_t nowInMillisecond();

    // A duration with at most two units ("TIME_STYLE_" keys).
    static std::string toString(int seconds);
    // A remaining time with one unit ("LEFT_TIME_STYLE_" keys); seconds only under a minute and when asked.
    static std::string toLimitString(int seconds, bool showSeconds);
    // A remaining time with at most two units ("LEFT_TIME_STYLE_" keys).
    static std::string toLimitStringDetail(int seconds);
    // An elapsed time with one unit ("BEFORE_TIME_STYLE_" keys).
    static std::string toBeforeString(int seconds);

    // Local "2024/3/5 14:07:09", or "2024/3/5 14:07" without seconds.
    static std::string toTimeString(int64_t timeStamp, bool withSeconds);
    // "HH:MM" while a whole hour remains, else "MM:SS".
    static std::string toSimpleString(int64_t seconds);
    // Local "MM.DD - MM.DD".
    static std::string toDateRangeString(int64_t startStamp, int64_t endStamp);
    // UTC "2024-03-05 05:07:09", the stamp form of analytics events.
    static std::string toTDString(int64_t timeStamp);

    // --- stopwatch ---------------------------------------------------------------------------------------
    static void tick();
    // Seconds since the last tick (since the clock's epoch before any); also logged as information.
    static double tock();

private:
    struct Units {
        int days;
        int hours;
        int minutes;
        int rest;
    };
    static Units split(int seconds);
    // The at-most-two-units wording of toString and toLimitStringDetail, under the key prefix.
    static std::string twoUnits(const char* prefix, int seconds);
    static std::string unitText(const std::string& key, int number);
    static std::string unitText(const std::string& key, int first, int second);

    static int64_t tickTime;  // wall-clock microseconds of the last tick
};
