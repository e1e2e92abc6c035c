// The friend relation of the visited town, for its HUD's friend buttons, the claim of a gift toy's box, the
// player's representative toy chosen and asked for again, the friends popup's lists with the friend requests
// and bookmarks, the gifts sent, the gift and stamp lists and the gift badge.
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
#include "Town/StageInterface.h"
#include "Town/StageTown.h"

// The id travels as the single entry of "list": user 42 gives {"list":[42]}. The answer is not
// tied to the id asked for here; processFriendStatusGet compares it with the town visited when it
// arrives.
bool Comm::friendStatusGet(int64_t userId) {
    Json::Value data(Json::objectValue);
    // Indexing the missing "list" creates it as null, and append turns that null into an array.
    // The cast picks the 64-bit integer constructor of Json::Value on platforms where int64_t and
    // Json::Int64 are different types.
    data["list"].append(static_cast<Json::Int64>(userId));
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendStatusGet, data, true);
}

// An answer about another town than the one visited, or one that comes home, changes nothing.
void Comm::processFriendStatusGet(Json::Value& data) {
    CommResponse::logData("processFriendStatusGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "friend_status_get failure.", data, [](Json::Value& element) {
        EnvMgr* env = EnvMgr::instance();
        // The player may have moved on between request and answer, so the visited user is read
        // from EnvMgr now. If 42 was asked about and the player has since reached the town of 57,
        // the ids differ and the element is dropped.
        if (!env->amINeighborHome() || SafeJson::getInt64(element, "friend_id") != env->getUserId()) return;
        StageTown* stage = StageTown::instance();
        StageTownHud* hud = stage ? stage->getHud() : nullptr;
        // Without a stage or its HUD the element is dropped too; nothing here keeps the status for
        // a HUD made later.
        if (!hud) return;
        hud->refreshFriendStatus(FriendInfo::getFriendStatusFromStr(SafeJson::getString(element, "status")));
        hud->refreshFriendBookmark(SafeJson::getBool(element, "is_bookmark"));
    });
}

// The null Json::Value means the action has no parameters, as in the other requests here that name
// no user, toy or gift.
bool Comm::toyRepresentGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kTbToyRepresentGet, Json::Value(), true);
}

// Each accepted element goes whole to SocialMgr, which picks out the toy's fields itself.
void Comm::processToyRepresentGet(Json::Value& data) {
    CommResponse::logData("processToyRepresentGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "tb_toy_represent_get failure.", data,
                       [](Json::Value& element) { SocialMgr::instance()->setRepresentToy(element); });
}

// The toy is wrapped in a list of one: client action 900 and toy 12 give
// {"toy_client_action_id_list":[{"toy_client_action_id":900,"toy_id":12}]}. SocialMgr is not told
// of the choice here; its representative toy is set from the answer to toyRepresentGet.
bool Comm::toyRepresent(int64_t toyClientActionId, int toyId) {
    Json::Value toy(Json::objectValue);
    toy["toy_client_action_id"] = static_cast<Json::Int64>(toyClientActionId);
    toy["toy_id"] = toyId;
    Json::Value data(Json::objectValue);
    data["toy_client_action_id_list"].append(toy);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kTbToyRepresent, data, true);
}

// Success has nothing to apply, so the callback is empty. The walk still has to run, because it is
// what turns a refused answer into a failure under this text.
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
    // A claim names the sender and not the gift: sender 42 gives one entry with sender_id 42 and
    // the time of the claim.
    data["gift_receive"].append(gift);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kReceiveGiftBox, data, false);
}

// Nothing is granted to the player from this answer; the walk is there for its refusals.
void Comm::processReceiveSocialGift(Json::Value& data) {
    CommResponse::logData("processReceiveSocialGift", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "receive_gift_box failure.", data, [](Json::Value&) {});
}

