/*
 * Queues faults per path pattern and hands them out one request at a time.
 */
#include "devserver/FaultBook.h"

#include "devserver/PathPattern.h"
#include "devserver/ServerLog.h"

namespace devserver {

void FaultBook::add(const std::string& pathPattern, const Fault& fault, int count) {
    if (count < 1 || pathPattern.empty()) {
        log("fault for '%s' ignored: needs a path and a count of at least 1 (got %d)", pathPattern.c_str(), count);
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _pending[pathPattern].push_back(Pending{fault, count});
}

bool FaultBook::take(const std::string& path, Fault& out) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Emptied queues stay in the map, so they are skipped here; a less specific pattern that still
    // has faults can then match.
    auto match = mostSpecificMatch(_pending, path, [](const std::deque<Pending>& queue) { return !queue.empty(); });
    if (match == _pending.end()) return false;
    Pending& next = match->second.front();
    // Copied before the pop, which destroys what `next` refers to. With A added for 2 requests and
    // then B for 1, three requests get A, A, B.
    out = next.fault;
    if (--next.remaining == 0) match->second.pop_front();
    return true;
}

void FaultBook::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _pending.clear();
}

}  // namespace devserver
