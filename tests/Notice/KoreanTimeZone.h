#pragma once
// Local times of the notice tests are Korean: nine hours east of UTC, without daylight saving. The zone
// before comes back when the holder goes.
#include <cstdlib>
#include <ctime>
#include <string>

namespace notice_test {

class KoreanTimeZone {
public:
    KoreanTimeZone() {
        const char* zone = std::getenv("TZ");
        _had = zone != nullptr;
        if (_had) _saved = zone;
        setZone("KST-9");
    }
    ~KoreanTimeZone() {
        if (_had) setZone(_saved.c_str());
        else unsetenv("TZ");
        tzset();
    }
    KoreanTimeZone(const KoreanTimeZone&) = delete;
    KoreanTimeZone& operator=(const KoreanTimeZone&) = delete;

private:
    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    bool _had = false;
    std::string _saved;
};

// 2024-05-01 00:00:00 in Korea.
constexpr int64_t kMayFirstKst = 1714489200;

}  // namespace notice_test
