// User-event actions: the events' user data from the server into the event records, and the reward checks.
#include "Comm/CommEvent.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Town/StageTown.h"

namespace {

// Only ever removed: an older client left it behind while an invitation reward was on its way.
constexpr char kInviteRewardMarker[] = "UserEventRewardCheckInvite";
constexpr char kFriendInvite[] = "FRIEND_INVITE";
// The reward check's attachment: the event it claims.
constexpr char kClaimedEventKey[] = "event_id";

Json::Value eventIdList(int eventId) {
    Json::Value data(Json::objectValue);
    data["event_id_list"].append(eventId);
    return data;
}

void refreshStageEventNewMark() {
    if (StageTown* stage = StageTown::instance()) stage->refreshEventNewMark();
}

void applyInviteFriendData(EventInfo& event, const Json::Value& entry) {
    auto* invite = dynamic_cast<InviteFriendEvent*>(&event);
    if (!invite) return;
    invite->setUserData(SafeJson::member(entry, "event_value"));
    if (StageTown* stage = StageTown::instance()) stage->refreshInviteFriendEventUI();
}

// The days' flags, and the time-limit text when the reset dates come with them.
void applyLoginStampData(EventInfo& event, const Json::Value& entry) {
    auto* stamp = dynamic_cast<LoginStampEvent*>(&event);
    if (!stamp) return;
    stamp->setClaimed(SafeJson::member(entry, "event_value"));
    if (SafeJson::has(entry, "reset_value")) stamp->setResetDate(SafeJson::member(entry, "reset_value"));
}

// The settlement's and toy set's progress.
template <class Record>
void applyUserData(EventInfo& event, const Json::Value& entry) {
    if (auto* record = dynamic_cast<Record*>(&event)) record->setUserData(SafeJson::member(entry, "event_value"));
}

void applyWelcomeMissionData(EventInfo& event, const Json::Value& entry) {
    if (auto* welcome = dynamic_cast<WelcomeMissionEvent*>(&event)) welcome->setData(SafeJson::member(entry, "event_value"));
}

struct EventDataKind {
    const char* eventType;
    void (*apply)(EventInfo& event, const Json::Value& entry);
};

const EventDataKind kEventDataKinds[] = {
    {kFriendInvite, applyInviteFriendData},
    {"USER_CURRENCY_LOGIN", applyLoginStampData},
    {"TOY_PLACED", applyUserData<SettlementEvent>},
    {"TOY_SET", applyUserData<ToySetEvent>},
    {"WELCOME_MISSION", applyWelcomeMissionData},
};

// The rewards of an invitation arrive as mail.
void checkInviteReward() {
    if (FileMgr::isExist("", kInviteRewardMarker, false)) FileMgr::removeFile(kInviteRewardMarker);
    StageTown* stage = StageTown::instance();
    if (stage && stage->getHud()) stage->getHud()->showMailNewMark(true);
}

// Accepted or refused, the claims this answer holds are answered: user data asked from now on knows them.
void claimsAnswered(const Json::Value& data) {
    const Json::Value& claims = SafeJson::member(data, "attachment");
    if (!claims.isArray()) return;
    for (Json::ArrayIndex index = 0; index < claims.size(); ++index) {
        const auto eventId = static_cast<int>(CommResponse::attachedValue(data, kClaimedEventKey, index));
        if (EventInfo* event = EventMgr::instance()->getEventById(eventId)) event->claimAnswered();
    }
}

// The answer's elements before the first accepted one whose event is unknown: the walk ends there.
void cutAtUnknownEvent(Json::Value& data) {
    Json::Value* list = data.isObject() && data.isMember("result_list") ? &data["result_list"] : nullptr;
    if (!list || !list->isArray()) return;
    for (Json::ArrayIndex index = 0; index < list->size(); ++index) {
        const Json::Value& element = (*list)[index];
        if (!CommResponse::isAccepted(element)) continue;
        if (EventMgr::instance()->getEventById(SafeJson::getInt(element, "event_id"))) continue;
        list->resize(index);
        return;
    }
}

// The event a refused element is about: its own "event_id", else the claim it answers (the one claim of
// the element, or the n-th of the several it groups).
int refusedEventId(const Json::Value& data, const Json::Value& element, Json::ArrayIndex index) {
    if (const int named = SafeJson::getInt(element, "event_id")) return named;
    const Json::Value& claims = SafeJson::member(data, "attachment");
    const Json::ArrayIndex claim = claims.isArray() && claims.size() == 1 ? 0 : index;
    return static_cast<int>(CommResponse::attachedValue(data, kClaimedEventKey, claim));
}

// A claim moves the event's paid-out progress before the answer: a refusal asks for the server's counts
// again, once per answer. The invitation asks for its own; a settlement or toy set, or a refusal naming
// no event while no invitation runs, asks for all the user events. A login stamp asks for nothing: its
// stamp stays, and the day offered again would be stamped and counted twice.
void refetchRefusedEvents(const Json::Value& data) {
    const Json::Value& list = SafeJson::member(data, "result_list");
    if (!list.isArray()) return;
    const InviteFriendEvent* invite = EventMgr::instance()->getValidInviteFriendEvent();
    bool inviteAsked = false;
    bool allAsked = false;
    for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
        const Json::Value& element = list[index];
        if (CommResponse::isAccepted(element)) continue;
        const int eventId = refusedEventId(data, element, index);
        if (dynamic_cast<LoginStampEvent*>(EventMgr::instance()->getEventById(eventId))) continue;
        const bool ofInvite = invite && (eventId == 0 || eventId == invite->event_id);
        if (ofInvite && !inviteAsked) {
            Comm::instance()->tbUserEventGet(invite->event_id);
            inviteAsked = true;
        } else if (!ofInvite && !allAsked) {
            Comm::instance()->tbUserEventAllGet();
            allAsked = true;
        }
    }
}

}  // namespace

