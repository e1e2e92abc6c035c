#pragma once
// Faults waiting for the next requests of a path; shared by the test thread and the server threads.
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "devserver/Fault.h"

namespace devserver {

class FaultBook {
public:
    // The next `count` requests matching `pathPattern` (after faults already queued there) get `fault`.
    void add(const std::string& pathPattern, const Fault& fault, int count);
    // Uses up one fault for a request of `path`; false when none waits.
    bool take(const std::string& path, Fault& out);
    void clear();

private:
    struct Pending {
        Fault fault;
        int remaining = 0;
    };
    std::mutex _mutex;  // guards _pending
    std::map<std::string, std::deque<Pending>> _pending;
};

}  // namespace devserver
