/*
 * Draws a mission's row and pays out its reward. While the layout loads, the name hooks bind the
 * nodes and onNodeLoaded notes the gauge's full width; setData then stores the id, looks up
 * progress and definition, and draws texts, slots, gauge and timeline from them. onRewardBtn sends
 * the rewards flying one after another, credits directly those that cannot fly, and only then
 * hands the mission to MissionMgr. Subclasses supply the texts, the number of slots and the
 * analytics names.
 */
#include "Mission/MissionCell.h"

#include <algorithm>
#include <vector>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Mission/MissionMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// The three arrays run in parallel: index k names the node, icon and amount of one slot, spelled
// as the layout spells them. Raising kMaxSlots without adding names here would leave null entries
// at the end.
constexpr const char* kSlotNodes[MissionCell::kMaxSlots] = {"node_reward1", "node_reward2", "node_reward3", "node_reward4"};
constexpr const char* kSlotIcons[MissionCell::kMaxSlots] = {"icon_reward1", "icon_reward2", "icon_reward3", "icon_reward4"};
constexpr const char* kSlotAmounts[MissionCell::kMaxSlots] = {"lbl_reward1", "lbl_reward2", "lbl_reward3", "lbl_reward4"};

int conditionNumber(const MissionInfo& info) {
    int64_t number = 0;
    // The range is tested on the 64-bit number before the cast, so a value such as "3000000000"
    // gives 0 and does not wrap to some other id. Text that does not parse gives 0 too.
    return SafeJson::parseDecimal(info.conditionValue, number) && number >= INT32_MIN && number <= INT32_MAX
               ? static_cast<int>(number)
               : 0;
}

// A reward that is no fly-in still reaches the inventory: currencies and experience are credited here.
void creditUnflown(const Reward& reward) {
    // Items and objects fall through both branches, since they come by mail and are not credited
    // here.
    InventoryMgr* inventory = InventoryMgr::instance();
    if (reward.type == "CURRENCY") {
        const auto currency = static_cast<CURRENCY_TYPE>(reward.id);
        if (inventory->takesCurrency(currency)) {
            inventory->addCurrency(currency, reward.value, 0);
        } else {
            GameLog::error("mission reward: currency %lld is not kept.", static_cast<long long>(reward.id));
        }
    } else if (reward.type == "ETC" && reward.id == 1) {
        inventory->addExp(reward.value);
    }
}

}  // namespace

// The clamp keeps slot indexes inside m_slotNodes and the name arrays: 6 becomes 4 and -1 becomes
// 0.
MissionCell::MissionCell(MissionInfo::MISSION_INFO_TYPE kind, int slots)
    : m_kind(kind), m_slots(std::clamp(slots, 0, kMaxSlots)) {}

MissionData* MissionCell::mission() const { return MissionMgr::instance()->getMissionData(m_kind, m_missionId); }

// Progress is tested first, then the reward flag. With a goal of 5, a value of 3 gives "normal", 5
// with the reward untaken gives "reward", and 5 with it taken gives "complete"; opening picks the
// "_open" twin of the same state.
const char* MissionCell::stateTimeline(const MissionData& mission, bool opening) {
    if (mission.value < mission.goal) return opening ? "normal_open" : "normal";
    if (!mission.is_reward) return opening ? "reward_open" : "reward";
    return opening ? "complete_open" : "complete";
}

void MissionCell::setData(int missionId) {
    // Stored before the lookup, because mission() searches by m_missionId.
    m_missionId = missionId;
    const MissionData* data = mission();
    if (!data) {
        GAME_FAILED_CHECK("MissionData is nullptr");
        return;
    }
    const MissionInfo* info = DataMgr::instance()->getMissionInfo(m_kind, missionId);
    // Without a definition the row keeps its earlier drawing, though it already carries the new
    // id.
    if (!info) return;
    drawTexts(*info, *data);
    CommonUtil::setTexture(m_icon, IconUtil::getMissionIconFromType(info->missionTypeName, info->conditionValue));
    drawSlots(*info);
    drawGauge(*data);
    CommonUtil::setString(m_gaugeText, make_string::format("%d/%d", data->value, data->goal));
    runTimeline(stateTimeline(*data, false));
}