// The events are the player's own: named by the login id, never by the town shown.
bool Comm::tbUserEventAllGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommEvent::kTbUserEventAllGet,
                       userListOf(static_cast<int64_t>(EnvMgr::instance()->getLoginId())));
}

bool Comm::tbUserEventGet(int eventId) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommEvent::kTbUserEventGet, eventIdList(eventId));
}

// The claimed event stays with the request: a refusal that names no event is still known by its claim,
// and the answer ends the event's wait for it.
bool Comm::tbUserEventRewardCheckById(int eventId) {
    Json::Value claim(Json::objectValue);
    claim[kClaimedEventKey] = eventId;
    if (!queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommEvent::kTbUserEventRewardCheckById, eventIdList(eventId),
                     true, claim))
        return false;
    if (EventInfo* event = EventMgr::instance()->getEventById(eventId)) event->claimSent();
    return true;
}

// No types build no list: "data" is null.
bool Comm::tbUserEventRewardCheckByType(std::vector<std::string> eventTypes) {
    Json::Value data;
    for (const std::string& type : eventTypes) data["event_type_list"].append(type);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommEvent::kTbUserEventRewardCheckByType, std::move(data));
}

void Comm::setEventDetailInfo(const Json::Value& entry) {
    const int eventId = SafeJson::getInt(entry, "event_id");
    EventInfo* event = EventMgr::instance()->getEventById(eventId);
    if (!event) {
        GameLog::info("UserEventInfo is null (%d)", eventId);
        return;
    }
    for (const EventDataKind& kind : kEventDataKinds) {
        if (event->event_type != kind.eventType) continue;
        kind.apply(*event, entry);
        return;
    }
}

void Comm::processTbUserEventAllGet(Json::Value& data) {
    static constexpr char kFailed[] = "UserEventAllGet failed";
    CommResponse::logData("processTbUserEventAllGet", data);
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailed, data,
        [](Json::Value& element) {
            const Json::Value& events = SafeJson::member(element, "user_event_list");
            if (!events.isArray()) return;
            for (const Json::Value& entry : events) {
                setEventDetailInfo(entry);
                refreshStageEventNewMark();
            }
        },
        CommResponse::ClosingStep(), kFailed);
}

void Comm::processTbUserEventGet(Json::Value& data) {
    static constexpr char kFailed[] = "UserEventGet failed";
    CommResponse::logData("processTbUserEventGet", data);
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailed, data,
        [](Json::Value& element) {
            setEventDetailInfo(element);
            refreshStageEventNewMark();
        },
        CommResponse::ClosingStep(), kFailed);
}

void Comm::processTbUserEventRewardCheckById(Json::Value& data) {
    static constexpr char kFailed[] = "UserEventRewardCheckById failed";
    CommResponse::logData("processTbUserEventRewardCheckById", data);
    claimsAnswered(data);
    cutAtUnknownEvent(data);
    refetchRefusedEvents(data);
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailed, data,
        [](Json::Value& element) {
            const EventInfo* event = EventMgr::instance()->getEventById(SafeJson::getInt(element, "event_id"));
            if (event && event->event_type == kFriendInvite) checkInviteReward();
        },
        CommResponse::ClosingStep(), kFailed);
}

void Comm::processTbUserEventRewardCheckByType(Json::Value& data) {
    static constexpr char kFailed[] = "UserEventRewardCheckByType failed";
    CommResponse::logData("processTbUserEventRewardCheckByType", data);
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailed, data,
        [](Json::Value& element) {
            if (SafeJson::getString(element, "event_type") == kFriendInvite) checkInviteReward();
        },
        CommResponse::ClosingStep(), kFailed);
}

const CommFeatureTable& CommEvent::table() {
    static const CommFeatureTable kTable{
        {
            {kTbUserEventAllGet, &Comm::processTbUserEventAllGet},
            {kTbUserEventGet, &Comm::processTbUserEventGet},
            {kTbUserEventRewardCheckById, &Comm::processTbUserEventRewardCheckById},
            {kTbUserEventRewardCheckByType, &Comm::processTbUserEventRewardCheckByType},
        },
        {},
    };
    return kTable;
}
