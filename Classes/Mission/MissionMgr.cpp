/*
 * Keeps the daily and achievement lists in step with the server and with events in the game.
 * setMissionData fills a list; the event methods then raise progress through advance, which lets
 * checkRewardable announce a finished mission and flags the order as outdated. takeReward marks a
 * mission taken and tells the server its slot. Sorting waits for reorderMission, and pointers
 * handed out lead into the vectors, so they must not be kept across a refill or a sort. A timer
 * asks for the next daily list, while save and load keep the announced flags.
 */
#include "Mission/MissionMgr.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Hud/StageTownHud.h"
#include "Town/StageTown.h"
#include "Toy/Toy.h"
#include "UI/LayersAndTags.h"
#include "Util/SimpleTimer.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "engine/actions/ActionInstant.h"

namespace {

// Daily comes first, and load depends on it: a stale daily file ends the loading before the
// achievements' file is read.
constexpr MissionInfo::MISSION_INFO_TYPE kKinds[] = {MissionInfo::DAILY, MissionInfo::ACHIEVE};

// The kind doubles as the index into the lists, action ids and reset times, so listOf and
// getServerActionId ask this before indexing.
bool isListKind(int kind) { return kind == MissionInfo::DAILY || kind == MissionInfo::ACHIEVE; }

const MissionInfo* definitionOf(MissionInfo::MISSION_INFO_TYPE kind, int missionId) {
    return DataMgr::instance()->getMissionInfo(kind, missionId);
}

StageTownHud* townHud() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getHud() : nullptr;
}

bool gradeMatches(const TbToy& toy, const MissionInfo& info) {
    return toy.getGrade() == TbToy::getToyGradeType(info.conditionValue);
}

bool colourMatches(const TbToy& toy, const MissionInfo& info) {
    const COLOR_TYPE wanted = TbToy::getToyColorType(info.conditionValue);
    // A toy can have several colours, and one of them matching is enough.
    const std::vector<COLOR_TYPE>& colours = toy.getColors();
    return std::find(colours.begin(), colours.end(), wanted) != colours.end();
}

bool toyMatches(const TbToy& toy, const MissionInfo& info) {
    // The same condition value is read as a grade or as a colour, so the mission's type has to
    // decide before it is parsed. Other types give false and are not advanced by a collected toy.
    if (info.missionType == MissionInfo::COLLECT_TOY_GRADE_COUNT) return gradeMatches(toy, info);
    if (info.missionType == MissionInfo::COLLECT_TOY_COLOR_COUNT) return colourMatches(toy, info);
    return false;
}

bool localDate(int64_t time, std::tm& parts) {
    const std::time_t stamp = static_cast<std::time_t>(time);
    // localtime_r writes into the caller's struct, so the two dates compared below do not
    // overwrite each other as they would in localtime's shared buffer.
    return localtime_r(&stamp, &parts) != nullptr;
}

// A daily file of an earlier day: its year, month or day of month, each on its own, below today's.
bool isStaleDailyFile(int64_t savedAt) {
    std::tm saved{};
    std::tm today{};
    // A time that cannot be turned into a date counts as stale, which drops old flags rather than
    // applying them.
    if (!localDate(savedAt, saved) || !localDate(EnvMgr::instance()->getCurrentTime(), today)) return true;
    // Saved on 31 January and read on 1 February, the day 31 is not below 1 but the month is, so
    // the file is stale. On the same day the three parts are equal and the file holds.
    return saved.tm_year < today.tm_year || saved.tm_mon < today.tm_mon || saved.tm_mday < today.tm_mday;
}

const char* fileOf(MissionInfo::MISSION_INFO_TYPE kind) {
    return kind == MissionInfo::DAILY ? MissionMgr::kDailyFile : MissionMgr::kAchieveFile;
}

}  // namespace

std::vector<MissionData>* MissionMgr::listOf(MissionInfo::MISSION_INFO_TYPE kind) {
    return isListKind(kind) ? &m_missions[kind] : nullptr;
}

