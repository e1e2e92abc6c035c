/*
 * Counts timed rewards against the server clock, shows them in a bubble and pays them out on a
 * tap. run starts the per-frame respons, which compares the time with m_nextTime, raises m_count
 * and shows the bubble. A tap accepted by isRewardTouch leads to claimReward, which starts the
 * effects and ends in resetReward; there serialize moves the timers before the count goes back to
 * zero. The reward's definition is looked up anew at each use, and without one counting and
 * claiming do nothing.
 */
#include "TownObject/MapObjectRewardBonus.h"

#include <cstdlib>
#include <string>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Town/MapObject.h"
#include "Town/ObjectItem.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

// The icon file of a reward's kind; "" (failed check) for a kind that has none here.
std::string iconFileOf(const Reward& reward) {
    if (reward.type == "CURRENCY") return IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(reward.id), false, false);
    if (reward.type == "ETC") return IconUtil::getFromType("ETC", 1, nullptr, false);
    GAME_FAILED_CHECK("Add To Reward type.");
    // The empty name makes run leave the layout's own icon in place.
    return "";
}

}  // namespace

bool MapObjectRewardBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", m_icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg", m_bg)) return true;
    return false;
}

// --- the timed reward -------------------------------------------------------------------------------------

void MapObjectRewardBonus::setReward(MapObjectAutoGenReward* reward) {
    m_reward = reward;
    // With no reward the due time is 0, which respons takes as nothing to count.
    m_nextTime = reward ? reward->getEndTime() : 0;
}

void MapObjectRewardBonus::run() {
    setVisible(false);
    if (const MapObjectAutoGenRewardInfo* info = definition()) {
        const std::string file = iconFileOf(info->reward);
        engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
        engine::Texture2D* texture = m_icon && cache && !file.empty() ? cache->addImage(file) : nullptr;
        if (texture) {
            m_icon->setTexture(texture);
            // The rectangle is set to the whole new texture, so the icon does not depend on the
            // size of the layout's picture.
            m_icon->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
        }
    }
    schedule(schedule_selector(MapObjectRewardBonus::respons));
}

// Counts at most one reward per call, so after a long pause the backlog fills over successive
// frames. With an interval of 60, a due time of 1000 and the clock at 1130, three calls count the
// rewards due at 1000, 1060 and 1120 and leave 1180 as the next, provided the maximum is above
// three.
void MapObjectRewardBonus::respons(float) {
    const MapObjectAutoGenRewardInfo* info = definition();
    if (!info) return;
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    if (info->objectId <= 0 || m_nextTime <= 0 || now < m_nextTime) return;
    ++m_count;
    showReward();
    if (m_count >= info->maxCount) {
        unschedule(schedule_selector(MapObjectRewardBonus::respons));
    } else {
        // Stepping from the old due time, not from now, keeps a late frame from shifting the
        // schedule.
        m_nextTime += info->interval;
    }
}

void MapObjectRewardBonus::stop() {
    setVisible(false);
    unschedule(schedule_selector(MapObjectRewardBonus::respons));
    if (m_reward) m_reward->setInfo(nullptr);
}

void MapObjectRewardBonus::resetReward() {
    setVisible(false);
    Json::Value scratch;
    // Called for its effect on the timers; the record is dropped. It must run before m_count is
    // cleared, because a full count and a partial one move m_nextTime differently.
    serialize(scratch);
    m_shown = false;
    m_count = 0;
    // respons takes itself off the schedule at the maximum, so it has to be put back here.
    schedule(schedule_selector(MapObjectRewardBonus::respons));
}

void MapObjectRewardBonus::serialize(Json::Value& out) {
    const MapObjectAutoGenRewardInfo* info = definition();
    if (!info || !DataMgr::instance()->getTbObject(info->objectId)) {
        GAME_FAILED_CHECK("Obejct Reward Bouns target(TownObject) is nullptr.");
        return;
    }
    MapObject* object = target();
    if (!object) {
        GAME_FAILED_CHECK("Obejct Reward Bouns target(mapObject) is nullptr.");
        return;
    }
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    out["client_action_id"] = static_cast<Json::Int64>(object->getClientActionId());
    out["object_id"] = info->objectId;
    out["reg_time"] = static_cast<Json::Int64>(now);
    out["coin"] = info->reward.value * m_count;

    // The period under way keeps its due time; a full bubble starts a whole interval from now.
    const int64_t distance = std::llabs(m_nextTime - info->interval - now);
    m_reward->resetEndTime(now);
    // While the current period began at or before now, distance is the time already spent in it.
    // With an interval of 60, m_nextTime 1000 and now 970, it is 30, and 970 + 60 - 30 gives 1000
    // again. The full case reads the end time after resetEndTime, so that call has to come first.
    m_nextTime = m_count < info->maxCount ? now + info->interval - distance : m_reward->getEndTime();
}

void MapObjectRewardBonus::claimReward() {
    const MapObjectAutoGenRewardInfo* info = definition();
    if (!info) return;
    const Reward reward = info->reward;
    // Worked out before resetReward clears m_count: three waiting rewards of 5 fly in as 15.
    const int amount = reward.value * m_count;
    MapObject* object = target();
    const engine::Vec2 from = NodeUtil::worldPositionOf(object ? object->getCoinEffectPosNode() : nullptr);
    if (StageTown* stage = StageTown::instance()) {
        stage->showEffect(from, reward.type, static_cast<long>(reward.id), amount, false, 0.f);
        stage->showUpIcon(NodeUtil::worldPositionOf(m_icon), reward.type, static_cast<int>(reward.id), amount);
    }
    resetReward();
}

bool MapObjectRewardBonus::isRewardTouch(engine::Touch* touch) {
    // A hit on a bubble that is not shown still returns true, but pays nothing.
    if (!m_icon || !m_bg || !touch || !NodeUtil::boxHolds(m_bg, touch->getLocation())) return false;
    if (m_shown) claimReward();
    return true;
}

const MapObjectAutoGenRewardInfo* MapObjectRewardBonus::definition() const {
    return m_reward ? m_reward->getInfo() : nullptr;
}

MapObject* MapObjectRewardBonus::target() const {
    const MapObjectAutoGenRewardInfo* info = definition();
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    return info && map ? map->getMapObjectByObjectId(info->objectId) : nullptr;
}

// --- showing ----------------------------------------------------------------------------------------------

void MapObjectRewardBonus::showReward() {
    // m_shown holds "open" to one run between resets. setVisible is still needed on each call,
    // since run and stop hide the bubble without clearing m_shown.
    if (!m_shown) {
        runTimeline("open");
        m_shown = true;
    }
    setVisible(true);
}

void MapObjectRewardBonus::runEffect() { runTimeline("effect"); }