namespace {

// What the player waits for behind the wait layer, and the restart's reason of a refusal or of no answer.
struct AwaitedAnswer {
    // Names the wait. A list's request opens the wait with it and the list's handler closes it
    // with the same one, so both must take it from the same constant.
    const char* what;
    // Given both to awaitAnswer and to the walk, so that silence and refusal end with the same
    // reason.
    const char* failure;
};
// Request and handler share one constant per action, which keeps the name and the failure text
// from drifting apart. The texts spell the action names by hand, so renaming an action in
// CommSocial.h does not change them.
constexpr AwaitedAnswer kFriendList{"the friend list", "friend_list_get failure."};
constexpr AwaitedAnswer kFriendWaitList{"the friend requests received", "friend_wait_list_get failure."};
constexpr AwaitedAnswer kFriendRecommendList{"the recommended users", "friend_recommend_list_get failure."};
constexpr AwaitedAnswer kVisitorList{"the visitors", "visitor_list_get failure."};
constexpr AwaitedAnswer kFriendSearchResults{"the friend search", "friend_search failure."};
constexpr AwaitedAnswer kFriendApplyAnswer{"the friend request", "friend_apply failure."};
constexpr AwaitedAnswer kFriendAcceptAnswer{"the friend acceptance", "friend_accept failure."};
constexpr AwaitedAnswer kFriendRejectAnswer{"the friend rejection", "friend_reject failure."};
constexpr AwaitedAnswer kFriendBookmarkAddAnswer{"the bookmark", "friend_bookmark_add failure."};
constexpr AwaitedAnswer kFriendBookmarkRemoveAnswer{"the bookmark removal", "friend_bookmark_remove failure."};

// Each request names one user: its answer is taken once and read no further than that user's entry.
constexpr CommGrant kFriendApplyGrant{kFriendApplyAnswer.what, CommGrant::Entries::ONE_PER_RECORD};
// A grant borrows its name from the awaited answer, so the table row carries the very name the
// request began its wait with. The handlers of these five actions make no stopAwaitingAnswer call
// of their own.
constexpr CommGrant kFriendAcceptGrant{kFriendAcceptAnswer.what, CommGrant::Entries::ONE_PER_RECORD};
constexpr CommGrant kFriendRejectGrant{kFriendRejectAnswer.what, CommGrant::Entries::ONE_PER_RECORD};
constexpr CommGrant kFriendBookmarkAddGrant{kFriendBookmarkAddAnswer.what, CommGrant::Entries::ONE_PER_RECORD};
constexpr CommGrant kFriendBookmarkRemoveGrant{kFriendBookmarkRemoveAnswer.what, CommGrant::Entries::ONE_PER_RECORD};

// Refusals the player is told of: the first for a request and an acceptance alike.
constexpr int64_t kRefusedEitherCode = 72003;
// Told for a request alone. In the answer to an acceptance this code is not in the list of told
// refusals and is treated like any other refusal.
constexpr int64_t kRequestRefusedCode = 72004;
// The counterpart for an acceptance: processFriendAccept lists it, processFriendApply does not.
constexpr int64_t kAcceptRefusedCode = 72005;

// The parameters of the five requests that name a user: 42 gives {"list":[42]}. Keep it to one id,
// because the grants of these actions read one entry per record.
Json::Value userList(int64_t userId) {
    Json::Value data(Json::objectValue);
    data["list"].append(static_cast<Json::Int64>(userId));
    return data;
}

// Called by the handlers before their walk, so the layer is gone whether the answer turns out
// accepted or refused. With no stage there is no layer to hide.
void hideWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

// A friend list's answer: every accepted element whole to its setter.
void walkFriendList(Json::Value& data, const char* failureText, void (SocialMgr::*setter)(const Json::Value&)) {
    // The setter is a pointer to a SocialMgr method, captured by value and called on the instance
    // at the time of the walk. This lets five lists share one walk; a new list needs a setter with
    // this same signature.
    CommResponse::walk(CommResponse::Shape::STANDARD, failureText, data,
                       [setter](Json::Value& element) { (SocialMgr::instance()->*setter)(element); });
}

// A friend request's answer: the pending user's change for every accepted element.
void walkFriendRequest(Json::Value& data, const char* failureText, void (SocialMgr::*answered)()) {
    // The element is not passed on, since these methods take no argument. SocialMgr therefore has
    // to know by itself which user the request was about.
    CommResponse::walk(CommResponse::Shape::STANDARD, failureText, data,
                       [answered](Json::Value&) { (SocialMgr::instance()->*answered)(); });
}

}  // namespace

// The lists and requests wait for their answers behind the wait layer; each is bounded by its own failure.
bool Comm::friendListGet() {
    // The wait is opened under kFriendList.what before the action is queued; processFriendListGet
    // closes it under the same name. The other list requests follow the same pattern with their
    // own constants.
    awaitAnswer(kFriendList.what, kFriendList.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendListGet, Json::Value(), true);
}

