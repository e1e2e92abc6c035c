#pragma once
// The client action ids seen since the last login: the server gives a gathered toy the id after the
// highest one posted or answered, but never one below the login's own (the home's ids lie there). Any thread.
#include <json/json.h>

#include <cstdint>
#include <mutex>

namespace devserver {

class ClientActionIds {
public:
    // An accepted login: nothing seen yet, the login's id for the first new toy.
    void startAt(int64_t loginId);
    // Every id of `value` (at any depth) under "client_action_id", a key ending in "_client_action_id", or
    // in a list under a key ending in "client_action_id_list".
    void note(const Json::Value& value);
    // One above the highest id seen, at least the login's; it counts as answered.
    int64_t drawNext();

private:
    void noteLocked(const Json::Value& value);
    void noteId(const Json::Value& id);

    std::mutex _mutex;  // guards both members
    int64_t _loginId = 0;
    int64_t _highest = 0;  // 0: none seen
};

}  // namespace devserver
