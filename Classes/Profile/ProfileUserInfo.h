#pragma once
// A player's profile as one "user_profile_get" element describes it, for the profile popup.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "Profile/ProfileUserStatus.h"
#include "Social/FriendInfo.h"
#include "Social/RepresentToyData.h"

class ProfileUserInfo {
public:
    // Fills every field, the relation from the relation text, then the level part from "status" and the
    // toy from "represent_toy". Missing or mistyped keys read as empty, 0 or false.
    void deserialize(const Json::Value& profile);

    std::string nickname;  // for the guide town a UI text key
    std::string imageUrl;  // a portrait number, or a picture address
    int32_t nicknameChangeCurrency = 0;  // a CURRENCY_TYPE
    int32_t nicknameChangePrice = 0;
    int32_t collectionCount = 0;
    int32_t collectionPoint = 0;
    int32_t collectionPointRank = 0;
    int32_t visitorsToday = 0;
    int64_t visitorsTotal = 0;
    std::string friendStatusText;  // as sent
    FriendInfo::FriendStatus friendStatus = FriendInfo::NONE;
    bool bookmarked = false;
    ProfileUserStatus status;
    RepresentToyData representToy;
};