// The requests other users have sent to the player; the answer ends up in setSuggestedFriendList,
// despite the different name.
bool Comm::friendWaitListGet() {
    awaitAnswer(kFriendWaitList.what, kFriendWaitList.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendWaitListGet, Json::Value(), true);
}

// Shares its subject with friendSearch but not its storage: recommended users and search results
// go to separate setters.
bool Comm::friendRecommendListGet() {
    awaitAnswer(kFriendRecommendList.what, kFriendRecommendList.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendRecommendListGet, Json::Value(),
                       true);
}

bool Comm::visitorListGet() {
    awaitAnswer(kVisitorList.what, kVisitorList.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kVisitorListGet, Json::Value(), true);
}

// The text is only ever a JSON string value.
bool Comm::friendSearch(const char* text) {
    Json::Value data(Json::objectValue);
    // A null text is replaced first, because Json::Value cannot be built from a null char pointer.
    // Quotes or backslashes typed by the player need no treatment here, as the JSON writer escapes
    // them.
    data["data"] = text ? text : "";
    awaitAnswer(kFriendSearchResults.what, kFriendSearchResults.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendSearch, data, true);
}

// The user id is sent but not remembered here. When the answer is accepted, resFriendApply is
// called without an id, so the pending user must already be known to SocialMgr.
bool Comm::friendApply(int64_t userId) {
    awaitAnswer(kFriendApplyAnswer.what, kFriendApplyAnswer.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendApply, userList(userId), true);
}

// Answers a request received from that user. It has a refusal code of its own besides the one
// shared with friendApply.
bool Comm::friendAccept(int64_t userId) {
    awaitAnswer(kFriendAcceptAnswer.what, kFriendAcceptAnswer.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendAccept, userList(userId), true);
}

// Same parameters as an acceptance, but no refusal of it is told to the player.
bool Comm::friendReject(int64_t userId) {
    awaitAnswer(kFriendRejectAnswer.what, kFriendRejectAnswer.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendReject, userList(userId), true);
}

// Adding and removing a bookmark are two actions with separate waits and grants, not one action
// with a flag, so the choice between them is made by the caller.
bool Comm::friendBookmarkAdd(int64_t userId) {
    awaitAnswer(kFriendBookmarkAddAnswer.what, kFriendBookmarkAddAnswer.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendBookmarkAdd, userList(userId), true);
}

bool Comm::friendBookmarkRemove(int64_t userId) {
    awaitAnswer(kFriendBookmarkRemoveAnswer.what, kFriendBookmarkRemoveAnswer.failure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kFriendBookmarkRemove, userList(userId),
                       true);
}

// The answer has come, whatever it says, so the wait is ended and the layer hidden first. The walk
// comes last because it may end in a failure, and by then neither the wait nor the layer is left
// behind.
void Comm::processFriendListGet(Json::Value& data) {
    stopAwaitingAnswer(kFriendList.what);
    hideWaitLayer();
    CommResponse::logData("processFriendListGet", data);
    walkFriendList(data, kFriendList.failure, &SocialMgr::setFriendList);
}

// Same order of steps as processFriendListGet; what differs is the constant and the setter. The
// constant has to be the one friendWaitListGet used, or that wait would stay open.
void Comm::processFriendWaitListGet(Json::Value& data) {
    stopAwaitingAnswer(kFriendWaitList.what);
    hideWaitLayer();
    CommResponse::logData("processFriendWaitListGet", data);
    walkFriendList(data, kFriendWaitList.failure, &SocialMgr::setSuggestedFriendList);
}

void Comm::processFriendRecommendListGet(Json::Value& data) {
    stopAwaitingAnswer(kFriendRecommendList.what);
    hideWaitLayer();
    CommResponse::logData("processFriendRecommendListGet", data);
    walkFriendList(data, kFriendRecommendList.failure, &SocialMgr::setRecommendFriendList);
}

// Visitors come in the same form as the friend lists, so they take the same walk.
void Comm::processVisitorListGet(Json::Value& data) {
    stopAwaitingAnswer(kVisitorList.what);
    hideWaitLayer();
    CommResponse::logData("processVisitorListGet", data);
    walkFriendList(data, kVisitorList.failure, &SocialMgr::setVisitorList);
}