bool MissionCell::describe(const MissionInfo& info, const MissionData& mission, std::string& text) const {
    const char* format = STR::getAchieveText(std::to_string(info.missionId));
    const bool achieve = m_kind == MissionInfo::ACHIEVE;
    switch (info.missionType) {
        // For the types that name a thing, the condition value holds an id, and the thing's name
        // becomes the argument of the text.
        case MissionInfo::BUY_SHOP_TOYBALL_ID: {
            const TbItem* item = DataMgr::instance()->getTbItem(conditionNumber(info));
            if (!item) return false;
            text = make_string::format(format, item->getName());
            return true;
        }
        case MissionInfo::BUY_SHOP_TOWER_ID:
            // A daily mission of this type takes its goal as the argument, so it leaves the switch
            // for the common ending.
            if (!achieve) break;
            [[fallthrough]];
        case MissionInfo::BUY_SHOP_SHOWCASE_ID:
        case MissionInfo::BUY_SHOP_OBJECT_ID:
        case MissionInfo::BUY_SHOP_DECO_ID: {
            const TbObject* object = DataMgr::instance()->getTbObject(conditionNumber(info));
            if (!object) return false;
            text = make_string::format(format, object->getName());
            return true;
        }
        case MissionInfo::COMPLETE_SETBOOK_ID:
            if (!achieve) break;
            text = make_string::format(format, std::string(STR::getCollectionNameText(conditionNumber(info))));
            return true;
        case MissionInfo::NONE:
            // An achievement of no known type shows its text as written.
            if (!achieve) break;
            // The text is copied without formatting, so a percent sign in it stands as it is; a
            // null text becomes an empty one.
            text = format ? format : "";
            return true;
        default:
            break;
    }
    // Common ending for counting missions: the argument is the goal, not the progress made so far.
    text = make_string::format(format, mission.goal);
    return true;
}

void MissionCell::drawSlots(const MissionInfo& info) {
    for (int k = 0; k < m_slots; ++k) {
        const Slot& slot = m_slotNodes[k];
        // A slot is drawn only when its three nodes were all bound; a layout may lack some of
        // them.
        if (!slot.node || !slot.icon || !slot.amount) continue;
        // With two rewards on a four-slot row, slots 0 and 1 are shown and 2 and 3 hidden. Hiding
        // matters because a row can be given another mission through setData.
        const bool shown = k < static_cast<int>(info.rewards.size());
        slot.node->setVisible(shown);
        if (!shown) continue;
        const Reward& reward = info.rewards[k];
        // a currency, an object or a toy ball: each picture of its own size, drawn whole
        CommonUtil::showPicture(slot.icon, IconUtil::getFromType(reward.type, reward.id, nullptr, true));
        CommonUtil::setString(slot.amount, make_string::formatNumber(reward.value));
    }
}

void MissionCell::drawGauge(const MissionData& mission) {
    if (!m_gauge) return;
    float width = 0.f;
    // A goal of zero leaves the width at 0 and keeps the division below from running.
    if (mission.goal > 0) {
        // With a full width of 200, 3 of 10 gives 60. With caps of 12 each, 1 of 100 gives 2,
        // which is raised to 24 so the caps keep their shape; no progress stays at 0.
        const float reached = m_fullGaugeWidth * static_cast<float>(mission.value) / static_cast<float>(mission.goal);
        // A nine-slice bar is never narrower than its two end caps.
        if (reached > kEmptyGauge) width = std::max(reached, m_gauge->getInsetLeft() + m_gauge->getInsetRight());
    }
    m_gauge->setPreferredSize(engine::Size(width, m_gauge->getPreferredSize().height));
}

void MissionCell::showOpenAni() {
    const MissionData* data = mission();
    if (!data) {
        GAME_FAILED_CHECK("MissionData is nullptr");
        return;
    }
    runTimeline(stateTimeline(*data, true));
}

