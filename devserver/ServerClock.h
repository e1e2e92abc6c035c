#pragma once
// The server's clock as its client reads it: the client sets its own from a login's "server_time" and
// counts on from there, so a login's answer sets this one too (until then it is the system clock).
// Action fixtures give times on it as the texts "${NOW}", "${NOW+N}" and "${NOW-N}" (N whole seconds).
#include <json/json.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

namespace devserver {

class ServerClock {
public:
    // Milliseconds of a steady clock.
    using Source = std::function<int64_t()>;

    ServerClock();

    // The clock its seconds count on from now on (the steady clock when empty); what it reads now stays.
    void setSource(Source source);
    // Server seconds now.
    int64_t now() const;
    // From now on the clock reads `serverTime` and counts on from it.
    void setTo(int64_t serverTime);
    // Each text of `value` (at any depth) that is a time mark becomes that server time, as a number;
    // other texts stay as they are.
    void fillTimes(Json::Value& value) const;

private:
    int64_t sourceMillis() const;  // with _mutex held
    int64_t nowLocked() const;

    mutable std::mutex _mutex;  // guards the members
    Source _source;
    int64_t _base;
    int64_t _setAtMillis;
};

}  // namespace devserver
