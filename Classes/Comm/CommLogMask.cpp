#include "Comm/CommLogMask.h"

#include <string_view>

#include "Comm/CommStyledText.h"

namespace {

constexpr std::string_view kCredentialKeys[] = {
    "pennant_token", "user_key",     "device_ad_id", "idfa_gaid",   "adid",          "user_token",
    "user_ticket",   "ticket",       "token",        "access_token", "session_id",   "friend_code",
    "invite_url",    "friend_invite_url",
};

// Other players' pictures: hidden when they are web addresses (a portrait number stays).
constexpr std::string_view kPictureKeys[] = {"img_url", "sender_img_url"};

bool isCredential(std::string_view name) {
    for (const std::string_view credential : kCredentialKeys) {
        if (credential == name) return true;
    }
    return false;
}

bool isPictureKey(std::string_view name) {
    for (const std::string_view pictureKey : kPictureKeys) {
        if (pictureKey == name) return true;
    }
    return false;
}

bool isWebAddress(const Json::Value& member) {
    if (!member.isString()) return false;
    const std::string text = member.asString();
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

std::string CommLogMask::text(const std::string& value) { return value.empty() ? value : kMask; }

// An empty text stays so that a missing value shows.
bool CommLogMask::hides(std::string_view key, const Json::Value& member) {
    const bool credential = isCredential(key);
    // The key first: it rules out nearly every member without looking at the value.
    if (!credential && !isPictureKey(key)) return false;
    if (member.isNull() || member.isObject() || member.isArray()) return false;
    if (!credential) return isWebAddress(member);
    return !(member.isString() && member.asString().empty());
}

std::string CommLogMask::styled(const Json::Value& value) { return CommStyledText::of(value, true); }
