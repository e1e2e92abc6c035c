#pragma once
// The small bubble over a map object: the expansion plot's "expandable" notice, which only shows, or a
// timed reward that counts one reward per interval up to a maximum, shows while any is waiting and pays
// them out as fly-in effects on a tap. Times are the server's, in seconds. Main thread only.
//
//     auto* notice = MapObjectRewardBonus::createByCCB("MapObjectReward", "map_expand_noti.ccbi");
#include <cstdint>

#include <json/value.h>

#include "Frame/GameLog.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class MapObject;
class MapObjectAutoGenReward;
struct MapObjectAutoGenRewardInfo;
namespace engine {
class Sprite;
}

// Makes a bubble of the class T from its layout.
template <class T>
using MapObjectRewardBonusLoader = LayoutLoader<T, engine::LayerLoader>;

class MapObjectRewardBonus : public engine::Layer,
                             public engine::MemberVariableAssigner,
                             public engine::NodeLoaderListener,
                             public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(MapObjectRewardBonus)
    // A bubble of the class T read from the file, its loader under `loaderName`; null (failed check) when
    // the file gives no T.
    template <class T = MapObjectRewardBonus>
    static T* createByCCB(const char* loaderName, const char* fileName);

    // --- the timed reward ---------------------------------------------------------------------------------
    // Not owned; its end time is when the next reward is due.
    void setReward(MapObjectAutoGenReward* reward);
    // Hidden, the icon of the reward's kind, the per-frame count on.
    void run();
    // Hidden, the count stopped and the reward source's definition dropped.
    void stop();
    // Hidden, nothing waiting, the timers moved on as a record would move them, the count on again.
    void resetReward();
    // The reward record of what waits ("client_action_id", "object_id", "reg_time", "coin"); it moves
    // the timers on. Nothing without the table object or the map object (failed check).
    void serialize(Json::Value& out);
    // Every waiting reward flies in from the object, then resetReward.
    void claimReward();
    // Whether the touch falls in the unscaled area of "bg"; a hit on a shown bubble pays out.
    bool isRewardTouch(engine::Touch* touch);
    // The per-frame count: one more reward each time the next one is due, until the maximum.
    void respons(float dt);

    // --- showing ------------------------------------------------------------------------------------------
    // Visible; "open" runs the first time after a reset.
    void showReward();
    void runEffect();
    bool isShown() const { return m_shown; }
    int getCount() const { return m_count; }
    int64_t getNextTime() const { return m_nextTime; }

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    MapObjectRewardBonus() = default;

private:
    const MapObjectAutoGenRewardInfo* definition() const;
    // The map object of the definition's object id on the town map; null without one.
    MapObject* target() const;

    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_bg = nullptr;
    bool m_shown = false;
    int m_count = 0;
    int64_t m_nextTime = 0;
    MapObjectAutoGenReward* m_reward = nullptr;  // not owned
};

template <class T>
T* MapObjectRewardBonus::createByCCB(const char* loaderName, const char* fileName) {
    T* bubble = LayoutFile::read<T>(fileName, {{loaderName, MapObjectRewardBonusLoader<T>::loader()}});
    if (!bubble) GAME_FAILED_CHECK("Failed to create MapObjectRewardBonus.");
    return bubble;
}
