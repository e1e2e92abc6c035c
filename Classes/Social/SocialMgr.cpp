#include "Social/SocialMgr.h"

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Social/Person.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/ToyMgr.h"
#include "Toy/ToySocialGift.h"

namespace {

// The server may send the badge type as a name or as a number.
std::string badgeTypeOf(const Json::Value& row) {
    const Json::Value& type = SafeJson::member(row, "badge_type");
    if (type.isIntegral()) return std::to_string(SafeJson::toInt64(type));
    return SafeJson::toString(type);
}

constexpr int kClaimedGiftStatus = 2;
constexpr std::size_t kReceiveBoxSize = 10;
constexpr int kReceivePerDay = 5;

bool sentToday(const Json::Value& gift) { return SafeJson::getBool(gift, "is_send_today"); }

void explainRefusal(bool showReason, const char* key) {
    if (!showReason) return;
    if (StageInterface* stage = StageInterface::instance()) stage->showMessage(STR::getUIText(key), 0, "", 0);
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

void SocialMgr::addReceiveGiftList(const Json::Value& list) {
    if (!list.isArray()) return;
    for (const Json::Value& gift : list) {
        _receivedGifts.push_back(gift);
        pollToy(gift);
    }
}

void SocialMgr::pollToy(const Json::Value& gift) {
    if (!gift.isObject() || SafeJson::getInt(gift, "status") == kClaimedGiftStatus) return;
    Person sender;
    sender.userId = SafeJson::getInt64(gift, "sender_id");
    sender.imageUrl = SafeJson::getString(gift, "sender_img_url");
    ToySocialGift* toy = ToyMgr::instance()->addSocialGiftToy(SafeJson::getInt(gift, "toy_id"), SafeJson::getInt(gift, "toy_level"),
                                                              SafeJson::getInt64(gift, "gift_box_id"), &sender);
    if (!toy) {
        GAME_FAILED_CHECK("Social toy info nullptr.");
        return;
    }
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!map) return;
    map->addObject(toy);
    toy->setWaitHello(false);
    toy->moveToRandomPos();
    toy->showNotice(0.f);
}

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

bool SocialMgr::isSendGift(long userId) const {
    for (const Json::Value& gift : _sentGifts) {
        if (SafeJson::getInt64(gift, "receiver_id") != userId) continue;
        if (SafeJson::getInt(gift, "status") != kClaimedGiftStatus || sentToday(gift)) return true;
    }
    return false;
}

bool SocialMgr::isReceiveFull() const {
    int today = 0;
    for (const Json::Value& gift : _receivedGifts) today += sentToday(gift);
    return _receivedGifts.size() >= kReceiveBoxSize || today >= kReceivePerDay;
}

bool SocialMgr::checkPossibleSendGift(bool showReason) const {
    EnvMgr* env = EnvMgr::instance();
    if (isSendGift(env->getUserId())) {
        explainRefusal(showReason, "CANNOT_SEND_GIFT_POPUP_ALREADY");
        return false;
    }
    if (env->amIGuideTownHome() || !isReceiveFull()) {
        if (_representToy) return true;
        explainRefusal(showReason, "NO_REPRESENT_TOY_TEXT");
        return false;
    }
    explainRefusal(showReason, "CANNOT_SEND_GIFT_POPUP_FULL");
    return false;
}