const std::vector<MissionData>* MissionMgr::listOf(MissionInfo::MISSION_INFO_TYPE kind) const {
    return isListKind(kind) ? &m_missions[kind] : nullptr;
}

// --- the lists from the server -------------------------------------------------------------------------------

void MissionMgr::setMissionData(MissionInfo::MISSION_INFO_TYPE kind, const Json::Value& element) {
    std::vector<MissionData>* list = listOf(kind);
    if (!list) return;
    GameLog::info("setMissionData = %s", element.toStyledString().c_str());
    // An answer replaces the whole list, so pointers taken from the old one are invalid from here
    // on.
    if (!list->empty()) {
        GameLog::info("m_missions already having contents.");
        list->clear();
    }
    m_serverActionIds[kind] = SafeJson::getUInt64(element, "server_action_id");
    m_nextResetTimes[kind] = SafeJson::getInt64(element, "next_reset_time");
    const Json::Value& entries = SafeJson::member(element, "mission_list");
    if (entries.isArray()) {
        for (const Json::Value& entry : entries) {
            const MissionInfo* info = definitionOf(kind, SafeJson::getInt(entry, "mission_id"));
            // A mission without a definition is left out, since its sort key needs the
            // definition's order.
            if (info) list->push_back(MissionData::fromJson(entry, info->order));
        }
    }
    m_needsReorder = true;
    // Comes after the list is filled, because the badge counts rewards ready in the lists as they
    // now stand.
    refreshBadge();
    if (kind == MissionInfo::DAILY) armResetTimer();
}

void MissionMgr::armResetTimer() {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    const int64_t resetTime = m_nextResetTimes[MissionInfo::DAILY];
    if (resetTime < now) {
        // The new list's reset time has already passed. With now at 1000, nothing armed means no
        // new request, so an overdue answer cannot set off an endless chain of them; an armed 1200
        // is still to come and is waited for; an armed 950 is due, so the reset runs at once.
        if (m_armedResetTime == 0 || m_armedResetTime > now) return;
        SimpleTimer::instance()->removeTimer(kResetTimer);
        onResetTime();
        return;
    }
    // The earliest armed time is kept: with 1500 armed, 1400 replaces it and 1600 does not.
    // onResetTime and clear put it back to 0.
    if (m_armedResetTime == 0 || resetTime < m_armedResetTime) m_armedResetTime = resetTime;
    SimpleTimer::instance()->addTimer(static_cast<float>(resetTime - now), engine::CallFunc::create([] {
                                          MissionMgr::instance()->onResetTime();
                                      }),
                                      kResetTimer);
}

void MissionMgr::updateMissionData(MissionInfo::MISSION_INFO_TYPE kind, const Json::Value& array) {
    std::vector<MissionData>* list = listOf(kind);
    if (!list) return;
    if (list->empty()) {
        GameLog::info("updateMissionData() m_missions is empty.");
        return;
    }
    if (array.isArray()) {
        for (const Json::Value& entry : array) {
            // Only missions already held are updated; an unknown id is logged and passed over, not
            // added.
            MissionData* mission = getMissionData(kind, SafeJson::getInt(entry, "mission_id"));
            if (!mission) {
                GameLog::info("updateMissionInfo() NOT FOUND MissionInfo.");
                continue;
            }
            mission->value = std::min(SafeJson::getInt(entry, "value"), mission->goal);
            // Completion learned from an answer counts as announced, so checkRewardable shows no
            // notice for it later.
            if (mission->value >= mission->goal) mission->notified = true;
        }
    }
    refreshBadge();
}

// --- looking up ----------------------------------------------------------------------------------------------

MissionData* MissionMgr::getMissionData(MissionInfo::MISSION_INFO_TYPE kind, int missionId) {
    std::vector<MissionData>* list = listOf(kind);
    if (!list) return nullptr;
    const auto found = std::find_if(list->begin(), list->end(),
                                    [missionId](const MissionData& mission) { return mission.mission_id == missionId; });
    // The address is that of the element in the vector. After a sort the same pointer may show
    // another mission.
    return found == list->end() ? nullptr : &*found;
}

