/*
 * Draws one reward tier as a row and plays its stamp once the reward is claimed. setInfo only
 * stores what the row stands for, so refresh must follow it to show anything. Need and reward are
 * read from the event at each drawing, while the state is the stored one. A tap is passed to the
 * popup on the stage, and showRewardEffect later plays the result on the row.
 */
#include "SettlementEvent/SettlementEventMissionItem.h"

#include <string>

#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbItem.h"
#include "Event/EventRecords.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "SettlementEvent/SettlementEventLookup.h"
#include "SettlementEvent/SettlementEventMissionStampAni.h"
#include "SettlementEvent/SettlementEventUI.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"

namespace {

// An item of this type is a toy ball.
constexpr int kToyballItemType = 1;
constexpr const char* kRewardSprites[] = {"sp_currency", "sp_item", "sp_object", "sp_toyball"};

// The plain label and the one of the waiting look.
void setBothLabels(engine::Node* row, const std::string& name, const std::string& text) {
    // Both labels are filled whatever the state, so a change of timeline needs no new text. For
    // "lbl_value" the second one is "lbl_value_on".
    CommonUtil::setStringByName(row, name, text);
    CommonUtil::setStringByName(row, name + "_on", text);
}

void showIcon(engine::Node* row, const char* sprite, const std::string& icon) {
    CommonUtil::setVisibleByName(row, sprite, true);
    CommonUtil::setTextureByName(row, sprite, icon);
}

}  // namespace

SettlementEventMissionItem* SettlementEventMissionItem::createByCCB() {
    auto* row = LayoutFile::read<SettlementEventMissionItem>(
        kLayoutFile, {{kClassName, SettlementEventMissionItemLoader::loader()},
                      {SettlementEventMissionStampAni::kClassName, SettlementEventMissionStampAniLoader::loader()}});
    // The stamp is a layout node with an animation manager of its own, separate from the row's. It
    // is handed over here, because play() would otherwise have nothing to run.
    if (row && row->_stampAni) row->_stampAni->setAnimationManager(LayoutFile::animationManagerOf(row->_stampAni));
    return row;
}

void SettlementEventMissionItem::setInfo(int eventId, std::size_t tier, RewardState state, bool last) {
    _eventId = eventId;
    _tier = tier;
    _state = state;
    _last = last;
}

// The pointer belongs to the event, so it is meant for use at once and is not stored in the row.
const Reward* SettlementEventMissionItem::findReward() const {
    const SettlementEvent* event = SettlementEventLookup::byId(_eventId);
    return event ? event->getRewardInfoFromIdx(_tier) : nullptr;
}

// --- drawing -------------------------------------------------------------------------------------------------

void SettlementEventMissionItem::refresh() {
    // The timeline follows the stored state and runs even when the event is gone; only the texts
    // and the reward below depend on the lookup. _last matters only to a tier still short of its
    // need.
    switch (_state) {
        case WAITING: runTimeline("on"); break;
        case CLAIMED: runTimeline("done"); break;
        default: runTimeline(_last ? "default_last_item" : "default"); break;
    }
    const SettlementEvent* event = SettlementEventLookup::byId(_eventId);
    if (!event) return;
    const int32_t need = event->getNeedCntFromIdx(_tier);
    // A downloaded text: through the checked format.
    if (need >= 1) setBothLabels(this, "lbl_need_cnt", make_string::format(STR::getUIText("TOY_COUNT"), need));
    if (const Reward* reward = event->getRewardInfoFromIdx(_tier)) showReward(*reward);
}

void SettlementEventMissionItem::showReward(const Reward& reward) {
    const std::string icon = IconUtil::getFromType(reward.type, reward.id, nullptr, true);
    // The row may have drawn another kind of reward before, so all four pictures are hidden first;
    // otherwise an old currency icon could stay beside a new item icon.
    for (const char* sprite : kRewardSprites) CommonUtil::setVisibleByName(this, sprite, false);
    const std::string amount = make_string::formatNumber(reward.value);
    const int id = static_cast<int>(reward.id);
    // A currency amount reads "x5", the other kinds "+5". The early return keeps the second prefix
    // from overwriting the first.
    if (reward.type == "CURRENCY") {
        showIcon(this, "sp_currency", icon);
        setBothLabels(this, "lbl_value", "x" + amount);
        setBothLabels(this, "lbl_name", STR::getCurrencyText(id));
        return;
    }
    setBothLabels(this, "lbl_value", "+" + amount);
    std::string name;
    if (reward.type == "OBJECT") {
        showIcon(this, "sp_object", icon);
        name = STR::getObjectNameText(id);
    } else if (reward.type == "ITEM") {
        // An item id without a record shows no picture and clears the name, while the amount
        // stays.
        if (const TbItem* item = DataMgr::instance()->getTbItem(id)) {
            showIcon(this, item->getType() == kToyballItemType ? "sp_toyball" : "sp_item", icon);
            name = item->getName();
        }
    } else {
        GAME_FAILED_CHECK("invalid reward type.");
        CommonUtil::setVisibleByName(this, "lbl_name", false);
        return;
    }
    setBothLabels(this, "lbl_name", name);
}

// --- the stamp -------------------------------------------------------------------------------------------------

void SettlementEventMissionItem::showRewardEffect(float delay) {
    // The reward is looked up when the timer fires, not now, so the event may have gone in the
    // meantime; stamp() allows for that.
    scheduleOnce([this](float) { stamp(); }, delay, "stamp");
}

void SettlementEventMissionItem::stamp() {
    // The timeline and the stamp need neither event nor stage, so they come before the checks. If
    // a check fails, only the flying icon is left out.
    runTimeline("done");
    if (_stampAni) _stampAni->play();
    const Reward* reward = findReward();
    StageTown* stage = StageTown::instance();
    // The parent is needed because getPosition() is relative to it: the parent, not the row, must
    // convert the point to world space.
    if (!reward || !stage || !getParent()) return;
    // With the mail flag the icon flies to the mail button and nothing reaches the inventory.
    stage->showEffect(getParent()->convertToWorldSpace(getPosition()), reward->type, static_cast<long>(reward->id),
                      reward->value, true, 0.f);
}

// --- handlers ----------------------------------------------------------------------------------------------

void SettlementEventMissionItem::onTab(engine::Ref*) {
    // Only a waiting tier reacts; a tap on a short or claimed one is ignored.
    if (_state != WAITING) return;
    StageTown* stage = StageTown::instance();
    // The row keeps no pointer to its popup and finds it by tag at each tap. If the stage has no
    // such popup, the tap does nothing.
    auto* popup = stage ? dynamic_cast<SettlementEventUI*>(stage->getChildByTag(StageTag::kSettlementEvent)) : nullptr;
    if (popup) popup->receiveReward();
}

// --- layout ------------------------------------------------------------------------------------------------

bool SettlementEventMissionItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_stamp_ani", _stampAni)) return true;
    // There is no base binding to ask here, so false reports the name as not handled.
    return false;
}

engine::SEL_MenuHandler SettlementEventMissionItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTab", menu_selector(SettlementEventMissionItem::onTab)}});
}
