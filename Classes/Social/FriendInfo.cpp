/*
 * Turns a user object from the server into a record, reading each key through SafeJson and
 * deriving the relation from its status text.
 */
#include "Social/FriendInfo.h"

#include "Frame/SafeJson.h"

// Case counts: "friend" gives NONE, just as an empty text does.
FriendInfo::FriendStatus FriendInfo::getFriendStatusFromStr(const std::string& text) {
    if (text == "FRIEND") return FRIEND;
    if (text == "APPLY") return APPLY;
    if (text == "WAIT") return WAIT;
    return NONE;
}

void FriendInfo::deserialize(const Json::Value& user) {
    userKey = SafeJson::getString(user, "user_key");
    userId = SafeJson::getInt64(user, "user_id");
    imageUrl = SafeJson::getString(user, "img_url");
    nickname = SafeJson::getString(user, "nickname");
    level = SafeJson::getInt(user, "level");
    lastLoginTime = SafeJson::getInt64(user, "last_login_time");
    bookmarked = SafeJson::getBool(user, "is_bookmark");
    statusText = SafeJson::getString(user, "status");
    // Needs statusText read first; the raw text is kept beside the value, so an unknown status can
    // still be seen.
    status = getFriendStatusFromStr(statusText);
    visited = SafeJson::getBool(user, "visited");
}
