/*
 * Shows one step of the invitation event and passes a tap on it to the stage. setInfo() looks up
 * the valid event, lets the reward's type choose between amount, icon and toy figure, then plays
 * the timeline for the step's state. The event is fetched anew on each setInfo() and each tap, so
 * no pointer to it is kept; only the step number stays in the item.
 */
#include "InviteFriendEvent/InviteFriendEventRewardItem.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Steps count from 0, so this is the fifth.
constexpr int kLastSlot = 4;
constexpr int kFigureLevel = 10;

enum class StepState { Waiting, Claimable, Received };

// The step must lie within reward_tiers. Received is tested first, so a claimed step stays
// received whatever the count. With rewarded_index 1, count 7 and needs of 5 for step 2 and 10 for
// step 3, steps 0 and 1 are received, step 2 is claimable and step 3 waits.
StepState stateOf(const InviteFriendEvent& event, int step) {
    if (step <= event.rewarded_index) return StepState::Received;
    return event.count >= event.reward_tiers[step].first ? StepState::Claimable : StepState::Waiting;
}

// The last slot has its own look whatever it pays.
const char* timelineOf(StepState state, int step, const Reward& reward) {
    // Each table follows the order of StepState, whose value is the index; a new or moved state
    // has to change all three.
    static const char* const kLast[] = {"default", "get", "complete"};
    static const char* const kCurrency[] = {"item_currency_default", "item_currency_get", "item_currency_complete"};
    static const char* const kOther[] = {"item_default", "item_get", "item_complete"};
    const char* const* names = step == kLastSlot ? kLast : reward.type == "CURRENCY" ? kCurrency : kOther;
    return names[static_cast<int>(state)];
}

}  // namespace

void InviteFriendEventRewardItem::setInfo(int step) {
    const InviteFriendEvent* event = EventMgr::instance()->getValidInviteFriendEvent();
    if (!event) return;
    m_step = step;
    // A step outside the event is remembered but leaves the picture and the timeline as they were.
    if (step < 0 || step >= static_cast<int>(event->reward_tiers.size())) return;
    const Reward& reward = event->reward_tiers[step].second;
    if (!showReward(reward)) return;
    runStateTimeline(*event, reward);
}

bool InviteFriendEventRewardItem::showReward(const Reward& reward) {
    const int id = static_cast<int>(reward.id);
    if (reward.type == "CURRENCY") {
        showCurrency(reward);
        return true;
    }
    if (reward.type == "OBJECT") {
        // An object the tables do not know gives an empty name, and showIcon() then keeps the
        // sprite's present texture.
        showIcon(DataMgr::instance()->getTbObject(id) ? IconUtil::getObjectFromResourceCode(id) : std::string());
        return true;
    }
    // Any other type changes no picture, yet returns true so that the state timeline still runs.
    if (reward.type != "ITEM" && reward.type != "TOY") return true;
    const TbItem* item = reward.type == "ITEM" ? DataMgr::instance()->getTbItem(id) : nullptr;
    // A toy ball is not shown as an icon: it goes on to showToy() below, as the toy it is linked
    // to.
    if (item && item->getType() != TbItem::ITEM_TOY_BALL) {
        showIcon(IconUtil::getToyFromResourceCode(item->getResourceCode(), 3));
        return true;
    }
    // An item the tables do not know shows nothing.
    if (reward.type == "ITEM" && !item) return true;
    const DataMgr* data = DataMgr::instance();
    // The id means different things here: for TOY it is the toy's own, for a toy ball it is the
    // item's and has to be resolved to a toy.
    return showToy(reward.type == "TOY" ? data->getTbToy(id) : data->getTbToyLinkItemId(id));
}

void InviteFriendEventRewardItem::showCurrency(const Reward& reward) {
    CommonUtil::setTexture(m_iconCurrency, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(reward.id), true, false));
    CommonUtil::setString(m_lblCurrencyCount, make_string::formatNumber(reward.value));
}

void InviteFriendEventRewardItem::showIcon(const std::string& picture) {
    CommonUtil::setVisible(m_iconItem, true);
    CommonUtil::setVisible(m_grade, false);
    CommonUtil::setVisible(m_nodeToy, false);
    if (!picture.empty()) CommonUtil::setTexture(m_iconItem, picture);
}

bool InviteFriendEventRewardItem::showToy(const TbToy* toy) {
    CommonUtil::setVisible(m_iconItem, false);
    CommonUtil::setVisible(m_grade, true);
    CommonUtil::setVisible(m_nodeToy, true);
    if (!toy) return true;
    // The new figure is made before the old one is removed, so a failed load leaves the previous
    // figure in place.
    Toy* figure = ToyFigure::create(*toy, kFigureLevel);
    if (!figure) return false;
    if (m_nodeToy) {
        // setInfo() runs again on each refresh of the popup; the tag finds the figure of the last
        // run, so figures do not pile up.
        if (auto* previous = dynamic_cast<Toy*>(m_nodeToy->getChildByTag(kToyTag))) previous->removeFromParent();
        m_nodeToy->addChild(figure, 0, kToyTag);
    }
    CommonUtil::setTexture(m_grade, IconUtil::getToyGradeIconFromType(toy->getGrade(), false));
    return true;
}

void InviteFriendEventRewardItem::runStateTimeline(const InviteFriendEvent& event, const Reward& reward) {
    if (!getAnimationManager()) return;
    runTimeline(timelineOf(stateOf(event, m_step), m_step, reward));
}

void InviteFriendEventRewardItem::onClick(engine::Ref*) {
    const InviteFriendEvent* event = EventMgr::instance()->getValidInviteFriendEvent();
    // Open to steps after rewarded_index up to and including reached_index: with 0 and 2, steps 1
    // and 2 react. The stage carries out the claim, and this item changes nothing itself.
    if (!event || m_step <= event->rewarded_index || m_step > event->reached_index) return;
    if (StageTown* stage = StageTown::instance()) stage->getRewardInviteFriendEvent();
}

bool InviteFriendEventRewardItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                           engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon_currency", m_iconCurrency)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_currency_count", m_lblCurrencyCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_item", m_iconItem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "grade", m_grade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", m_nodeToy)) return true;
    return false;
}

engine::SEL_MenuHandler InviteFriendEventRewardItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClick", menu_selector(InviteFriendEventRewardItem::onClick)}});
}
