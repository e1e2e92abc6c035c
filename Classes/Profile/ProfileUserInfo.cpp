/*
 * Copies one profile element into plain fields, handing the nested "status" and "represent_toy"
 * objects to their own types.
 */
#include "Profile/ProfileUserInfo.h"

#include "Frame/SafeJson.h"

void ProfileUserInfo::deserialize(const Json::Value& profile) {
    nickname = SafeJson::getString(profile, "nickname");
    imageUrl = SafeJson::getString(profile, "img_url");
    nicknameChangeCurrency = SafeJson::getInt(profile, "nickname_change_currency_type_id");
    nicknameChangePrice = SafeJson::getInt(profile, "nickname_change_currency_value");
    collectionCount = SafeJson::getInt(profile, "toy_collection_count");
    collectionPoint = SafeJson::getInt(profile, "toy_collection_point");
    collectionPointRank = SafeJson::getInt(profile, "toy_collection_point_rank");
    // The visitor counts lie one level deeper than the other figures, in a nested "user_profile"
    // object.
    const Json::Value& visits = SafeJson::member(profile, "user_profile");
    visitorsToday = SafeJson::getInt(visits, "visitor_count_cur");
    // Read as 64 bits, unlike today's count.
    visitorsTotal = SafeJson::getInt64(visits, "visitor_count_total");
    friendStatusText = SafeJson::getString(profile, "friend_status");
    // Needs the text from the line before; the card's mode and buttons depend on this value.
    friendStatus = FriendInfo::getFriendStatusFromStr(friendStatusText);
    bookmarked = SafeJson::getBool(profile, "is_bookmark");
    status.deserialize(SafeJson::member(profile, "status"));
    representToy.deserialize(SafeJson::member(profile, "represent_toy"));
}
