#pragma once
// The server's clock as its client reads it: the client sets its own from a login's "server_time" and
// counts on from there, so a login's answer sets this one too (until then it is the system clock).
// Action fixtures give times on it as the texts "${NOW}", "${NOW+N}" and "${NOW-N}" (N whole seconds).
#include <json/json.h>

#include <chrono>
#include <cstdint>
#include <mutex>

namespace devserver {

class ServerClock {
public:
    ServerClock();

    // Server seconds now.
    int64_t now() const;
    // From now on the clock reads `serverTime` and counts on from it.
    void setTo(int64_t serverTime);
    // Each text of `value` (at any depth) that is a time mark becomes that server time, as a number;
    // other texts stay as they are.
    void fillTimes(Json::Value& value) const;

private:
    mutable std::mutex _mutex;  // guards both members
    int64_t _base;
    std::chrono::steady_clock::time_point _setAt;
};

}  // namespace devserver
