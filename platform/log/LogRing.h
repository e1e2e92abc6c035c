#pragma once
// A bounded, thread-safe ring of log records that tests read and the host echoes to its console.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct LogRecord {
    int priority = 0;
    std::string tag;
    std::string text;
};

class LogRing {
public:
    explicit LogRing(const char* echoPrefix, std::size_t capacity = 4096);

    void write(int priority, const std::string& tag, const std::string& text);

    std::vector<LogRecord> records() const;
    // Texts only, in order; handy for assertions.
    std::vector<std::string> texts() const;
    bool contains(const std::string& fragment) const;
    // Hands `visit` the texts written since `written` records had been written in all (those the ring has
    // dropped since are gone), oldest first, under the ring's lock (so `visit` writes no log); `written`
    // becomes the count now. Start from 0 for all it holds.
    void forEachTextSince(std::uint64_t& written, const std::function<void(const std::string&)>& visit) const;
    // Keeps the count of records written, so that readers of forEachTextSince() go on from where they were.
    void clear();

    // Echo every record to stderr as it is written (on by default; the test kit turns it off).
    void setEcho(bool echo);

private:
    mutable std::mutex _mutex;  // guards everything below
    std::deque<LogRecord> _records;
    std::uint64_t _written = 0;  // records written in all, dropped ones included
    std::size_t _capacity;
    const char* _echoPrefix;
    bool _echo = true;
};

}  // namespace platform
