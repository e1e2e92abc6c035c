#pragma once
// Thread-safe, ordered records of what a stand-in was asked; tests read them.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

template <class Entry>
class Recorder {
public:
    void add(Entry entry) {
        std::lock_guard<std::mutex> lock(_mutex);
        _entries.push_back(std::move(entry));
    }

    std::vector<Entry> entries() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _entries;
    }

    template <class Predicate>
    std::vector<Entry> where(Predicate predicate) const {
        std::vector<Entry> matching;
        for (auto& entry : entries()) {
            if (predicate(entry)) matching.push_back(entry);
        }
        return matching;
    }

    void clear() {
        std::lock_guard<std::mutex> lock(_mutex);
        _entries.clear();
    }

private:
    mutable std::mutex _mutex;  // guards _entries
    std::vector<Entry> _entries;
};

// One call with its arguments as texts (booleans "true"/"false", numbers in decimal).
struct RecordedCall {
    std::string name;
    std::vector<std::string> arguments;

    bool operator==(const RecordedCall& other) const { return name == other.name && arguments == other.arguments; }
};

class CallRecorder : public Recorder<RecordedCall> {
public:
    void record(std::string name, std::vector<std::string> arguments = {}) {
        add(RecordedCall{std::move(name), std::move(arguments)});
    }

    std::vector<RecordedCall> callsNamed(const std::string& name) const {
        return where([&name](const RecordedCall& call) { return call.name == name; });
    }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& call : entries()) result.push_back(call.name);
        return result;
    }
};

inline std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace platform
