/*
 * Runs the invitation popup: open() asks for the user's event data, fills the popup and starts a
 * one-second tick that counts down and closes it at the end. refresh() draws the count, the slots
 * and the gauge from the event held by EventMgr, and getReward() advances that same event before
 * drawing again. In it, rewarded_index is the last claimed step and reached_index the last one
 * attained, both counted from 0 and below 0 when there is none.
 */
#include "InviteFriendEvent/InviteFriendEventUI.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "Adjust/AdjustCaller.h"
#include "Adjust/ApiCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "InviteFriendEvent/InviteFriendEventRewardItem.h"
#include "InviteFriendEvent/InviteFriendMark.h"
#include "Town/StageTown.h"
#include "UI/IconLabel.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {

constexpr float kUpdateInterval = 1.0f;
constexpr float kEffectGap = 1.0f;  // seconds between the fly-ins of one claim
constexpr int kOpenGameEvent = 20;
// The step is added to this, so steps 0 to 4 report events 23 to 27.
constexpr int kFirstStepGameEvent = 23;
constexpr int kLastSlot = InviteFriendEventUI::kSlots - 1;

// Zero or negative once the event is over, which update() relies on. The difference is taken in 64
// bits and clamped, so a far-off end time cannot wrap to the other sign when narrowed to int.
int secondsLeft(const InviteFriendEvent& event) {
    const int64_t left = event.end_time - static_cast<int64_t>(EnvMgr::instance()->getCurrentTime());
    return static_cast<int>(std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Equal or falling step counts give no share of their segment instead of a division by zero.
float share(int64_t part, int64_t whole) {
    // Converted before dividing, so 2 of 5 gives 0.4 and not 0. The result is not capped at 1.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

// The popup has room for five steps: claims and the gauge need them all.
bool hasFullSteps(const InviteFriendEvent& event) { return event.reward_tiers.size() > kLastSlot; }

}  // namespace

InviteFriendEventUI::~InviteFriendEventUI() { unschedule(schedule_selector(InviteFriendEventUI::update)); }

InviteFriendEventUI* InviteFriendEventUI::createByCCB() {
    InviteFriendEventUI* popup = LayoutScreen::read<InviteFriendEventUI>({
        {"InviteFriendEventRewardItem", InviteFriendEventRewardItemLoader::loader()},
        {"InviteFriendMark", InviteFriendMarkLoader::loader()},
    });
    if (!popup) return nullptr;
    // Items and marks have timelines of their own inside the layout. Without its manager an item's
    // runStateTimeline() returns early and the state does not show. A slot absent from the layout
    // is null here.
    for (InviteFriendEventRewardItem* item : popup->m_rewards) {
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    }
    for (InviteFriendMark* mark : popup->m_marks) {
        if (mark) mark->setAnimationManager(LayoutFile::animationManagerOf(mark));
    }
    return popup;
}

// --- open and refresh --------------------------------------------------------------------------------------

bool InviteFriendEventUI::open() {
    if (!UILayerModal::open()) return false;
    const InviteFriendEvent* event = EventMgr::instance()->getValidInviteFriendEvent();
    if (!event) return false;
    const int eventId = event->event_id;
    // Kept because update() must find the event by id after it has stopped being the valid one.
    m_openedEventId = eventId;
    Comm::instance()->tbUserEventGet(eventId);
    refresh();
    schedule(schedule_selector(InviteFriendEventUI::update), kUpdateInterval);
    EventMgr::instance()->enterEvent(eventId);
    if (getAnimationManager()) runTimeline("open");
    AdjustCaller::instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

// The event opened, even once it is over: an ended event is no longer valid, and the popup must still
// say so and close.
void InviteFriendEventUI::update(float) {
    // Null when the id is unknown or belongs to another kind of event; the tick then does nothing
    // and the popup stays open.
    const auto* event = dynamic_cast<const InviteFriendEvent*>(EventMgr::instance()->getEventById(m_openedEventId));
    if (!event) return;
    showRemainTime(*event);
    // With 1 second left the popup stays; at 0 it gives the message and closes.
    if (secondsLeft(*event) > 0) return;
    if (StageTown* stage = StageTown::instance()) stage->showMessage(STR::getUIText("EVENT_CLOSE"), 0, "", 0);
    close();
}

void InviteFriendEventUI::refresh() {
    const InviteFriendEvent* event = EventMgr::instance()->getValidInviteFriendEvent();
    if (!event) return;
    CommonUtil::setString(m_lblCount, make_string::formatNumber(event->count));
    showRemainTime(*event);
    refreshSlots(*event);
    // The count, time and slots are drawn for a shorter event too, but the gauge reads the needs
    // of all five steps and would index past the end.
    if (hasFullSteps(*event)) refreshGauge(*event);
}

void InviteFriendEventUI::showRemainTime(const InviteFriendEvent& event) {
    CommonUtil::setString(m_lblRemainTime, TimeUtil::toLimitStringDetail(secondsLeft(event)));
}

void InviteFriendEventUI::refreshSlots(const InviteFriendEvent& event) {
    const std::string countFormat = STR::getUIText("FRIENDS_COUNT");
    for (int slot = 0; slot < kSlots; ++slot) {
        InviteFriendEventRewardItem* item = m_rewards[slot];
        engine::Label* count = m_lblNum[slot];
        InviteFriendMark* mark = m_marks[slot];
        // A slot is filled only when the layout supplied all three of its nodes.
        if (!item || !count || !mark) continue;
        if (slot >= static_cast<int>(event.reward_tiers.size())) {
            item->setVisible(false);
            return;
        }
        const int need = event.reward_tiers[slot].first;
        item->setInfo(slot);
        item->setVisible(true);
        // A downloaded text: through the checked format.
        CommonUtil::setString(count, make_string::format(countFormat.c_str(), need));
        // The mark appears once the count meets the need, and its animation depends on the claim.
        // With needs 5 and 10, count 7 and rewarded_index 0, the first mark shows as claimed and
        // the second stays hidden.
        mark->setVisible(event.count >= need);
        mark->runAnimation(event.rewarded_index >= slot);
    }
}

// The width runs from the gauge's x to a point between two marks, in proportion to the friends
// gained between their steps. The x values are compared directly, so the gauge and the marks must
// share one coordinate space.
void InviteFriendEventUI::refreshGauge(const InviteFriendEvent& event) {
    if (!m_gauge) return;
    const float gaugeX = m_gauge->getPositionX();
    const auto markX = [this](int slot) { return m_marks[slot]->getPositionX(); };
    const auto need = [&event](int slot) { return static_cast<int64_t>(event.reward_tiers[slot].first); };
    const int reached = event.reached_index;
    // The present width stands when a mark needed below is absent.
    float width = m_gauge->getPreferredSize().width;
    if (reached < 0) {
        // Before the first step, the stretch up to the first mark is shared out: gauge at 50, mark
        // at 150, need 5 and count 2 give 100 * 0.4 = 40.
        if (m_marks[0]) width = (markX(0) - gaugeX) * share(event.count, need(0));
    } else if (reached < kLastSlot) {
        if (m_marks[reached] && m_marks[reached + 1]) {
            const float segment = markX(reached + 1) - markX(reached);
            // With the gauge at 50, marks at 100 and 200, needs 5 and 10 and count 7, the segment
            // is 100 and the share 2 / 5, so the width is 100 + 40 - 50 = 90.
            width = markX(reached) + segment * share(event.count - need(reached), need(reached + 1) - need(reached)) - gaugeX;
        }
    } else if (m_marks[kLastSlot]) {
        // Past the last step the gauge stops at its mark, however high the count.
        width = markX(kLastSlot) - gaugeX;
    }
    // A mark left of the gauge would give a negative width, hence the floor at 0.
    m_gauge->setPreferredSize(engine::Size(std::max(width, 0.f), m_gauge->getContentSize().height));
}

// Claims all attained steps in one go. With rewarded_index 0 and reached_index 2 it takes steps 1
// and 2, whose fly-ins start after 0 and 1 second.
void InviteFriendEventUI::getReward() {
    InviteFriendEvent* event = EventMgr::instance()->getValidInviteFriendEvent();
    if (!event || !hasFullSteps(*event)) return;
    const int from = event->rewarded_index + 1;
    const int to = event->reached_index;
    // Both bounds keep the loop within the five slots. The last test ends a repeated tap, since
    // the first claim has moved rewarded_index up to reached_index.
    if (event->rewarded_index > kLastSlot || to > kLastSlot || from > to) return;
    Comm::instance()->tbUserEventRewardCheckById(event->event_id);
    StageTown* stage = StageTown::instance();
    // k counts the steps of this claim for the delay; it rises even when a step has no fly-in, so
    // the later ones keep their time.
    for (int step = from, k = 0; step <= to; ++step, ++k) {
        InviteFriendEventRewardItem* item = m_rewards[step];
        if (stage && item && item->getParent()) {
            const Reward& reward = event->reward_tiers[step].second;
            // The item's position is in its parent's space, so the parent has to convert it.
            const engine::Vec2 start = item->getParent()->convertToWorldSpace(item->getPosition());
            stage->showEffect(start, reward.type, static_cast<long>(reward.id), reward.value, true, k * kEffectGap);
        }
        // Reported for each claimed step, with or without a fly-in.
        AdjustCaller::instance()->sendGameEvent(kFirstStepGameEvent + step);
    }
    // Must come before refresh(), which reads it to show the items and marks as claimed.
    event->rewarded_index = to;
    refresh();
    if (stage) stage->refreshEventNewMark();
    // The index counts from 0, so one is added: step 2 of five steps gives 3 * 100 / 5 = 60. The
    // cast drops fractions, and hasFullSteps() above rules out a division by zero.
    const float percent = static_cast<float>(event->rewarded_index + 1) * 100.f / static_cast<float>(event->reward_tiers.size());
    TDManager::instance()->trackEventReward("InviteFriendEvent", event->event_id, static_cast<int32_t>(percent));
}

// --- handlers ----------------------------------------------------------------------------------------------

void InviteFriendEventUI::onClose(engine::Ref*) { close(); }

void InviteFriendEventUI::onCopyUrl(engine::Ref*) {
    // The address is copied even without a stage; only the confirmation needs one.
    ApiCaller::instance()->sendToPasteBoard(EnvMgr::instance()->getInviteFriendURL());
    if (StageTown* stage = StageTown::instance()) stage->showMessage(STR::getUIText("INVITE_URL_COPYED_TEXT"), 0, "", 0);
}

// --- layout ------------------------------------------------------------------------------------------------

bool InviteFriendEventUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", m_lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_desc", m_lblDesc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_invite_friend", m_lblInviteFriend)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_count", m_lblCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_url", m_lblUrl)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_remain_time", m_lblRemainTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gauge", m_gauge)) return true;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Layout names count from 1 and the arrays from 0, so "mark3" fills m_marks[2].
        const std::string digit = std::to_string(slot + 1);
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_num" + digit).c_str(), m_lblNum[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("reward" + digit).c_str(), m_rewards[slot])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("mark" + digit).c_str(), m_marks[slot])) return true;
    }
    // Names not matched above belong to the modal base.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler InviteFriendEventUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(InviteFriendEventUI::onClose)},
                                   {"copy_invite_url", menu_selector(InviteFriendEventUI::onCopyUrl)}});
}

// Sets the captions that do not depend on the event; the count, remaining time and step needs are
// written by refresh().
void InviteFriendEventUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(m_lblTitle, STR::getUIText("INVITE_EVENT"));
    CommonUtil::setString(m_lblDesc, STR::getUIText("INVITE_EVENT_TEXT"));
    CommonUtil::setString(m_lblInviteFriend, STR::getUIText("INVITE_COUNT"));
    CommonUtil::setString(m_lblUrl, STR::getUIText("INVITE_COPY_URL"));
}