MissionData* MissionMgr::getMissionData(int missionId) {
    // Daily missions are searched first, so an id held in both lists gives the daily one.
    if (MissionData* daily = getMissionData(MissionInfo::DAILY, missionId)) return daily;
    return getMissionData(MissionInfo::ACHIEVE, missionId);
}

MissionData* MissionMgr::getMissionDataByIndex(MissionInfo::MISSION_INFO_TYPE kind, int index) {
    std::vector<MissionData>* list = listOf(kind);
    // The index follows the present order of the list, which changes when reorderMission sorts it.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[index];
}

MissionData* MissionMgr::getMissionDataBySlot(MissionInfo::MISSION_INFO_TYPE kind, int64_t slot) {
    std::vector<MissionData>* list = listOf(kind);
    if (!list) return nullptr;
    const auto found = std::find_if(list->begin(), list->end(), [slot](const MissionData& mission) { return mission.slot == slot; });
    return found == list->end() ? nullptr : &*found;
}

int MissionMgr::getMissionCount(MissionInfo::MISSION_INFO_TYPE kind) const {
    const std::vector<MissionData>* list = listOf(kind);
    return list ? static_cast<int>(list->size()) : 0;
}

int MissionMgr::getRewardableCount(MissionInfo::MISSION_INFO_TYPE kind) const {
    const std::vector<MissionData>* list = listOf(kind);
    if (!list) return 0;
    return static_cast<int>(
        std::count_if(list->begin(), list->end(), [](const MissionData& mission) { return mission.getEnableReward(); }));
}

uint64_t MissionMgr::getServerActionId(MissionInfo::MISSION_INFO_TYPE kind) const {
    return isListKind(kind) ? m_serverActionIds[kind] : 0;
}

bool MissionMgr::existRewardable() const {
    return existRewardable(MissionInfo::DAILY) || existRewardable(MissionInfo::ACHIEVE);
}

bool MissionMgr::existRewardable(MissionInfo::MISSION_INFO_TYPE kind) const {
    return getRewardableCount(kind) > 0;
}

bool MissionMgr::isAllCompleted(MissionInfo::MISSION_INFO_TYPE kind) const {
    const std::vector<MissionData>& list = m_missions[kind];
    // An empty list gives true, since all_of finds nothing to contradict it; the same holds for
    // isAllReceived.
    return std::all_of(list.begin(), list.end(), [](const MissionData& mission) { return mission.value >= mission.goal; });
}

bool MissionMgr::isAllReceived(MissionInfo::MISSION_INFO_TYPE kind) const {
    const std::vector<MissionData>& list = m_missions[kind];
    return std::all_of(list.begin(), list.end(), [](const MissionData& mission) { return mission.is_reward; });
}

// --- progress ------------------------------------------------------------------------------------------------

void MissionMgr::advance(MissionData& mission, int64_t reached) {
    // The sum arrives in 64 bits, so adding cannot overflow before the cap. At 8 of 10, an
    // addition of 5 makes 13 and is stored as 10.
    mission.value = static_cast<int32_t>(std::clamp<int64_t>(reached, INT32_MIN, mission.goal));
    // Only flags the order as outdated. The callers are walking the list by reference, and a sort
    // here would move missions under their loop.
    if (checkRewardable(&mission)) m_needsReorder = true;
}

void MissionMgr::onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool absolute) {
    WelcomeMissionMgr::instance()->onUpdateMission(type, value, parameter, absolute);
    for (const MissionInfo::MISSION_INFO_TYPE kind : kKinds) {
        for (MissionData& mission : m_missions[kind]) {
            const MissionInfo* info = definitionOf(kind, mission.mission_id);
            if (!info || info->missionType != type) continue;
            // A parameter of 0 matches a mission whatever its condition; any other must equal the
            // condition value.
            if (parameter != 0 && MissionInfo::parseConditionValue(info->conditionValue) != parameter) continue;
            // An absolute value replaces the progress, a relative one adds to it: 7 on a mission
            // at 3 gives 7 or 10. An absolute value can therefore lower the progress as well.
            advance(mission, absolute ? value : static_cast<int64_t>(mission.value) + value);
        }
    }
}

