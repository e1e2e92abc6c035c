/*
 * Builds a profile from one JSON object by reading each key through SafeJson, so one bad key
 * leaves the other fields intact.
 */
#include "MigrationPopup/ProfileInfo.h"

#include "Frame/SafeJson.h"

ProfileInfo ProfileInfo::fromJson(const Json::Value& element) {
    ProfileInfo info;
    info.img_url = SafeJson::getString(element, "img_url");
    info.town_name = SafeJson::getString(element, "town_name");
    info.user_level = SafeJson::getInt(element, "user_level");
    info.coin = SafeJson::getInt(element, "coin");
    info.gem = SafeJson::getInt(element, "gem");
    info.star_point = SafeJson::getInt(element, "star_point");
    return info;
}
