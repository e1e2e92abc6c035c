#include "Social/SocialMgr.h"

#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

// The server may send the badge type as a name or as a number.
std::string badgeTypeOf(const Json::Value& row) {
    const Json::Value& type = SafeJson::member(row, "badge_type");
    if (type.isIntegral()) return std::to_string(SafeJson::toInt64(type));
    return SafeJson::toString(type);
}

}  // namespace

void SocialMgr::setRepresentToy(const Json::Value& record) {
    _representToy.reset();
    if (record.isNull() || record.empty()) {
        GameLog::info("RepresentToy data is Empty...");
        return;
    }
    _representToy = std::make_unique<RepresentToyData>();
    _representToy->deserialize(record);
}

void SocialMgr::append(std::vector<Json::Value>& records, const Json::Value& list) {
    if (!list.isArray()) return;
    for (const Json::Value& record : list) records.push_back(record);
}

void SocialMgr::setUserSendGiftList(const Json::Value& list) {
    _sentGifts.clear();
    addUserSendGiftList(list);
}

void SocialMgr::addUserSendGiftList(const Json::Value& list) { append(_sentGifts, list); }

void SocialMgr::setReceiveGiftList(const Json::Value& list) {
    _receivedGifts.clear();
    addReceiveGiftList(list);
}

void SocialMgr::addReceiveGiftList(const Json::Value& list) { append(_receivedGifts, list); }

void SocialMgr::setStampList(const Json::Value& list) {
    _stampCards.clear();
    append(_stampCards, list);
}

int SocialMgr::getGiftBadgeCount(const std::string& badgeType) const {
    const auto found = _giftBadges.find(badgeType);
    return found == _giftBadges.end() ? 0 : found->second;
}

void SocialMgr::setGiftBadgeList(const Json::Value& list) {
    if (!hasEntries(list)) return;
    _giftBadges.clear();
    for (const Json::Value& row : list) _giftBadges[badgeTypeOf(row)] = SafeJson::getInt(row, "badge_count");
}
