/*
 * Reads one ranked player from JSON, resetting the whole entry first so that a reused one keeps
 * nothing of the player before.
 */
#include "Ranking/RankingInfo.h"

#include "Frame/SafeJson.h"

void RankingInfo::deserialize(const Json::Value& object) {
    *this = RankingInfo();
    userKey = SafeJson::getString(object, "user_key");
    userId = SafeJson::getInt64(object, "user_id");
    portrait = SafeJson::getString(object, "img_url");
    nickname = SafeJson::getString(object, "nickname");
    level = SafeJson::getInt(object, "level");
    ranking = SafeJson::getInt(object, "ranking");
    score = SafeJson::getInt(object, "score");
}
