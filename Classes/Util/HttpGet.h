#pragma once
// One GET for the transfers outside the server client (static data, resource list and archives): a
// fresh connection closed after the transfer, web addresses only, certificates and host names verified,
// no signals, no proxy whatever the environment says, an HTTP status of 400 or above a failure. Safe
// from any thread; each thread reuses one libcurl handle of its own, its options reset every time.
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace HttpGet {

struct Limits {
    long connectMs = 10000;
    long totalMs = 0;  // 0: no bound on the whole transfer
    // A transfer slower than this many bytes a second for that many seconds ends (0: no such bound).
    long lowSpeedBytesPerSecond = 0;
    long lowSpeedSeconds = 0;
};

enum class Redirects {
    REFUSED,
    // Up to five, and never from https down to plain http.
    HTTPS_ONLY,
};

// Takes one received block; a return other than size * count ends the transfer as failed.
using Writer = std::size_t (*)(char* data, std::size_t size, std::size_t count, void* target);

// True when the transfer completed with a status below 400; a failure is logged with libcurl's reason.
// With a stop flag, raising it from another thread ends the transfer as failed within about a second.
// The log names the transfer `shownAs` when given: an address of another player's is never logged.
// Extra request headers ("name: value") go out in their order and are never logged.
bool perform(const std::string& url, const Limits& limits, Redirects redirects, Writer writer, void* target,
             const std::atomic<bool>* stop = nullptr, const char* shownAs = nullptr,
             const std::vector<std::string>& headers = {});

}  // namespace HttpGet
