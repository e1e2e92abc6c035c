// The friend relation of the visited town, for its HUD's friend buttons, the claim of a gift toy's box, the
// player's representative toy asked for again, and the friends popup's lists with the friend requests and
// bookmarks.
#include "Comm/CommSocial.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Social/FriendInfo.h"
#include "Social/SocialMgr.h"
#include "Town/StageInterface.h"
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

namespace {

const char* const kFriendListFailure = "friend_list_get failure.";
const char* const kFriendWaitListFailure = "friend_wait_list_get failure.";
const char* const kFriendRecommendListFailure = "friend_recommend_list_get failure.";
const char* const kVisitorListFailure = "visitor_list_get failure.";
const char* const kFriendSearchFailure = "friend_search failure.";
const char* const kFriendApplyFailure = "friend_apply failure.";
const char* const kFriendAcceptFailure = "friend_accept failure.";
const char* const kFriendRejectFailure = "friend_reject failure.";
const char* const kFriendBookmarkAddFailure = "friend_bookmark_add failure.";
const char* const kFriendBookmarkRemoveFailure = "friend_bookmark_remove failure.";

// Either side may already have decided; both the requests and the acceptances are told of this one.
constexpr int64_t kFriendLimitCode = 72003;
constexpr int64_t kRequestRefusedCode = 72004;
constexpr int64_t kAcceptRefusedCode = 72005;

Json::Value userList(int64_t userId) {
    Json::Value data(Json::objectValue);
    data["list"].append(static_cast<Json::Int64>(userId));
    return data;
}

void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

// A friend list's answer: every accepted element whole to its setter.
void walkFriendList(Json::Value& data, const char* failureText, void (SocialMgr::*setter)(const Json::Value&)) {
    CommResponse::walk(CommResponse::Shape::STANDARD, failureText, data,
                       [setter](Json::Value& element) { (SocialMgr::instance()->*setter)(element); });
}

// A friend request's answer: the pending user's change for every accepted element.
void walkFriendRequest(Json::Value& data, const char* failureText, void (SocialMgr::*answered)()) {
    CommResponse::walk(CommResponse::Shape::STANDARD, failureText, data,
                       [answered](Json::Value&) { (SocialMgr::instance()->*answered)(); });
}

}  // namespace

// The lists and requests wait for their answers behind the wait layer; each is bounded by its own failure.
bool Comm::friendListGet() {
    awaitAnswer(CommSocial::kFriendListGet, kFriendListFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendListGet, Json::Value(), true);
}

bool Comm::friendWaitListGet() {
    awaitAnswer(CommSocial::kFriendWaitListGet, kFriendWaitListFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendWaitListGet, Json::Value(), true);
}

bool Comm::friendRecommendListGet() {
    awaitAnswer(CommSocial::kFriendRecommendListGet, kFriendRecommendListFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendRecommendListGet, Json::Value(),
                       true);
}

bool Comm::visitorListGet() {
    awaitAnswer(CommSocial::kVisitorListGet, kVisitorListFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kVisitorListGet, Json::Value(), true);
}

// The text is only ever a JSON string value.
bool Comm::friendSearch(const char* text) {
    Json::Value data(Json::objectValue);
    data["data"] = text ? text : "";
    awaitAnswer(CommSocial::kFriendSearch, kFriendSearchFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendSearch, data, true);
}

bool Comm::friendApply(int64_t userId) {
    awaitAnswer(CommSocial::kFriendApply, kFriendApplyFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendApply, userList(userId), true);
}

bool Comm::friendAccept(int64_t userId) {
    awaitAnswer(CommSocial::kFriendAccept, kFriendAcceptFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendAccept, userList(userId), true);
}

bool Comm::friendReject(int64_t userId) {
    awaitAnswer(CommSocial::kFriendReject, kFriendRejectFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendReject, userList(userId), true);
}

bool Comm::friendBookmarkAdd(int64_t userId) {
    awaitAnswer(CommSocial::kFriendBookmarkAdd, kFriendBookmarkAddFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendBookmarkAdd, userList(userId), true);
}

bool Comm::friendBookmarkRemove(int64_t userId) {
    awaitAnswer(CommSocial::kFriendBookmarkRemove, kFriendBookmarkRemoveFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendBookmarkRemove, userList(userId),
                       true);
}