void MissionMgr::onToyCollect(const TbToy* toy) {
    if (!toy) return;
    WelcomeMissionMgr::instance()->onToyCollect(toy);
    for (const MissionInfo::MISSION_INFO_TYPE kind : kKinds) {
        for (MissionData& mission : m_missions[kind]) {
            const MissionInfo* info = definitionOf(kind, mission.mission_id);
            // Once for the toy, however many of its colours match.
            if (info && toyMatches(*toy, *info)) advance(mission, static_cast<int64_t>(mission.value) + 1);
        }
    }
}

void MissionMgr::onToyLevelCollect(Toy* toy) {
    if (!toy) return;
    WelcomeMissionMgr::instance()->onToyLevelCollect(toy);
    for (const MissionInfo::MISSION_INFO_TYPE kind : kKinds) {
        for (MissionData& mission : m_missions[kind]) {
            const MissionInfo* info = definitionOf(kind, mission.mission_id);
            if (!info || info->missionType != MissionInfo::COLLECT_TOY_LEVEL_COUNT) continue;
            // The level must match exactly: a toy of level 5 advances a mission asking for 5, not
            // one asking for 3.
            if (MissionInfo::parseConditionValue(info->conditionValue) != toy->getLevel()) continue;
            advance(mission, static_cast<int64_t>(mission.value) + 1);
        }
    }
}

bool MissionMgr::checkRewardable(MissionData* mission) {
    // A mission in progress or already taken ends here, so further events after the reward neither
    // show a notice nor touch the badge.
    if (!mission || !mission->getEnableReward()) return false;
    StageTown* stage = StageTown::instance();
    // Without a town there is nowhere to show the notice. The mission stays unannounced, so a
    // later call with a town can still announce it.
    if (!stage) return true;
    if (mission->justEnabledReward()) {
        stage->showMissionNotice(mission);
        // Set with the first notice, so more progress on the same finished mission does not repeat
        // it. The window and the badge below are refreshed either way.
        mission->notified = true;
        if (const MissionInfo* info = DataMgr::instance()->getMissionInfo(mission->mission_id)) {
            mission->sort_key = info->order - MissionData::kSortShift;
        }
    }
    stage->refreshMissionUI(true);
    // This mission alone proves there is a reward to take, so the badge is shown without counting
    // the lists.
    if (StageTownHud* hud = stage->getHud()) hud->setVisibleMissionNew(true);
    return true;
}

// --- rewards and order ---------------------------------------------------------------------------------------

bool MissionMgr::takeReward(MissionData* mission) {
    if (!mission) return false;
    // A mission not ready, or already taken, is no error: the call returns true and sends nothing
    // to the server.
    if (!mission->getEnableReward()) return true;
    // Marked before the window and badge are refreshed, so that neither still counts this reward
    // as open.
    mission->is_reward = true;
    if (const MissionInfo* info = DataMgr::instance()->getMissionInfo(mission->mission_id)) {
        mission->sort_key = info->order + MissionData::kSortShift;
    }
    const int kind = DataMgr::instance()->getMissionInfoType(mission->mission_id);
    // The type is looked up from the id, because the mission itself does not hold it and the two
    // lists have different requests.
    if (kind == MissionInfo::DAILY) Comm::instance()->tbDailyMissionRewardGet(mission->slot);
    if (kind == MissionInfo::ACHIEVE) Comm::instance()->tbAchieveRewardGet(mission->slot);
    if (StageTown* stage = StageTown::instance()) {
        stage->refreshMissionUI(true);
        refreshBadge();
    }
    m_needsReorder = true;
    return true;
}

