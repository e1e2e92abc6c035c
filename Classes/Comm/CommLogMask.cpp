#include "Comm/CommLogMask.h"

namespace {

const char* const kCredentialKeys[] = {
    "pennant_token", "user_key",     "device_ad_id", "idfa_gaid",   "adid",          "user_token",
    "user_ticket",   "ticket",       "token",        "access_token", "session_id",   "friend_code",
    "invite_url",    "friend_invite_url",
};

constexpr int kMaxDepth = 64;

}  // namespace

bool CommLogMask::isCredentialKey(const std::string& key) {
    for (const char* credential : kCredentialKeys) {
        if (key == credential) return true;
    }
    return false;
}

std::string CommLogMask::text(const std::string& value) { return value.empty() ? value : kMask; }

std::string CommLogMask::styled(const Json::Value& value) {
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
    for (const std::string& key : value.getMemberNames()) {
        Json::Value& member = value[key];
        if (isCredentialKey(key) && !member.isObject() && !member.isArray()) {
            const bool emptyText = member.isString() && member.asString().empty();
            if (!member.isNull() && !emptyText) member = kMask;
        } else {
            maskInPlace(member, depth + 1);
        }
    }
}