void Comm::processFriendListGet(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendListGet);
    hideWaitLayer();
    CommResponse::logData("processFriendListGet", data);
    walkFriendList(data, kFriendListFailure, &SocialMgr::setFriendList);
}

void Comm::processFriendWaitListGet(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendWaitListGet);
    hideWaitLayer();
    CommResponse::logData("processFriendWaitListGet", data);
    walkFriendList(data, kFriendWaitListFailure, &SocialMgr::setSuggestedFriendList);
}

void Comm::processFriendRecommendListGet(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendRecommendListGet);
    hideWaitLayer();
    CommResponse::logData("processFriendRecommendListGet", data);
    walkFriendList(data, kFriendRecommendListFailure, &SocialMgr::setRecommendFriendList);
}

void Comm::processVisitorListGet(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kVisitorListGet);
    hideWaitLayer();
    CommResponse::logData("processVisitorListGet", data);
    walkFriendList(data, kVisitorListFailure, &SocialMgr::setVisitorList);
}

void Comm::processFriendSearch(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendSearch);
    hideWaitLayer();
    CommResponse::logData("processFriendSearch", data);
    walkFriendList(data, kFriendSearchFailure, &SocialMgr::setRecommendFriendSearchList);
}

// A refusal ends the walk and records nothing; the friend limits are told, any other refusal restarts once.
void Comm::processFriendApply(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendApply);
    hideWaitLayer();
    CommResponse::logData("processFriendApply", data);
    CommResponse::walkTellingRefusals(kFriendApplyFailure, data,
                                      {{kFriendLimitCode, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT"},
                                       {kRequestRefusedCode, "CANNOT_SEND_FRIEND_REQUEST_POPUP_TEXT"}},
                                      [](Json::Value&) { SocialMgr::instance()->resFriendApply(); });
}

void Comm::processFriendAccept(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendAccept);
    hideWaitLayer();
    CommResponse::logData("processFriendAccept", data);
    CommResponse::walkTellingRefusals(kFriendAcceptFailure, data,
                                      {{kFriendLimitCode, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT"},
                                       {kAcceptRefusedCode, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT_02"}},
                                      [](Json::Value&) { SocialMgr::instance()->resFriendAccept(); });
}

void Comm::processFriendReject(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendReject);
    hideWaitLayer();
    CommResponse::logData("processFriendReject", data);
    walkFriendRequest(data, kFriendRejectFailure, &SocialMgr::resFriendReject);
}

void Comm::processFriendBookmarkAdd(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendBookmarkAdd);
    hideWaitLayer();
    CommResponse::logData("processFriendBookmarkAdd", data);
    walkFriendRequest(data, kFriendBookmarkAddFailure, &SocialMgr::resFriendBookmarkAdd);
}

void Comm::processFriendBookmarkRemove(Json::Value& data) {
    stopAwaitingAnswer(CommSocial::kFriendBookmarkRemove);
    hideWaitLayer();
    CommResponse::logData("processFriendBookmarkRemove", data);
    walkFriendRequest(data, kFriendBookmarkRemoveFailure, &SocialMgr::resFriendBookmarkRemove);
}

const CommFeatureTable& CommSocial::table() {
    static const CommFeatureTable kTable{
        {
            {kFriendStatusGet, &Comm::processFriendStatusGet},
            {kReceiveGiftBox, &Comm::processReceiveSocialGift},
            {kTbToyRepresentGet, &Comm::processToyRepresentGet},
            {kFriendListGet, &Comm::processFriendListGet},
            {kFriendWaitListGet, &Comm::processFriendWaitListGet},
            {kFriendRecommendListGet, &Comm::processFriendRecommendListGet},
            {kVisitorListGet, &Comm::processVisitorListGet},
            {kFriendSearch, &Comm::processFriendSearch},
            {kFriendApply, &Comm::processFriendApply},
            {kFriendAccept, &Comm::processFriendAccept},
            {kFriendReject, &Comm::processFriendReject},
            {kFriendBookmarkAdd, &Comm::processFriendBookmarkAdd},
            {kFriendBookmarkRemove, &Comm::processFriendBookmarkRemove},
        },
        {},
    };
    return kTable;
}
