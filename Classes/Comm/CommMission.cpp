// Achievement, daily-mission and welcome-mission actions.
#include "Comm/CommMission.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Both reward actions name one mission by its slot and echo the server action id of its list.
Json::Value rewardData(MissionInfo::MISSION_INFO_TYPE kind, int slot) {
    Json::Value mission(Json::objectValue);
    mission["slot"] = slot;
    mission["server_action_id"] = static_cast<Json::UInt64>(MissionMgr::instance()->getServerActionId(kind));
    Json::Value data(Json::objectValue);
    data["mission_list"].append(mission);
    return data;
}

void refreshMissionBadge() {
    StageTown* stage = StageTown::instance();
    if (StageTownHud* hud = stage ? stage->getHud() : nullptr) hud->setVisibleMissionNew(MissionMgr::instance()->existRewardable());
}

// Only the answer the daily reset asked for closes the open mission screen: the answers after the home and
// after a level-up come while the screen may be open for good reasons.
void updateScreenAfterDailyList(bool resetAnswer) {
    StageTown* stage = StageTown::instance();
    if (!stage || !stage->isPacketLoadingVisible()) return;
    stage->hidePacketLoading();
    if (!resetAnswer || !stage->getChildByTag(StageTag::kMission)) return;
    stage->showMessage("DailyMission updated.", MsgBox::TYPE_OK, "", 0.f);
    stage->closeMissionUI();
}

// Each accepted element of the answer's list read by the step; a refused one is a failed check, never a restart.
void walkTolerantly(const char* failureText, Json::Value& data, const CommResponse::EntryStep& step) {
    CommResponse::walk(CommResponse::Shape::TOLERANT, failureText, data, step, {}, failureText);
}

}  // namespace

// The achievements are the player's own: named by the login id, never by the town shown.
bool Comm::tbAchieveGet() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbAchieveMissionGet,
                       userListOf(static_cast<int64_t>(EnvMgr::instance()->getLoginId())));
}

namespace {

// The mission screen waits behind the wait layer for the list the daily reset asks for.
const char* const kDailyListAwaited = "the daily missions";
const char* const kDailyListFailure = "processTbDailyMissionGet failure.";

}  // namespace

bool Comm::tbDailyMissionGet(bool behindWaitLayer) {
    if (behindWaitLayer) awaitAnswer(kDailyListAwaited, kDailyListFailure);
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbDailyMissionGet, Json::Value());
}

bool Comm::tbDailyMissionRewardGet(int slot) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbDailyMissionReward,
                       rewardData(MissionInfo::DAILY, slot));
}

bool Comm::tbAchieveRewardGet(int slot) {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kTbAchieveMissionReward,
                       rewardData(MissionInfo::ACHIEVE, slot));
}

void Comm::processTbAchieveGet(Json::Value& data) {
    CommResponse::logData("processTbAchieveGet", data);
    walkTolerantly("processTbAchieveGet failed", data, [](Json::Value& element) {
        MissionMgr::instance()->setMissionData(MissionInfo::ACHIEVE, element);
    });
    refreshMissionBadge();
}

void Comm::processTbDailyMissionGet(Json::Value& data) {
    stopAwaitingAnswer(kDailyListAwaited);
    CommResponse::logData("processTbDailyMissionGet", data);
    MissionMgr* missions = MissionMgr::instance();
    const bool resetAnswer = missions->takeResetAnswerAwaited();
    walkTolerantly("processTbDailyMissionGet failed", data,
                   [missions](Json::Value& element) { missions->setMissionData(MissionInfo::DAILY, element); });
    refreshMissionBadge();
    updateScreenAfterDailyList(resetAnswer);
}

// What the player gains was credited when taken; the answer's content is not read. A refused reward leaves
// the mission taken: asking for the list again would offer it, and credit it, a second time.
void Comm::processTbDailyMissionRewardGet(Json::Value& data) {
    CommResponse::logData("processTbDailyMissionRewardGet", data);
    walkTolerantly("DailyMissionRewardGet failed", data, {});
}

void Comm::processTbAchieveRewardGet(Json::Value& data) {
    CommResponse::logData("processTbAchieveRewardGet", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processTbAchieveRewardGet failure.", data, [](Json::Value&) {});
}

// --- the welcome programme's rewards ---------------------------------------------------------------------

namespace {

// The welcome reward's attachment: the mission it claims.
constexpr char kClaimedMissionKey[] = "mission_id";

// Both name the valid event; the mission too when one is given. False without a valid event.
bool welcomeRewardData(const int* missionId, Json::Value& data) {
    WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    if (!event) return false;
    Json::Value entry(Json::objectValue);
    entry["event_id"] = event->event_id;
    if (missionId) entry["mission_id"] = *missionId;
    data = Json::Value(Json::objectValue);
    data["event_id_list"].append(entry);
    return true;
}

// The missions of the claims an answer holds, from their requests.
void claimsAnswered(const Json::Value& data) {
    WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    const Json::Value& claims = SafeJson::member(data, "attachment");
    if (!event || !claims.isArray()) return;
    for (const Json::Value& claim : claims) {
        if (WelcomeMission* mission = event->getMission(SafeJson::getInt(claim, kClaimedMissionKey)))
            mission->claim_unanswered = false;
    }
}

void bonusClaimAnswered() {
    if (WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent())
        event->complete_claim_unanswered = false;
}

}  // namespace

// The mission stays with the request, so that its answer ends that mission's wait.
bool Comm::welcomeMissionReward(int missionId) {
    Json::Value data;
    if (!welcomeRewardData(&missionId, data)) return false;
    Json::Value claim(Json::objectValue);
    claim[kClaimedMissionKey] = missionId;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kWelcomeMissionReward, data, true, claim);
}

bool Comm::welcomeMissionCompleteReward() {
    Json::Value data;
    if (!welcomeRewardData(nullptr, data)) return false;
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommMission::kWelcomeMissionCompleteReward, data);
}

// The rewards were paid when taken: an accepted answer only ends the wait of the claims it answers, after
// which the server's user data says whether they stand.
void Comm::processWelcomeMissionReward(Json::Value& data) {
    CommResponse::logData("processWelcomeMissionReward", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processWelcomeMissionReward failure.", data, [](Json::Value&) {},
                       [&data] { claimsAnswered(data); });
}

void Comm::processWelcomeMissionCompleteReward(Json::Value& data) {
    CommResponse::logData("processWelcomeMissionCompleteReward", data);
    CommResponse::walk(CommResponse::Shape::STANDARD, "processWelcomeMissionCompleteReward failure.", data,
                       [](Json::Value&) {}, bonusClaimAnswered);
}

const CommFeatureTable& CommMission::table() {
    static const CommFeatureTable kTable{
        {
            {kTbAchieveMissionGet, &Comm::processTbAchieveGet},
            {kTbDailyMissionGet, &Comm::processTbDailyMissionGet},
            {kTbDailyMissionReward, &Comm::processTbDailyMissionRewardGet},
            {kTbAchieveMissionReward, &Comm::processTbAchieveRewardGet},
            {kWelcomeMissionReward, &Comm::processWelcomeMissionReward},
            {kWelcomeMissionCompleteReward, &Comm::processWelcomeMissionCompleteReward},
        },
        {},
    };
    return kTable;
}
