#pragma once
// One user in a friend list (friends, recommended, search results, received requests, visitors), as the
// server describes them. A value record: screens keep user ids and look the record up again.
#include <cstdint>
#include <string>

#include <json/value.h>

class FriendInfo {
public:
    // 2: the player asked the other; 3: the other asked the player.
    enum FriendStatus : int { NONE = 0, FRIEND = 1, APPLY = 2, WAIT = 3 };

    static constexpr int64_t kGuideTownUserId = 100;

    // "FRIEND", "APPLY" or "WAIT", exactly; anything else is no relation.
    static FriendStatus getFriendStatusFromStr(const std::string& text);

    // Fills every field from a user object; missing or mistyped keys read as empty, 0 or false.
    void deserialize(const Json::Value& user);

    // The guide town, which the friend list always shows first.
    bool isGuideTown() const { return userId == kGuideTownUserId; }

    std::string userKey;  // the platform's key of the user; not for the logs
    int64_t userId = 0;
    std::string imageUrl;
    std::string nickname;
    int32_t level = 0;
    int64_t lastLoginTime = 0;  // server seconds
    bool bookmarked = false;
    std::string statusText;  // as sent
    FriendStatus status = NONE;
    bool visited = false;
};
