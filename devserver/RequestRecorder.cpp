/*
 * Collects requests under one mutex and wakes waiting tests on each arrival. Readers get copies,
 * so they can inspect them while more requests come in.
 */
#include "devserver/RequestRecorder.h"

namespace devserver {

void RequestRecorder::record(const RecordedRequest& request) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(request);
    }
    // Notified after the lock is released, so a woken waiter can take it at once.
    _arrived.notify_all();
}

std::vector<RecordedRequest> RequestRecorder::all() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

std::vector<RecordedRequest> RequestRecorder::to(const std::string& path) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<RecordedRequest> matching;
    for (const auto& request : _requests) {
        if (request.path == path) matching.push_back(request);
    }
    return matching;
}

bool RequestRecorder::waitFor(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(_mutex);
    // The count covers requests since the last clear(), including those that arrived before the
    // call.
    return _arrived.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

void RequestRecorder::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _requests.clear();
}

}  // namespace devserver
