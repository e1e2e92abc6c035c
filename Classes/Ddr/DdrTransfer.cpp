/*
 * Streams the answer of one GET into a file while counting its bytes, and removes the file again
 * unless the transfer, the length check and the close all succeed. downloadToFile puts a Target on
 * its own stack, and HttpGet hands it back to writeBlock with the received blocks. Only the byte
 * counter is shared with other threads.
 */
#include "Ddr/DdrTransfer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Comm/zeloDefaults.h"
#include "Frame/GameLog.h"

namespace {

struct Target {
    std::FILE* file;
    std::atomic<int32_t>* written;
    int64_t expectedSize;
    // Counted apart from `written`, which is not reset here and stops at the int32 maximum, so it
    // cannot serve for the length check.
    int64_t received = 0;
};

// Returning 0 refuses the block. With expectedSize 100 and 90 bytes received, a block of 20 is
// refused before any of it is written, while one of 10 passes; expectedSize 0 turns the check off.
std::size_t writeBlock(char* data, std::size_t size, std::size_t count, void* target) {
    auto* into = static_cast<Target*>(target);
    const std::size_t length = size * count;
    // An answer longer than the list says is not the archive the list names.
    if (into->expectedSize > 0 && into->received + static_cast<int64_t>(length) > into->expectedSize) return 0;
    if (std::fwrite(data, 1, length, into->file) != length) return 0;
    into->received += static_cast<int64_t>(length);
    // Added in 64 bits and capped, so past 2147483647 bytes the counter stands still instead of
    // turning negative. The load and the store are separate steps, which needs a single writer at
    // a time.
    const int64_t sum = static_cast<int64_t>(into->written->load()) + static_cast<int64_t>(length);
    into->written->store(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
    return length;
}

// The whole answer, of the expected length when one is given.
bool transferWhole(const std::string& url, const DdrTransfer::Limits& limits, Target& target,
                   const std::atomic<bool>* stop) {
    if (!HttpGet::perform(url, limits, HttpGet::Redirects::HTTPS_ONLY, &writeBlock, &target, stop)) return false;
    // writeBlock has already refused a longer answer, so what is caught here is one that ended
    // early.
    if (target.expectedSize > 0 && target.received != target.expectedSize) {
        GameLog::error("GET %s gave %lld bytes, not %lld", url.c_str(), static_cast<long long>(target.received),
                       static_cast<long long>(target.expectedSize));
        return false;
    }
    return true;
}

}  // namespace

bool DdrTransfer::isAllowedAddress(const std::string& url) { return zeloDefaults::mayCarrySessionCookie(url); }

bool DdrTransfer::downloadToFile(const std::string& url, const std::string& path, const Limits& limits,
                                 std::atomic<int32_t>& written, int64_t expectedSize,
                                 const std::atomic<bool>* stop) {
    if (!isAllowedAddress(url)) {
        GameLog::error("refused address %s", url.c_str());
        return false;
    }
    // This empties a file already at the path, so an earlier copy is gone even when the transfer
    // then fails.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        GameLog::error("cannot open %s", path.c_str());
        return false;
    }
    Target target{file, &written, expectedSize};
    bool done = transferWhole(url, limits, target, stop);
    // fclose stands first so that it runs after a failed transfer too. It also flushes the last
    // buffered bytes, so a full disk may show only here.
    done = std::fclose(file) == 0 && done;
    if (!done) std::remove(path.c_str());
    return done;
}
