#include "platform/log/LogRing.h"

#include <algorithm>
#include <cstdio>

namespace platform {

LogRing::LogRing(const char* echoPrefix, std::size_t capacity) : _capacity(capacity), _echoPrefix(echoPrefix) {}

void LogRing::write(int priority, const std::string& tag, const std::string& text) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_echo) {
        std::fprintf(stderr, "%s%s%s%s\n", _echoPrefix, tag.c_str(), tag.empty() ? "" : ": ", text.c_str());
    }
    _records.push_back(LogRecord{priority, tag, text});
    ++_written;
    while (_records.size() > _capacity) _records.pop_front();
}

std::vector<LogRecord> LogRing::records() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return {_records.begin(), _records.end()};
}

std::vector<std::string> LogRing::texts() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> out;
    out.reserve(_records.size());
    for (const auto& r : _records) out.push_back(r.text);
    return out;
}

bool LogRing::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& r : _records) {
        if (r.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void LogRing::forEachTextSince(std::uint64_t& written, const std::function<void(const std::string&)>& visit) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::uint64_t oldestHeld = _written - _records.size();
    const std::uint64_t from = std::min(std::max(written, oldestHeld), _written);
    for (auto at = _records.begin() + static_cast<std::ptrdiff_t>(from - oldestHeld); at != _records.end(); ++at) {
        visit(at->text);
    }
    written = _written;
}

void LogRing::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _records.clear();
}

void LogRing::setEcho(bool echo) {
    std::lock_guard<std::mutex> lock(_mutex);
    _echo = echo;
}

}  // namespace platform