void MissionMgr::reorderMission() {
    if (!m_needsReorder) return;
    m_needsReorder = false;
    for (std::vector<MissionData>& list : m_missions) {
        // Lowest key first: ready missions, then those in progress, then taken ones. std::sort is
        // not stable, so missions with equal keys may change places.
        std::sort(list.begin(), list.end(),
                  [](const MissionData& a, const MissionData& b) { return a.sort_key < b.sort_key; });
    }
}

void MissionMgr::refreshBadge() const {
    // Hides the badge as well as showing it, depending on whether either list has a reward to
    // take.
    if (StageTownHud* hud = townHud()) hud->setVisibleMissionNew(existRewardable());
}

// --- login and the daily reset -------------------------------------------------------------------------------

void MissionMgr::clear() {
    // A login asks for the day's list itself.
    m_armedResetTime = 0;
    // The missions stay in their lists with ids, slots and goals; only progress, flags and sort
    // keys are wiped until setMissionData replaces them.
    for (std::vector<MissionData>& list : m_missions) {
        for (MissionData& mission : list) {
            mission.value = 0;
            mission.is_reward = false;
            mission.notified = false;
            mission.sort_key = 0;
        }
    }
}

void MissionMgr::onResetTime() {
    // Zeroed before the request, so an answer whose reset time has passed as well finds nothing
    // armed and does not ask again.
    m_armedResetTime = 0;
    StageTown* stage = StageTown::instance();
    // An open mission window is told to the request and covered by the loading display; with it
    // closed, the list is renewed unseen.
    const bool screenOpen = stage && stage->getChildByTag(StageTag::kMission);
    Comm::instance()->tbDailyMissionGet(screenOpen);
    m_resetAnswerAwaited = true;
    if (screenOpen) stage->showPacketLoading(false, true);
}

bool MissionMgr::takeResetAnswerAwaited() {
    const bool awaited = m_resetAnswerAwaited;
    // Reading the flag clears it, so only the first caller after a reset gets true.
    m_resetAnswerAwaited = false;
    return awaited;
}

// --- the announced missions' files ---------------------------------------------------------------------------

void MissionMgr::save() const {
    for (const MissionInfo::MISSION_INFO_TYPE kind : kKinds) {
        Json::Value file(Json::objectValue);
        file["date"] = static_cast<Json::Int64>(EnvMgr::instance()->getCurrentTime());
        // A null value turns into an array at the first append. With nothing announced it stays
        // null, and load passes over it.
        file["list"] = Json::Value();
        for (const MissionData& mission : m_missions[kind]) {
            // Only announced missions are written; one missing from the file simply keeps the flag
            // it has.
            if (!mission.notified) continue;
            Json::Value entry(Json::objectValue);
            entry["id"] = mission.mission_id;
            entry["notified"] = true;
            file["list"].append(entry);
        }
        const std::string text = file.toStyledString();
        FileMgr::saveFile(fileOf(kind), text.data(), text.size());
    }
}

// The lists must be filled first: the flags are put on missions already held, and ids that are not
// found are ignored.
void MissionMgr::load() {
    for (const MissionInfo::MISSION_INFO_TYPE kind : kKinds) {
        std::string text;
        // A file that cannot be read skips just its own kind, so a missing daily file does not
        // hold back the achievements.
        if (!FileMgr::loadFile(fileOf(kind), text)) continue;
        Json::Value file;
        SafeJson::parse(text, file);
        // Yesterday's announcements are no longer news; the achievements' wait for a fresh daily file.
        if (kind == MissionInfo::DAILY && isStaleDailyFile(SafeJson::getInt64(file, "date"))) return;
        const Json::Value& entries = SafeJson::member(file, "list");
        if (!entries.isArray()) continue;
        for (const Json::Value& entry : entries) {
            if (MissionData* mission = getMissionData(SafeJson::getInt(entry, "id"))) {
                mission->notified = SafeJson::getBool(entry, "notified");
            }
        }
    }
}
