// The friend relation of the visited town, for its HUD's friend buttons, the claim of a gift toy's box, the
// player's representative toy chosen and asked for again, the gifts sent, the gift and stamp lists and the gift
// badge.
#include "Comm/CommSocial.h"

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Social/FriendInfo.h"
#include "Social/SocialMgr.h"
#include "Town/StageTown.h"

bool Comm::friendStatusGet(int64_t userId) {
    Json::Value data(Json::objectValue);
    data["list"].append(static_cast<Json::Int64>(userId));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendStatusGet, data, true);
}

// An answer about another town than the one visited, or one that comes home, changes nothing.
void Comm::processFriendStatusGet(Json::Value& data) {
    CommResponse::logData("processFriendStatusGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "friend_status_get failure.", data, [](Json::Value& element) {
        EnvMgr* env = EnvMgr::instance();
        if (!env->amINeighborHome() || SafeJson::getInt64(element, "friend_id") != env->getUserId()) return;
        StageTown* stage = StageTown::instance();
        StageTownHud* hud = stage ? stage->getHud() : nullptr;
        if (!hud) return;
        hud->refreshFriendStatus(FriendInfo::getFriendStatusFromStr(SafeJson::getString(element, "status")));
        hud->refreshFriendBookmark(SafeJson::getBool(element, "is_bookmark"));
    });
}

bool Comm::toyRepresentGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kTbToyRepresentGet, Json::Value(), true);
}

void Comm::processToyRepresentGet(Json::Value& data) {
    CommResponse::logData("processToyRepresentGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "tb_toy_represent_get failure.", data,
                       [](Json::Value& element) { SocialMgr::instance()->setRepresentToy(element); });
}

bool Comm::toyRepresent(int64_t toyClientActionId, int toyId) {
    Json::Value toy(Json::objectValue);
    toy["toy_client_action_id"] = static_cast<Json::Int64>(toyClientActionId);
    toy["toy_id"] = toyId;
    Json::Value data(Json::objectValue);
    data["toy_client_action_id_list"].append(toy);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kTbToyRepresent, data, true);
}

void Comm::processToyRepresent(Json::Value& data) {
    CommResponse::logData("processToyRepresent", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "tb_toy_represent failure.", data, [](Json::Value&) {});
}

// The time is taken now: a claim that waits in the queue for the next batch keeps when it was made.
bool Comm::receiveSocialGift(int64_t senderUserId) {
    Json::Value gift(Json::objectValue);
    gift["sender_id"] = static_cast<Json::Int64>(senderUserId);
    gift["request_time"] = static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime());
    Json::Value data(Json::objectValue);
    data["gift_receive"].append(gift);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kReceiveGiftBox, data, false);
}

void Comm::processReceiveSocialGift(Json::Value& data) {
    CommResponse::logData("processReceiveSocialGift", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "receive_gift_box failure.", data, [](Json::Value&) {});
}

// The time is taken now, as for a claim: the gift waits in the queue for the next batch.
bool Comm::sendSocialGift(int64_t receiverId, int64_t toyClientActionId, int64_t giftBoxId) {
    TDManager::instance()->trackGiveGift(receiverId, static_cast<int32_t>(giftBoxId));
    Json::Value gift(Json::objectValue);
    gift["receiver_id"] = static_cast<Json::Int64>(receiverId);
    gift["gift_box_id"] = static_cast<Json::Int64>(giftBoxId);
    gift["toy_client_action_id"] = static_cast<Json::Int64>(toyClientActionId);
    gift["request_time"] = static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime());
    Json::Value data(Json::objectValue);
    data["gift_send"].append(gift);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kSendGiftBox, data, false);
}

void Comm::processSendSocialGift(Json::Value& data) {
    CommResponse::logData("processSendSocialGift", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "send_gift_box failure.", data, [](Json::Value&) {});
}

bool Comm::confirmGiftBadge(int badgeType) {
    Json::Value badge(Json::objectValue);
    badge["badge_type"] = badgeType;
    Json::Value data(Json::objectValue);
    data["gift_badge"].append(badge);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kConfirmGiftBadge, data, false);
}

void Comm::processConfirmGiftBadge(Json::Value& data) {
    CommResponse::logData("processConfirmGiftBadge", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "confirm_gift_badge failure.", data, [](Json::Value&) {});
}

bool Comm::sendSocialGiftBoxList() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kSendGiftBoxList, Json::Value(), true);
}

void Comm::processSendSocialGiftBoxList(Json::Value& data) {
    CommResponse::logData("processSendSocialGiftBoxList", data);
    CommResponse::walkNested("send_gift_box_list failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->setUserSendGiftList(list); });
}

bool Comm::sendSocialGiftBoxListGuideTown() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kSendGiftGuideBoxList, Json::Value(), true);
}

void Comm::processSendSocialGiftBoxListGuideTown(Json::Value& data) {
    CommResponse::logData("processSendSocialGiftBoxListGuideTown", data);
    CommResponse::walkNested("send_gift_guide_box_list failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->addUserSendGiftList(list); });
}

bool Comm::receiveSocialGiftBoxList() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kReceiveGiftBoxList, Json::Value(), true);
}

void Comm::processReceiveSocialGiftBoxList(Json::Value& data) {
    CommResponse::logData("processReceiveSocialGiftBoxList", data);
    CommResponse::walkNested("receive_gift_box_list failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->setReceiveGiftList(list); });
}

bool Comm::receiveSocialGiftBoxListGuideTown() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kReceiveGiftGuideBoxList, Json::Value(), true);
}

void Comm::processReceiveSocialGiftBoxListGuideTown(Json::Value& data) {
    CommResponse::logData("processReceiveSocialGiftBoxListGuideTown", data);
    CommResponse::walkNested("receive_gift_guide_box_list failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->addReceiveGiftList(list); });
}

bool Comm::socialGiftStampList() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kGiftStampListGet, Json::Value(), true);
}

void Comm::processSocialGiftStampList(Json::Value& data) {
    CommResponse::logData("processSocialGiftStampList", data);
    CommResponse::walkNested("gift_stamp_list_get failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->setStampList(list); });
}

const CommFeatureTable& CommSocial::table() {
    static const CommFeatureTable kTable{
        {
            {kFriendStatusGet, &Comm::processFriendStatusGet},
            {kReceiveGiftBox, &Comm::processReceiveSocialGift},
            {kTbToyRepresentGet, &Comm::processToyRepresentGet},
            {kTbToyRepresent, &Comm::processToyRepresent},
            {kSendGiftBox, &Comm::processSendSocialGift},
            {kConfirmGiftBadge, &Comm::processConfirmGiftBadge},
            {kSendGiftBoxList, &Comm::processSendSocialGiftBoxList},
            {kSendGiftGuideBoxList, &Comm::processSendSocialGiftBoxListGuideTown},
            {kReceiveGiftBoxList, &Comm::processReceiveSocialGiftBoxList},
            {kReceiveGiftGuideBoxList, &Comm::processReceiveSocialGiftBoxListGuideTown},
            {kGiftStampListGet, &Comm::processSocialGiftStampList},
        },
        {},
    };
    return kTable;
}
