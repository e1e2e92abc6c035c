/*
 * Keeps server time as a base in seconds plus the time a millisecond source has counted since that
 * base was set. Setting the time or swapping the source starts a new base. fillTimes uses the
 * reading to replace time marks in fixtures with numbers.
 */
#include "devserver/ServerClock.h"

#include <cctype>
#include <ctime>
#include <string>

#include "devserver/ServerLog.h"

namespace devserver {

namespace {
const std::string kMarkStart = "${NOW";
// Nine digits keep std::stoll, and the sum with the current time, far from overflow.
constexpr std::size_t kMaxOffsetDigits = 9;

// The offset a mark names: "${NOW}" 0, "${NOW+N}" N, "${NOW-N}" -N; false for any other text.
bool markOffset(const std::string& text, int64_t& offset) {
    // The prefix test comes first, so back() is never called on an empty text.
    if (text.compare(0, kMarkStart.size(), kMarkStart) != 0 || text.back() != '}') return false;
    // Cuts out what stands between the mark's start and the brace: "${NOW-60}" leaves "-60", which
    // gives the offset -60.
    const std::string rest = text.substr(kMarkStart.size(), text.size() - kMarkStart.size() - 1);
    if (rest.empty()) {
        offset = 0;
        return true;
    }
    const std::string digits = rest.substr(1);
    if ((rest[0] != '+' && rest[0] != '-') || digits.empty() || digits.size() > kMaxOffsetDigits) return false;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    offset = std::stoll(digits) * (rest[0] == '-' ? -1 : 1);
    return true;
}

void fill(Json::Value& value, int64_t now) {
    if (value.isString()) {
        const std::string text = value.asString();
        int64_t offset = 0;
        if (markOffset(text, offset)) {
            value = Json::Value(static_cast<Json::Int64>(now + offset));
        } else if (text.compare(0, kMarkStart.size(), kMarkStart) == 0) {
            log("time mark not understood, left as it is: %s", text.c_str());
        }
        return;
    }
    if (value.isArray() || value.isObject()) {
        for (Json::Value& child : value) fill(child, now);
    }
}
}  // namespace

ServerClock::ServerClock() : _base(static_cast<int64_t>(std::time(nullptr))), _setAtMillis(sourceMillis()) {}

int64_t ServerClock::sourceMillis() const {
    // An empty source means the steady clock, which changes to the system time don't disturb.
    if (_source) return _source();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t ServerClock::nowLocked() const {
    // Whole seconds passed, as the client counts them.
    return _base + (sourceMillis() - _setAtMillis) / 1000;
}

void ServerClock::setSource(Source source) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Must be read before the source is replaced: the old readings and the new ones have unrelated
    // starting points. With base 1000 set at 5000 ms and the old source at 7900 ms, the new base
    // is 1000 + 2900 / 1000 = 1002.
    _base = nowLocked();
    _source = std::move(source);
    _setAtMillis = sourceMillis();
}

int64_t ServerClock::now() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return nowLocked();
}

void ServerClock::setTo(int64_t serverTime) {
    std::lock_guard<std::mutex> lock(_mutex);
    _base = serverTime;
    _setAtMillis = sourceMillis();
}

// The clock is read once, so all marks in one value are relative to the same second.
void ServerClock::fillTimes(Json::Value& value) const { fill(value, now()); }

}  // namespace devserver
