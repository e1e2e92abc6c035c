#pragma once
// Every request the server received, in arrival order, for tests to assert on.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct RecordedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // as sent, query included
    std::vector<std::pair<std::string, std::string>> headers;
    std::string cookie;  // the Cookie header ("" when absent)
    std::string body;    // decoded when it was sent compressed
};

class RequestRecorder {
public:
    void record(const RecordedRequest& request);

    std::vector<RecordedRequest> all() const;
    std::vector<RecordedRequest> to(const std::string& path) const;
    // Blocks until `count` requests have arrived or `timeout` has passed; true when they have.
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout) const;
    void clear();

private:
    mutable std::mutex _mutex;  // guards _requests
    mutable std::condition_variable _arrived;
    std::vector<RecordedRequest> _requests;
};

}  // namespace devserver
