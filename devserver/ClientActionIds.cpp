/*
 * Walks posted or answered JSON for client action ids and keeps the highest one, from which
 * drawNext() hands out the next. The public methods take the mutex; noteLocked() and noteId() rely
 * on it being held, and the recursion must stay on noteLocked() because the mutex is not
 * recursive.
 */
#include "devserver/ClientActionIds.h"

#include <algorithm>
#include <string>

namespace devserver {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isIdKey(const std::string& key) { return key == "client_action_id" || endsWith(key, "_client_action_id"); }

bool isIdListKey(const std::string& key) { return endsWith(key, "client_action_id_list"); }

}  // namespace

void ClientActionIds::startAt(int64_t loginId) {
    std::lock_guard<std::mutex> lock(_mutex);
    _loginId = loginId;
    _highest = 0;
}

void ClientActionIds::note(const Json::Value& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    noteLocked(value);
}

// After startAt(1000) the first draw gives 1000 and the second 1001; once an id 1500 is noted, the
// next is 1501.
int64_t ClientActionIds::drawNext() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Never below the login's: the home's own ids lie under it, and a new toy must not take one of them.
    _highest = std::max(_highest + 1, _loginId);
    return _highest;
}

// An id sent as text or as a fraction is passed over.
void ClientActionIds::noteId(const Json::Value& id) {
    if (id.isInt64() && id.asInt64() > _highest) _highest = id.asInt64();
}

void ClientActionIds::noteLocked(const Json::Value& value) {
    if (value.isArray()) {
        for (const Json::Value& element : value) noteLocked(element);
        return;
    }
    if (!value.isObject()) return;
    for (const std::string& key : value.getMemberNames()) {
        const Json::Value& member = value[key];
        if (isIdKey(key)) {
            noteId(member);
        } else if (isIdListKey(key) && member.isArray()) {
            for (const Json::Value& id : member) noteId(id);
        }
        noteLocked(member);
    }
}

}  // namespace devserver
