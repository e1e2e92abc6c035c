/*
 * Turns progress reports into mission values, toasts and claims, and keeps the town character in
 * step with them. Each report builds a match test for advance(), which updates the matching
 * missions of the valid event's list and has checkNotice() announce those at their goal.
 * takeReward() later marks a mission collected and sends the claim. Both paths flag the event's
 * needs_reorder instead of sorting here, and both call refreshNPC(), which reads the list again to
 * place, animate or remove the character. Event and list are fetched anew for each call, so a
 * changed event or group is picked up.
 */
#include "WelcomeMission/WelcomeMissionMgr.h"

#include <algorithm>
#include <cstdint>

#include "Comm/Comm.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/Toy.h"
#include "Tutorial/TutorialMgr.h"
#include "Util/SimpleTimer.h"
#include "WelcomeMission/WelcomeMissionNPC.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

// Announced and collected missions move to either end of the list.
constexpr int32_t kSortKeyBand = 100000;
// The camera brings the character a little below the screen's centre.
const engine::Vec2 kCameraOffset(0.f, -60.f);
constexpr float kCameraSeconds = 1.f;
// Counted from the start of the scroll, so the tutorial check comes 0.3 s after the one-second
// scroll time.
constexpr float kGuideTutorialDelay = 1.3f;
constexpr const char* kGuideTutorial = "GUIDE_POPUP";
constexpr int kGuideTutorialId = 10003;

// Tests progress only, not collection; a goal of zero is reached from the start.
bool isReached(const WelcomeMission& mission) { return mission.value >= mission.mission_count; }

// The progress plus what was reported (or what was reported, when absolute), never past the goal.
int32_t advanced(const WelcomeMission& mission, int value, bool absolute) {
    // The sum is made in 64 bits, so a large report cannot overflow the 32-bit progress.
    const int64_t reached = absolute ? value : static_cast<int64_t>(mission.value) + value;
    // The goal caps the value before it is narrowed: progress 3 plus 4 against a goal of 5 gives
    // 5. An absolute report of 2 replaces the 3 and so can lower it.
    return static_cast<int32_t>(std::min<int64_t>(reached, mission.mission_count));
}

}  // namespace

// --- progress ------------------------------------------------------------------------------------------------

void WelcomeMissionMgr::onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool absolute) {
    advance(
        [type, parameter](const WelcomeMission& mission) {
            // A parameter of 0 skips the condition test, so every mission of the type matches; a
            // parameter of 3 needs a condition that parses to 3.
            return mission.mission_type == type &&
                   (parameter == 0 || MissionInfo::parseConditionValue(mission.condition_value) == parameter);
        },
        value, absolute);
}

// A toy counts once for a colour mission, whichever of its colours matches.
void WelcomeMissionMgr::onToyCollect(const TbToy* toy) {
    if (!toy) return;
    const std::vector<COLOR_TYPE>& colors = toy->getColors();
    // The test borrows the toy and its colours by reference, which is enough because advance()
    // finishes with it before returning.
    advance(
        [toy, &colors](const WelcomeMission& mission) {
            if (mission.mission_type == MissionInfo::COLLECT_TOY_GRADE_COUNT)
                return toy->getGrade() == TbToy::getToyGradeType(mission.condition_value);
            if (mission.mission_type != MissionInfo::COLLECT_TOY_COLOR_COUNT) return false;
            return std::find(colors.begin(), colors.end(), TbToy::getToyColorType(mission.condition_value)) !=
                   colors.end();
        },
        1, false);
}

void WelcomeMissionMgr::onToyLevelCollect(Toy* toy) {
    if (!toy) return;
    const int level = toy->getLevel();
    // The level must be equal, not merely high enough: a level 5 toy adds nothing to a level 3
    // mission.
    advance(
        [level](const WelcomeMission& mission) {
            return mission.mission_type == MissionInfo::COLLECT_TOY_LEVEL_COUNT &&
                   MissionInfo::parseConditionValue(mission.condition_value) == level;
        },
        1, false);
}

void WelcomeMissionMgr::advance(const std::function<bool(const WelcomeMission&)>& matches, int value, bool absolute) {
    WelcomeMissionEvent* event = validEvent();
    std::vector<WelcomeMission>* list = missionList(event);
    // A null event gives a null list, so past this point the event can be used unchecked.
    if (!list) return;
    for (WelcomeMission& mission : *list) {
        if (!matches(mission)) continue;
        mission.value = advanced(mission, value, absolute);
        // Only flagged here: sorting the vector inside the loop would move missions under the
        // iteration, skipping some or counting others twice.
        if (checkNotice(mission)) event->needs_reorder = true;
    }
}

