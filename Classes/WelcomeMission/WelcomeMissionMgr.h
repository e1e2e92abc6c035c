#pragma once
// The welcome programme's missions: progress from the mission manager's reports, the toast when one is
// reached, the collect action, and the programme's character on the town map while its event runs. The
// missions live in the valid welcome-mission event (EventMgr); this manager owns none. Main thread.
#include <functional>
#include <vector>

#include "Data/MissionInfo.h"
#include "Util/LazySingleton.h"
#include "engine/layout/WeakNodePtr.h"

class TbToy;
class Toy;
class WelcomeMissionEvent;
class WelcomeMissionNPC;
struct WelcomeMission;

class WelcomeMissionMgr : public LazySingleton<WelcomeMissionMgr> {
    friend class LazySingleton<WelcomeMissionMgr>;

public:
    static constexpr const char* kRefreshTimer = "refreshWelcomeMissionEventNPC";
    // The map's named point the character stands on.
    static constexpr const char* kNpcMapObject = "welcome_mission_npc";

    // --- progress, handed on by the mission manager ---------------------------------------------------------
    // The list's missions of the type whose condition is the parameter (0 matches every one) gain the value,
    // or take it when absolute; never past their goal.
    void onUpdateMission(MissionInfo::MISSION_TYPE type, int value, int parameter, bool absolute);
    // The grade (type 8) and colour (type 10) collections gain one for the toy; nothing for none.
    void onToyCollect(const TbToy* toy);
    // The level collections (type 9) of the toy's level gain one; nothing for none.
    void onToyLevelCollect(Toy* toy);
    // A mission at its goal and not yet announced: the stage's toast, its order key, the character; true
    // when announced now.
    bool checkNotice(WelcomeMission& mission);

    // --- collecting ---------------------------------------------------------------------------------------------
    // False for none. A mission below its goal, already collected, or without a valid event to name in the
    // action changes nothing and gives true; otherwise it is collected and its action sent.
    bool takeReward(WelcomeMission* mission);
    // Every mission of the list at its goal (an empty list too); false without a valid event.
    bool isAllMissionComplete();
    // A mission at its goal not yet collected, else the whole programme complete and its bonus not taken.
    bool existRewardable();
    // The list's mission with the id; null without it or an event.
    WelcomeMission* getMission(int missionId);
    // The first mission at its goal, as an offset of ids from the list's first mission; 0 when none.
    int getFirstMissionId();

    // --- the character ------------------------------------------------------------------------------------------
    // Places, animates or removes the character and arms its refresh for the event's end (or the next
    // event's start); nothing in a friend's town.
    void refreshNPC();
    // Scrolls the map to the character; 1.3 s later the guide tutorial, when the opening is done.
    void cameraMoveNPC();
    // The character on the map, or null; null as soon as its map goes.
    WelcomeMissionNPC* getWelcomeMissionNPC() const;
    // Forgets the character and cancels its refresh timer.
    void clear();

protected:
    WelcomeMissionMgr() = default;
    virtual ~WelcomeMissionMgr() { clear(); }

private:
    static WelcomeMissionEvent* validEvent();
    // The event's missions for the player's group; null without an event or a group.
    static std::vector<WelcomeMission>* missionList(WelcomeMissionEvent* event);
    // Each mission of the valid event's list that matches gains the value (or takes it, when absolute),
    // never past its goal, and may be announced.
    void advance(const std::function<bool(const WelcomeMission&)>& matches, int value, bool absolute);
    // A new character on the map's named point; null without a stage, a map or its layout.
    WelcomeMissionNPC* placeNPC();
    // What the programme waits for: a reward, the goodbye, a greeting for one just come, or idling.
    void animate(WelcomeMissionNPC* npc, bool appeared);
    // The character, if any, says goodbye and leaves; the manager forgets it and its timer.
    void closeNPC();

    // The map layer owns the character; the pointer turns null when the character is destroyed with it.
    engine::WeakNodePtr _npc;
};
