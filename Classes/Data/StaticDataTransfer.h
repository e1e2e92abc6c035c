#pragma once
// The libcurl transfers of the static data: a GET into memory with a size bound, and a GET into a file
// that appears under its name only once the transfer is complete. Safe from any thread; each call uses
// its own handle and a fresh connection, verifies certificates and host names, fails on HTTP 400+ and
// follows no redirect. Raising the optional stop flag ends a transfer as failed within about a second.
#include <atomic>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace StaticDataTransfer {

struct TimeOuts {
    long connectMs = 10000;
    // The overall bound of one transfer, also of one trickled byte by byte: a required kind's three
    // attempts end within about a minute on a stalled server.
    long totalMs = 20000;
};

// False on any failure, including an answer longer than maxBytes.
bool fetchText(const std::string& url, std::size_t maxBytes, const TimeOuts& timeOuts, std::string& text,
               const std::atomic<bool>* stop = nullptr);
// What a file transfer sends and takes beyond the address: request headers ("name: value", never
// logged), and a bound on the answer's size.
struct FileRequest {
    std::vector<std::string> headers;
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
};

// Writes to path + ".part" as the bytes arrive and renames it to path on success; a failure (also an
// answer longer than the request's bound) leaves neither file, so readers never see a partial document.
bool downloadToFile(const std::string& url, const std::string& path, const TimeOuts& timeOuts,
                    const std::atomic<bool>* stop = nullptr);
bool downloadToFile(const std::string& url, const std::string& path, const TimeOuts& timeOuts,
                    const FileRequest& request, const std::atomic<bool>* stop = nullptr);

}  // namespace StaticDataTransfer