// The collected flag plays no part: a mission collected before it was announced is still announced.
bool WelcomeMissionMgr::checkNotice(WelcomeMission& mission) {
    // The notified flag makes the announcement happen once, even if further reports keep the
    // mission at its goal.
    if (!isReached(mission) || mission.notified) return false;
    // Without a stage there is no toast, but the mission still counts as announced.
    if (StageTown* stage = StageTown::instance()) stage->showWelcomeMissionNotice(&mission);
    mission.notified = true;
    // Reached missions sort ahead of those in progress: order_seq 7 becomes -99993, and they keep
    // their order among themselves.
    mission.sort_key = mission.order_seq - kSortKeyBand;
    refreshNPC();
    return true;
}

// --- collecting ------------------------------------------------------------------------------------------------

// Only a reward the server can still pay is taken: a second claim would be refused and restart the game,
// and one without a valid event cannot be named in the action.
bool WelcomeMissionMgr::takeReward(WelcomeMission* mission) {
    if (!mission) return false;
    if (!isReached(*mission) || mission->is_reward) return true;
    WelcomeMissionEvent* event = validEvent();
    if (!event) {
        GameLog::info("WelcomeMissionMgr::takeReward : no welcome-mission event for mission %d.", mission->mission_id);
        return true;
    }
    // Set before the claim is sent, so a repeated call for this mission stops at the check above
    // and sends nothing.
    mission->is_reward = true;
    mission->claim_unanswered = true;
    // Replaces the announced key and puts the mission behind the open ones: order_seq 7 becomes
    // 100007.
    mission->sort_key = mission->order_seq + kSortKeyBand;
    Comm::instance()->welcomeMissionReward(mission->mission_id);
    event->needs_reorder = true;
    // Comes after is_reward is set, since the character's animation depends on whether a reward is
    // still waiting.
    refreshNPC();
    return true;
}

bool WelcomeMissionMgr::isAllMissionComplete() {
    const std::vector<WelcomeMission>* list = missionList(validEvent());
    return list && std::all_of(list->begin(), list->end(), isReached);
}

bool WelcomeMissionMgr::existRewardable() {
    WelcomeMissionEvent* event = validEvent();
    const std::vector<WelcomeMission>* list = missionList(event);
    if (!list) return false;
    const bool missionWaits = std::any_of(list->begin(), list->end(),
                                          [](const WelcomeMission& mission) { return isReached(mission) && !mission.is_reward; });
    // With every mission collected this still holds until complete_reward is set, so the final
    // bonus alone keeps the character asking.
    return missionWaits || (isAllMissionComplete() && !event->complete_reward);
}

WelcomeMission* WelcomeMissionMgr::getMission(int missionId) {
    std::vector<WelcomeMission>* list = missionList(validEvent());
    if (!list) return nullptr;
    const auto found = std::find_if(list->begin(), list->end(),
                                    [missionId](const WelcomeMission& mission) { return mission.mission_id == missionId; });
    // Points into the event's vector. Once the list is reordered the same address may hold another
    // mission, so keep the id rather than the pointer.
    return found == list->end() ? nullptr : &*found;
}

int WelcomeMissionMgr::getFirstMissionId() {
    const std::vector<WelcomeMission>* list = missionList(validEvent());
    if (!list) return 0;
    const auto found = std::find_if(list->begin(), list->end(), isReached);
    // A difference of ids, not a list position: front id 201 and first reached id 204 give 3. A
    // result of 0 also stands for the front mission itself being reached.
    return found == list->end() ? 0 : found->mission_id - list->front().mission_id;
}

// --- the character ----------------------------------------------------------------------------------------------

