#pragma once
// The libcurl GETs of the resource list and the archives: one handle and a fresh connection per
// transfer, certificates and host names verified, an error status a failure, redirects to https only.
// Every received block goes to the file and into the byte counter. Safe from any thread.
#include <atomic>
#include <cstdint>
#include <string>

namespace DdrTransfer {

struct Limits {
    long connectMs = 10000;
    long totalMs = 0;  // 0: no bound on the whole transfer
    // A transfer slower than this many bytes a second for that many seconds ends (0: no such bound).
    long lowSpeedBytesPerSecond = 0;
    long lowSpeedSeconds = 0;
};

// Plain http only to the development host or a loopback address; https anywhere.
bool isAllowedAddress(const std::string& url);

// Writes the answer into path; false on any failure (the partial file is removed then). With an expected
// size above 0, an answer of another length is a failure.
bool downloadToFile(const std::string& url, const std::string& path, const Limits& limits,
                    std::atomic<int32_t>& written, int64_t expectedSize);

}  // namespace DdrTransfer
