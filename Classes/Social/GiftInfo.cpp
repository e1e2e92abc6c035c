/*
 * Builds gift records from the two server shapes: commonFields reads what both have, then each
 * factory adds the other user under the keys of its own shape.
 */
#include "Social/GiftInfo.h"

#include "Frame/SafeJson.h"

namespace {

// The keys both shapes share.
GiftInfo commonFields(const Json::Value& gift) {
    GiftInfo info;
    info.giftId = SafeJson::getInt64(gift, "gift_id");
    info.giftBoxId = SafeJson::getInt64(gift, "gift_box_id");
    info.status = SafeJson::getInt(gift, "status");
    info.sendTime = SafeJson::getInt64(gift, "send_time");
    info.sentToday = SafeJson::getBool(gift, "is_send_today");
    return info;
}

}  // namespace

GiftInfo GiftInfo::fromSentJson(const Json::Value& gift) {
    GiftInfo info = commonFields(gift);
    // Just the id is read for a receiver: nickname, picture and level keep their defaults, and so
    // do toyId and toyLevel.
    info.person.userId = SafeJson::getInt64(gift, "receiver_id");
    return info;
}

GiftInfo GiftInfo::fromReceivedJson(const Json::Value& gift) {
    GiftInfo info = commonFields(gift);
    info.toyId = SafeJson::getInt(gift, "toy_id");
    info.toyLevel = SafeJson::getInt(gift, "toy_level");
    // The sender's details come with the gift, so it can be shown without looking the user up.
    info.person.userId = SafeJson::getInt64(gift, "sender_id");
    info.person.level = SafeJson::getInt(gift, "sender_level");
    info.person.nickname = SafeJson::getString(gift, "sender_nickname");
    info.person.imageUrl = SafeJson::getString(gift, "sender_img_url");
    return info;
}
