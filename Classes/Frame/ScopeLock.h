#pragma once
// Holds a recursive mutex for the length of a block.
#include <mutex>

class ScopeLock {
public:
    explicit ScopeLock(std::recursive_mutex& mutex) : _mutex(mutex) { _mutex.lock(); }
    ~ScopeLock() { _mutex.unlock(); }
    ScopeLock(const ScopeLock&) = delete;
    ScopeLock& operator=(const ScopeLock&) = delete;

private:
    std::recursive_mutex& _mutex;
};
