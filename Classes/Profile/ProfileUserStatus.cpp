/*
 * Reads the level part of a profile and recognises the guide town by its user id.
 */
#include "Profile/ProfileUserStatus.h"

#include "Frame/SafeJson.h"
#include "Social/FriendInfo.h"

void ProfileUserStatus::deserialize(const Json::Value& status) {
    userId = SafeJson::getInt64(status, "user_id");
    exp = SafeJson::getInt(status, "exp");
    totalExp = SafeJson::getInt(status, "total_exp");
    level = SafeJson::getInt(status, "level");
    levelPercent = SafeJson::getInt(status, "level_percent");
    insertDate = SafeJson::getString(status, "insert_dt");
}

// Depends on userId alone, so the answer is meaningful only after deserialize.
bool ProfileUserStatus::isGuideTown() const { return userId == FriendInfo::kGuideTownUserId; }
