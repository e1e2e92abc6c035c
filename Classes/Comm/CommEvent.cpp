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

// The claim moved the invitation's received step before the answer: a refusal asks for the server's
// counts again, once per answer.
void refetchRefusedInvitation(const Json::Value& data) {
    const InviteFriendEvent* invite = EventMgr::instance()->getValidInviteFriendEvent();
    const Json::Value& list = SafeJson::member(data, "result_list");
    if (!invite || !list.isArray()) return;
    for (const Json::Value& element : list) {
        if (CommResponse::isAccepted(element)) continue;
        const int eventId = SafeJson::getInt(element, "event_id");
        if (eventId != 0 && eventId != invite->event_id) continue;
        Comm::instance()->tbUserEventGet(invite->event_id);
        return;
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

bool Comm::tbUserEventRewardCheckById(int eventId) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommEvent::kTbUserEventRewardCheckById, eventIdList(eventId));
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
    cutAtUnknownEvent(data);
    refetchRefusedInvitation(data);
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailed, data,
        [](Json::Value& element) {
            const EventInfo* event = EventMgr::instance()->getEventById(SafeJson::getInt(element, "event_id"));
            if (event && event->event_type == kFriendInvite) checkInviteReward();
        },
        CommResponse::ClosingStep(), kFailed);
}

const CommFeatureTable& CommEvent::table() {
    static const CommFeatureTable kTable{
        {
            {kTbUserEventAllGet, &Comm::processTbUserEventAllGet},
            {kTbUserEventGet, &Comm::processTbUserEventGet},
            {kTbUserEventRewardCheckById, &Comm::processTbUserEventRewardCheckById},
        },
        {},
    };
    return kTable;
}