// Results go to the search list, which leaves the recommended users received earlier to their own
// setter.
void Comm::processFriendSearch(Json::Value& data) {
    stopAwaitingAnswer(kFriendSearchResults.what);
    hideWaitLayer();
    CommResponse::logData("processFriendSearch", data);
    walkFriendList(data, kFriendSearchResults.failure, &SocialMgr::setRecommendFriendSearchList);
}

// A refusal ends the walk and records nothing; the friend limits are told, any other refusal restarts once.
void Comm::processFriendApply(Json::Value& data) {
    // Unlike the list handlers this one does not end the wait itself; its row in the table has a
    // grant with the same name. The two codes listed below are told with a popup text: 72004, for
    // example, shows CANNOT_SEND_FRIEND_REQUEST_POPUP_TEXT and resFriendApply is not called.
    hideWaitLayer();
    CommResponse::logData("processFriendApply", data);
    CommResponse::walkTellingRefusals(kFriendApplyAnswer.failure, data,
                                      {{kRefusedEitherCode, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT"},
                                       {kRequestRefusedCode, "CANNOT_SEND_FRIEND_REQUEST_POPUP_TEXT"}},
                                      [](Json::Value&) { SocialMgr::instance()->resFriendApply(); });
}

// Pairs the shared code 72003 with the same text as a request does, and 72005 with a text of its
// own. For either code resFriendAccept is not called, so the user stays unaccepted in SocialMgr.
void Comm::processFriendAccept(Json::Value& data) {
    hideWaitLayer();
    CommResponse::logData("processFriendAccept", data);
    CommResponse::walkTellingRefusals(kFriendAcceptAnswer.failure, data,
                                      {{kRefusedEitherCode, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT"},
                                       {kAcceptRefusedCode, "CANNOT_ACCEPT_FRIEND_POPUP_TEXT_02"}},
                                      [](Json::Value&) { SocialMgr::instance()->resFriendAccept(); });
}

// Takes the plain walk with no told refusals, so every refusal ends as friend_reject failure.
void Comm::processFriendReject(Json::Value& data) {
    hideWaitLayer();
    CommResponse::logData("processFriendReject", data);
    walkFriendRequest(data, kFriendRejectAnswer.failure, &SocialMgr::resFriendReject);
}

// As for a rejection, there are no told refusals, and the bookmark changes in SocialMgr on an
// accepted answer, not when the request is sent.
void Comm::processFriendBookmarkAdd(Json::Value& data) {
    hideWaitLayer();
    CommResponse::logData("processFriendBookmarkAdd", data);
    walkFriendRequest(data, kFriendBookmarkAddAnswer.failure, &SocialMgr::resFriendBookmarkAdd);
}

// Must name resFriendBookmarkRemove; the add and remove methods have the same signature, so the
// compiler would not notice a swap.
void Comm::processFriendBookmarkRemove(Json::Value& data) {
    hideWaitLayer();
    CommResponse::logData("processFriendBookmarkRemove", data);
    walkFriendRequest(data, kFriendBookmarkRemoveAnswer.failure, &SocialMgr::resFriendBookmarkRemove);
}

// The time is taken now, as for a claim: the gift waits in the queue for the next batch.
bool Comm::sendSocialGift(int64_t receiverId, int64_t toyClientActionId, int64_t giftBoxId) {
    // Tracked when the gift is sent, without waiting for the server's answer, so a gift refused
    // later has been counted as well.
    TDManager::instance()->trackGiveGift(receiverId, static_cast<int32_t>(giftBoxId));
    Json::Value gift(Json::objectValue);
    gift["receiver_id"] = static_cast<Json::Int64>(receiverId);
    gift["gift_box_id"] = static_cast<Json::Int64>(giftBoxId);
    gift["toy_client_action_id"] = static_cast<Json::Int64>(toyClientActionId);
    gift["request_time"] = static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime());
    Json::Value data(Json::objectValue);
    // The gift is one entry of "gift_send": receiver 42, box 3 and toy action 900 give
    // {"gift_send":[{"receiver_id":42,"gift_box_id":3,"toy_client_action_id":900,"request_time":...}]}.
    data["gift_send"].append(gift);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kSendGiftBox, data, false);
}