bool MissionCell::flyIn(const Reward& reward, int index, float delay) {
    // A definition may list more rewards than the row has slots. Those get false, and the caller
    // credits them without a flight.
    if (index >= m_slots) return false;
    engine::Sprite* icon = m_slotNodes[index].icon;
    if (!icon || !icon->getParent()) return false;
    StageTown* stage = StageTown::instance();
    // The icon's position is relative to its parent, so the parent converts it to the world
    // position the effects start from.
    const engine::Vec2 start = icon->getParent()->convertToWorldSpace(icon->getPosition());
    if (reward.type == "CURRENCY") {
        if (reward.id == CURRENCY_GEM) {
            stage->showGemEffect(start, reward.value, delay, true);
        } else if (reward.id == CURRENCY_COIN) {
            stage->showCoinEffect(start, reward.value, delay, true);
        } else if (reward.id == CURRENCY_CANDY) {
            stage->showCandyEffect(start, reward.value, delay, true);
        } else {
            // A currency with no effect of its own is credited at once. The method still returns
            // true, which keeps onRewardBtn from crediting it a second time.
            creditUnflown(reward);
        }
    } else if (reward.type == "ETC") {
        if (reward.id == 1) stage->showExpEffect(start, reward.value, delay);
    } else if (reward.type == "ITEM" || reward.type == "OBJECT") {
        // Delivered by mail: only the picture flies, to the mail button.
        stage->showEffect(start, reward.type, static_cast<long>(reward.id), reward.value, true, delay);
    }
    return true;
}

void MissionCell::onRewardBtn(engine::Ref*) {
    MissionData* data = mission();
    if (!data) {
        GAME_FAILED_CHECK("MissionData is nullptr");
        return;
    }
    // Once takeReward has set is_reward, a second tap ends here, so the reward is not paid twice.
    // The stage is tested here because flyIn uses it without a test of its own.
    if (!data->getEnableReward() || !StageTown::instance()) return;
    const MissionInfo* info = DataMgr::instance()->getMissionInfo(m_kind, m_missionId);
    if (!info) return;
    std::vector<TDManager::ResourceChangeInfo> changes;
    float delay = 0.f;
    for (int i = 0; i < static_cast<int>(info->rewards.size()); ++i) {
        const Reward& reward = info->rewards[i];
        TDManager::ResourceChangeInfo change;
        if (reward.type == "CURRENCY") {
            const auto currency = static_cast<CURRENCY_TYPE>(reward.id);
            change.itemId = CommonUtil::replaceCurrencyType2Str(currency);
            change.changeNum = reward.value;
            // The balance is read before flyIn, which may credit at once. Holding 100 with a
            // reward of 50 reports 150; read afterwards, the 50 could be counted twice.
            change.afterNum = InventoryMgr::instance()->getCurrency(currency) + reward.value;
        }
        // A reward that does not fly takes no time step. With three flights the delays are 0, 0.5
        // and 1 second; if the second cannot fly, the third starts at 0.5.
        if (!flyIn(reward, i, delay)) {
            creditUnflown(reward);
            continue;
        }
        if (reward.type == "CURRENCY") changes.push_back(change);
        delay += kFlightStep;
    }
    MissionMgr::instance()->takeReward(data);
    // Named directly, since the reward was just taken and stateTimeline would give the same.
    runTimeline("complete");
    TDManager* analytics = TDManager::instance();
    analytics->trackMissionReward(taskType(), m_missionId, m_title ? m_title->getString() : std::string());
    analytics->trackResourceChange(TDManager::RESOURCE_GET, static_cast<TDManager::ResourceReason>(rewardReason()),
                                   changes);
    // A gift mission's currencies are reported a second time, under the social reason.
    if (info->missionType == MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT)
        analytics->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_SOCIAL_REWARD, changes);
}

bool MissionCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "icon_main", m_icon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_title", m_title)) return true;
    // Only the row's own slots are offered, so names beyond m_slots are refused and those entries
    // stay null.
    for (int k = 0; k < m_slots; ++k) {
        if (UI_BIND_MEMBER(target, name, node, kSlotNodes[k], m_slotNodes[k].node)) return true;
        if (UI_BIND_MEMBER(target, name, node, kSlotIcons[k], m_slotNodes[k].icon)) return true;
        if (UI_BIND_MEMBER(target, name, node, kSlotAmounts[k], m_slotNodes[k].amount)) return true;
    }
    if (UI_BIND_MEMBER(target, name, node, "gauge", m_gauge)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_gauge", m_gaugeText)) return true;
    return false;
}

void MissionCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // This width stands for full progress in drawGauge. It has to be read before the first
    // setData, because drawing overwrites the bar's preferred size.
    if (m_gauge) m_fullGaugeWidth = m_gauge->getPreferredSize().width;
}
