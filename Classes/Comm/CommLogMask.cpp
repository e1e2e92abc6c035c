#include "Comm/CommLogMask.h"

#include <string_view>

namespace {

constexpr std::string_view kCredentialKeys[] = {
    "pennant_token", "user_key",     "device_ad_id", "idfa_gaid",   "adid",          "user_token",
    "user_ticket",   "ticket",       "token",        "access_token", "session_id",   "friend_code",
    "invite_url",    "friend_invite_url",
};

// Other players' pictures: hidden when they are web addresses (a portrait number stays).
constexpr std::string_view kPictureKeys[] = {"img_url", "sender_img_url"};

constexpr int kMaxDepth = 64;

bool isCredential(const char* key, std::size_t length) {
    const std::string_view name(key, length);
    for (const std::string_view credential : kCredentialKeys) {
        if (credential == name) return true;
    }
    return false;
}

bool isPictureAddress(const char* key, std::size_t length, const Json::Value& member) {
    const std::string_view name(key, length);
    bool picture = false;
    for (const std::string_view pictureKey : kPictureKeys) picture = picture || pictureKey == name;
    if (!picture || !member.isString()) return false;
    const std::string text = member.asString();
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

}  // namespace

std::string CommLogMask::text(const std::string& value) { return value.empty() ? value : kMask; }

// A text, number or boolean under a credential key, or a picture's web address; an empty text stays so that a
// missing value shows.
bool CommLogMask::isHidden(const Json::ValueIteratorBase& at, const Json::Value& member) {
    if (member.isNull() || member.isObject() || member.isArray()) return false;
    const char* end = nullptr;
    const char* key = at.memberName(&end);
    if (!key) return false;
    const std::size_t length = static_cast<std::size_t>(end - key);
    if (isPictureAddress(key, length, member)) return true;
    if (!isCredential(key, length)) return false;
    return !(member.isString() && member.asString().empty());
}

bool CommLogMask::holdsCredential(const Json::Value& value) { return holdsCredential(value, 0); }

bool CommLogMask::holdsCredential(const Json::Value& value, int depth) {
    if (depth > kMaxDepth) return false;
    if (value.isArray()) {
        for (const Json::Value& element : value) {
            if (holdsCredential(element, depth + 1)) return true;
        }
        return false;
    }
    if (!value.isObject()) return false;
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (isHidden(member, *member) || holdsCredential(*member, depth + 1)) return true;
    }
    return false;
}

std::string CommLogMask::styled(const Json::Value& value) {
    if (!holdsCredential(value)) return value.toStyledString();
    Json::Value copy = value;
    maskInPlace(copy, 0);
    return copy.toStyledString();
}

void CommLogMask::maskInPlace(Json::Value& value, int depth) {
    if (depth > kMaxDepth) return;
    if (value.isArray()) {
        for (Json::Value& element : value) maskInPlace(element, depth + 1);
        return;
    }
    if (!value.isObject()) return;
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (isHidden(member, *member)) *member = kMask;
        else maskInPlace(*member, depth + 1);
    }
}