// The answer changes nothing in SocialMgr; the list of sent gifts is filled by the answers to the
// list requests below.
void Comm::processSendSocialGift(Json::Value& data) {
    CommResponse::logData("processSendSocialGift", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "send_gift_box failure.", data, [](Json::Value&) {});
}

// Reports one badge type per call, as {"gift_badge":[{"badge_type":1}]} for type 1. It carries no
// time, unlike a gift sent or claimed.
bool Comm::confirmGiftBadge(int badgeType) {
    Json::Value badge(Json::objectValue);
    badge["badge_type"] = badgeType;
    Json::Value data(Json::objectValue);
    data["gift_badge"].append(badge);
    // The false matches the gift sent and the gift claimed, which wait for the next batch; the
    // requests for lists pass true.
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kConfirmGiftBadge, data, false);
}

void Comm::processConfirmGiftBadge(Json::Value& data) {
    CommResponse::logData("processConfirmGiftBadge", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "confirm_gift_badge failure.", data, [](Json::Value&) {});
}

// The gift lists open no wait through awaitAnswer, so their handlers have neither a wait to end
// nor a layer to hide.
bool Comm::sendSocialGiftBoxList() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kSendGiftBoxList, Json::Value(), true);
}

// Gift and stamp lists arrive nested, hence walkNested: the callback receives a list, where the
// friend lists' callback receives an element of the STANDARD shape.
void Comm::processSendSocialGiftBoxList(Json::Value& data) {
    CommResponse::logData("processSendSocialGiftBoxList", data);
    CommResponse::walkNested("send_gift_box_list failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->setUserSendGiftList(list); });
}

bool Comm::sendSocialGiftBoxListGuideTown() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kSendGiftGuideBoxList, Json::Value(), true);
}

// Hands its list to addUserSendGiftList, while the plain list goes to setUserSendGiftList. Keep
// the two apart: both accept the same value, so a mix-up would still compile.
void Comm::processSendSocialGiftBoxListGuideTown(Json::Value& data) {
    CommResponse::logData("processSendSocialGiftBoxListGuideTown", data);
    CommResponse::walkNested("send_gift_guide_box_list failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->addUserSendGiftList(list); });
}

bool Comm::receiveSocialGiftBoxList() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kReceiveGiftBoxList, Json::Value(), true);
}

// The receiving side of the same pair: set for the plain list here, add for the guide town's list
// below.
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

// The stamps have a single request and a single setter, with no guide town variant.
bool Comm::socialGiftStampList() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommSocial::kGiftStampListGet, Json::Value(), true);
}

void Comm::processSocialGiftStampList(Json::Value& data) {
    CommResponse::logData("processSocialGiftStampList", data);
    CommResponse::walkNested("gift_stamp_list_get failure.", data,
                             [](Json::Value& list) { SocialMgr::instance()->setStampList(list); });
}

// Links each action name to the handler of its answer, and for the five single-user requests to a
// grant. A new action needs its name in CommSocial.h, a method that queues it, a handler and a row
// here. The table is built on the first call and lives until the program ends, so the reference
// stays valid; the grants pointed to are constants of this namespace scope and last as long.
const CommFeatureTable& CommSocial::table() {
    static const CommFeatureTable kTable{
        {
            {kFriendStatusGet, &Comm::processFriendStatusGet},
            {kReceiveGiftBox, &Comm::processReceiveSocialGift},
            {kTbToyRepresentGet, &Comm::processToyRepresentGet},
            {kTbToyRepresent, &Comm::processToyRepresent},
            {kFriendListGet, &Comm::processFriendListGet},
            {kFriendWaitListGet, &Comm::processFriendWaitListGet},
            {kFriendRecommendListGet, &Comm::processFriendRecommendListGet},
            {kVisitorListGet, &Comm::processVisitorListGet},
            {kFriendSearch, &Comm::processFriendSearch},
            {kFriendApply, &Comm::processFriendApply, &kFriendApplyGrant},
            {kFriendAccept, &Comm::processFriendAccept, &kFriendAcceptGrant},
            {kFriendReject, &Comm::processFriendReject, &kFriendRejectGrant},
            {kFriendBookmarkAdd, &Comm::processFriendBookmarkAdd, &kFriendBookmarkAddGrant},
            {kFriendBookmarkRemove, &Comm::processFriendBookmarkRemove, &kFriendBookmarkRemoveGrant},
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