void WelcomeMissionMgr::refreshNPC() {
    // Leaves before touching the character or the timer, so both stay as they were during a visit.
    if (EnvMgr::instance()->amINeighborHome()) return;
    WelcomeMissionEvent* event = validEvent();
    if (!event || event->getRemainTime() < 1) {
        closeNPC();
        return;
    }
    WelcomeMissionNPC* npc = getWelcomeMissionNPC();
    const bool appears = !npc;
    if (appears) {
        // Everything done and collected: the programme has nothing more to show.
        if (isAllMissionComplete() && !existRewardable()) return;
        npc = placeNPC();
    }
    // Placing can fail when there is no map; the timer below is still armed, which gives a later
    // attempt.
    if (npc) animate(npc, appears);
    const int64_t refreshIn = EventMgr::instance()->getWelcomeMissionEventRefreshTime();
    // A negative time means there is nothing to wait for. Otherwise one is added so the refresh
    // falls after the change: 30 becomes 31.
    if (refreshIn >= 0) {
        SimpleTimer::instance()->addTimer(static_cast<float>(refreshIn + 1),
                                          engine::CallFunc::create([] { WelcomeMissionMgr::instance()->refreshNPC(); }),
                                          kRefreshTimer);
    }
}

// Only a character that stands on the map is made: one without a map would never be placed or removed.
WelcomeMissionNPC* WelcomeMissionMgr::placeNPC() {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    // Checked before loading, so no character is created that would have nowhere to go.
    if (!map || !map->getMapNode()) return nullptr;
    WelcomeMissionNPC* npc = WelcomeMissionNPC::load();
    if (!npc) return nullptr;
    npc->setMapLayer(map);
    const engine::Vec2 tile = map->tileAt(map->getMoveBuiltinObjectPos(kNpcMapObject));
    npc->setTilePos(static_cast<int>(tile.x), static_cast<int>(tile.y));
    map->addObject(npc);
    // Stored once the map has it; getWelcomeMissionNPC() reports a character without a parent as
    // null.
    _npc.reset(npc);
    GameLog::info("WelcomeMissionNPC placed at (%d, %d)", static_cast<int>(tile.x), static_cast<int>(tile.y));
    return npc;
}

void WelcomeMissionMgr::animate(WelcomeMissionNPC* npc, bool appeared) {
    // A waiting reward outranks everything. The goodbye is reached only by a character already
    // standing, because refreshNPC() places none when all is done and collected.
    if (existRewardable()) {
        npc->reward();
    } else if (isAllMissionComplete()) {
        npc->bye();
    } else if (appeared) {
        npc->hello();
    } else {
        npc->idle();
    }
}

void WelcomeMissionMgr::closeNPC() {
    // Must precede clear(), which drops the pointer. The character plays its goodbye and removes
    // itself without the manager.
    if (WelcomeMissionNPC* npc = getWelcomeMissionNPC()) npc->close();
    clear();
}

void WelcomeMissionMgr::cameraMoveNPC() {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    stage->centerMapPos(getWelcomeMissionNPC(), kCameraOffset, kCameraSeconds);
    // The stage runs the delay, so it ends with the stage. The tutorial conditions are tested when
    // the delay is over, not when the scroll begins.
    stage->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kGuideTutorialDelay), engine::CallFunc::create([] {
             TutorialMgr* tutorial = TutorialMgr::instance();
             if (tutorial->isOpeningCompleted() && !tutorial->isClear(kGuideTutorial, kGuideTutorialId))
                 tutorial->excuteTutorial(kGuideTutorial, kGuideTutorialId, nullptr);
         })}));
}

// A character that left its map, or went with it, is no longer the manager's.
WelcomeMissionNPC* WelcomeMissionMgr::getWelcomeMissionNPC() const {
    auto* npc = static_cast<WelcomeMissionNPC*>(_npc.get());
    // The parent test covers a character that was removed from the map but is still alive, which
    // the weak pointer alone would miss.
    return npc && npc->getParent() ? npc : nullptr;
}

void WelcomeMissionMgr::clear() {
    _npc.reset();
    // A manager ending after the timers must not bring them back.
    if (SimpleTimer* timers = SimpleTimer::existingInstance()) timers->removeTimer(kRefreshTimer);
}

WelcomeMissionEvent* WelcomeMissionMgr::validEvent() { return EventMgr::instance()->getValidWelcomeMissionEvent(); }

std::vector<WelcomeMission>* WelcomeMissionMgr::missionList(WelcomeMissionEvent* event) {
    // The group indexes the missions below, so it must lie strictly between NONE and kTargetTypes.
    if (!event || event->target_type <= WelcomeMission::NONE || event->target_type >= WelcomeMissionEvent::kTargetTypes)
        return nullptr;
    return &event->missions[event->target_type];
}
