/*
 * Fills and runs one row of the toy-set list, from its layout to the claim of its reward. setData
 * works out the row's state from the event record, and that state then picks the timelines, label
 * colours and button. A per-frame tick keeps the time left current and asks the table to close
 * once the event is over. onTake moves a complete row to received, in the record as well as in the
 * row, and replays the opening. The list's reveal goes through revealEnd and startRunAction, which
 * share one timing.
 */
#include "ToySetEvent/ToySetEventCell.h"

#include <algorithm>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Adjust/TDManagerHelper.h"
#include "Comm/Comm.h"
#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Hud/StageTownHud.h"
#include "Mail/MailMgr.h"
#include "ToyCollection/ToyCollectionSetCell.h"
#include "ToySetEvent/ToySetEventItem.h"
#include "ToySetEvent/ToySetEventTable.h"
#include "Town/StageTown.h"
#include "UI/BypassMenu.h"
#include "UI/CommonRewardEffect.h"
#include "UI/JellButton.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ListReveal.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The attribution events of a claim start here, one per row.
constexpr int kClaimGameEvent = 41;
constexpr const char* kActivityType = "ToySetEvent";

// Got count, separator, toy count, reward amount; one list per row state.
constexpr const char* kLabelColours[3][4] = {
    {"#ffffff", "#ffffff", "#cf8a5c", "#c08968"},
    {"#ffffff", "#ffffff", "#dc9201", "#963a04"},
    {"#fcf159", "#fcf159", "#dc9201", "#c08968"},
};

}  // namespace

// --- reading ---------------------------------------------------------------------------------------------

ToySetEventCell::~ToySetEventCell() { unschedule(schedule_selector(ToySetEventCell::updateRemainTime)); }

// The layout nests custom classes, so a loader for each goes in with the row's own.
ToySetEventCell* ToySetEventCell::createByCCB() {
    auto* cell = LayoutFile::read<ToySetEventCell>(kLayoutFile, {{"ToySetEventCell", ToySetEventCellLoader::loader()},
                                                                 {"CommonRewardEffect", CommonRewardEffectLoader::loader()},
                                                                 {"ToyCollectionSetStampEffect", ToyCollectionSetStampEffectLoader::loader()},
                                                                 {"ToySetEventItem", ToySetEventItemLoader::loader()},
                                                                 {"BypassMenu", BypassMenuLoader::loader()}});
    if (!cell) {
        GAME_FAILED_CHECK("Failed to load ToySetEventCell.");
        return nullptr;
    }
    // The items and effects play timelines of their own, so each gets its own animation manager
    // here. A part that the layout did not bind stays null and is passed over, as it is throughout
    // the row.
    for (ToySetEventItem* item : cell->m_items) {
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    }
    if (cell->m_rewardEffect) cell->m_rewardEffect->setAnimationManager(LayoutFile::animationManagerOf(cell->m_rewardEffect));
    if (cell->m_stampEffect) cell->m_stampEffect->setAnimationManager(LayoutFile::animationManagerOf(cell->m_stampEffect));
    return cell;
}

// The cast also turns an event of another kind into null, so callers need just one null check for
// a missing and a mismatched id.
ToySetEvent* ToySetEventCell::findEvent(int eventId) {
    return dynamic_cast<ToySetEvent*>(EventMgr::instance()->getEventById(eventId));
}

// The first bind that takes the name ends the search. The reward area binds its own members in the
// middle of the chain, and false means that no member of the row took the name.
bool ToySetEventCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kSlotNames[kSlots] = {"item1", "item2", "item3", "item4"};
    for (int slot = 0; slot < kSlots; ++slot) {
        if (UI_BIND_MEMBER(target, memberName, node, kSlotNames[slot], m_items[slot])) return true;
    }
    if (UI_BIND_MEMBER(target, memberName, node, "tx_cur_count", m_txCurCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_slash", m_txSlash)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_total_count", m_txTotalCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_time", m_txTime)) return true;
    if (m_rewardArea.bind(this, target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "reward_effect", m_rewardEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_complete", m_imgComplete)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "stamp_effect", m_stampEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_receive", m_btnReceive)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_receive", m_txReceive)) return true;
    return false;
}

engine::SEL_MenuHandler ToySetEventCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTake", menu_selector(ToySetEventCell::onTake)}});
}

void ToySetEventCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    NodeUtil::setCascadeOpacityRecursive(this);
    CommonUtil::setString(m_txReceive, STR::getUIText("TAKE"));
}

// --- filling ---------------------------------------------------------------------------------------------

int ToySetEventCell::toyCount() const { return std::min(m_toyCount, kSlots); }

// The state has to be settled before the calls further down: runAnimation, setReward and the
// button all read it.
void ToySetEventCell::setData(const ToySetEvent* event, int rowIndex) {
    if (!event) return;
    m_eventId = event->event_id;
    m_rowIndex = rowIndex;
    m_toyCount = static_cast<int>(event->toy_ids.size());
    m_hasReward = !event->rewards.empty();
    // Only the first reward is kept and shown. Without one the copy is reset, so a refilled row
    // does not keep the former set's reward.
    m_reward = m_hasReward ? event->rewards.front() : Reward();
    const int got = EventMgr::instance()->getToyCountFromSetEvent(m_eventId);
    // A received reward wins over any count. Otherwise the whole toy count decides, not the four
    // slots: with five toys, 4 got is still in progress and 5 got is complete.
    m_state = event->is_received_reward ? RECEIVED : got >= m_toyCount ? COMPLETE : IN_PROGRESS;
    CommonUtil::setString(m_txCurCount, make_string::formatNumber(got));
    CommonUtil::setString(m_txTotalCount, make_string::formatNumber(m_toyCount));
    if (m_stampEffect) m_stampEffect->runAnimation(ToyCollectionSetStampEffect::NORMAL);
    runAnimation();
    // A set without rewards shows none: there is nothing to picture.
    if (m_hasReward) setReward(m_reward.type, m_reward.id, m_reward.value);
    else CommonUtil::setVisible(m_rewardArea.nodeReward, false);
    CommonUtil::setEnableButton(m_btnReceive, m_state == COMPLETE);
    fillSlots(*event);
    // The time left is clamped to 0 or more, so -1 can never equal it and the next update must
    // write the label. The direct call does that now instead of on the first tick.
    m_shownRemain = -1;
    updateRemainTime(0.f);
    schedule(schedule_selector(ToySetEventCell::updateRemainTime), 0.f);
}

// A set's fifth toy has no slot; it still counts.
void ToySetEventCell::fillSlots(const ToySetEvent& event) {
    // All four slots are visited even for a smaller set, since a refilled row may still show more
    // toys. With two toys, slots 0 and 1 are filled while 2 and 3 lose their figure and are
    // hidden.
    for (int slot = 0; slot < kSlots; ++slot) {
        ToySetEventItem* item = m_items[slot];
        if (!item) continue;
        const bool shown = slot < m_toyCount;
        if (shown) item->setData(event.toy_ids[static_cast<std::size_t>(slot)], &event);
        else item->removeFigure();
        item->setVisible(shown);
    }
}

void ToySetEventCell::updateRemainTime(float) {
    const ToySetEvent* event = findEvent(m_eventId);
    // Without its record the row has no end time to count to. It stops ticking and leaves the
    // label as it was.
    if (!event) {
        unschedule(schedule_selector(ToySetEventCell::updateRemainTime));
        return;
    }
    int64_t remaining = event->end_time - EnvMgr::instance()->getCurrentTime();
    // The end second itself still belongs to the event. With an end time of 1000, a clock at 1000
    // gives 0 and the row stays; at 1001 it gives -1, the label shows 0 and the close follows.
    const bool over = remaining < 0;
    if (over) remaining = 0;
    // Every frame asks; the text is made once a second and set only when it reads otherwise.
    if (remaining != m_shownRemain && m_txTime) {
        m_shownRemain = remaining;
        const std::string text = std::string(STR::getUIText("REMAIN_TIME")) + TimeUtil::toString(static_cast<int>(remaining));
        if (text != m_txTime->getString()) m_txTime->setString(text);
    }
    if (!over) return;
    // On a scheduled tick, stopping first keeps a row that outlives this call from asking for the
    // close again on the next frame.
    unschedule(schedule_selector(ToySetEventCell::updateRemainTime));
    if (m_table) m_table->closePopup();
}

// Whether the reward is a toy is remembered for onTake, which then has to mark the figure as
// received. The state goes along so that an already received reward is shown as such from the
// start.
void ToySetEventCell::setReward(const std::string& type, int64_t id, int value) {
    m_isToyReward = m_rewardArea.show(CommonUtil::replaceStr2ProductType(type), id, value, m_state == RECEIVED);
}

// --- the claim -------------------------------------------------------------------------------------------

void ToySetEventCell::onTake(engine::Ref*) {
    ToySetEvent* event = findEvent(m_eventId);
    // Once: a second tap, or a row not complete, claims nothing.
    if (!event || m_state != COMPLETE) return;
    CommonUtil::setEnableButton(m_btnReceive, false);
    // Nothing here waits for an answer: the rest of this method shows the row as received within
    // the same call.
    Comm::instance()->tbUserEventRewardCheckById(m_eventId);
    StageTown* stage = StageTown::instance();
    engine::Sprite* start = m_rewardArea.iconItem;
    // The flying reward needs a placed icon to start from and a stage to play on. If either is
    // missing, only the effect is skipped and the claim goes on.
    if (m_hasReward && start && start->getParent() && stage) {
        stage->showEffect(NodeUtil::worldPositionOf(start), m_reward.type, static_cast<long>(m_reward.id), m_reward.value,
                          true, 0.f);
    }
    // The record is marked too, because setData reads the state back from it when the row is
    // filled again. m_state must change before openAnimation, which picks its timeline by it, and
    // it also turns away a second tap.
    event->is_received_reward = true;
    m_state = RECEIVED;
    openAnimation();
    if (m_isToyReward) m_rewardArea.showReceivedToy();
    for (ToySetEventItem* item : m_items) {
        if (item) item->setCheck(false);
    }
    if (m_rewardEffect) m_rewardEffect->runAnimation(CommonRewardEffect::END);
    MailMgr::instance()->addUnknownMail();
    if (stage && stage->getHud()) {
        stage->refreshEventNewMark();
        stage->getHud()->showMailNewMark(true);
    }
    // Row 0 reports 41 and row 2 reports 43.
    AdjustCaller::instance()->sendGameEvent(kClaimGameEvent + m_rowIndex);
    trackClaim(*event);
}

// A set without rewards counts as wholly attended and reports no reward.
void ToySetEventCell::trackClaim(const ToySetEvent& event) const {
    // The share is cut to a whole number: one reward gives 100, three give 33. The empty case is
    // answered first because it would divide by zero.
    const int rate = event.rewards.empty() ? 100 : static_cast<int>(100.0 / static_cast<double>(event.rewards.size()));
    TDManager::instance()->trackEventReward(kActivityType, m_eventId, rate);
    if (!m_hasReward) return;
    TDManagerHelper::trackRewardGet(TDManagerHelper::RewardData(CommonUtil::replaceStr2ProductType(m_reward.type),
                                                                static_cast<int32_t>(m_reward.id), m_reward.value),
                                    TDManager::REASON_TOY_SET_EVENT_REWARD);
}

// --- timelines and the reveal ----------------------------------------------------------------------------

void ToySetEventCell::runAnimation() {
    // Mind the timeline names: "mission_complete" is the row whose reward still waits, and
    // "complete" is the one already received.
    runTimeline(m_state == COMPLETE ? "mission_complete" : m_state == RECEIVED ? "complete" : "normal");
    if (m_rewardEffect) m_rewardEffect->runAnimation(m_state == COMPLETE ? CommonRewardEffect::NORMAL : CommonRewardEffect::END);
    setLabelColors();
}

// The state's timeline follows, and plays again whenever one of the row's timelines ends.
void ToySetEventCell::openAnimation() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    runTimeline(m_state == COMPLETE ? "mission_complete_open" : m_state == RECEIVED ? "complete_open" : "normal_open");
    // The handler calls runAnimation, which reads m_state when it fires, not when the opening
    // began.
    manager->setAnimationCompletedCallback(this, callfunc_selector(ToySetEventCell::onOpenAnimationEnd));
}

void ToySetEventCell::setLabelColors() {
    // The choice yields one of the three states whatever m_state holds, so the table is never read
    // outside its rows. The labels below must stay in the order of the table's columns.
    const char* const* colours = kLabelColours[m_state == COMPLETE ? COMPLETE : m_state == RECEIVED ? RECEIVED : IN_PROGRESS];
    engine::Label* const labels[] = {m_txCurCount, m_txSlash, m_txTotalCount, m_rewardArea.txRewardCount};
    for (int k = 0; k < 4; ++k) CommonUtil::setTextColor(labels[k], colours[k]);
}

// Earlier rows push the start back by their toys: row 2 of a four-toy set starts after 8 steps,
// 0.64 seconds. The cards are capped at the slots, while the offset uses the full toy count.
double ToySetEventCell::revealEnd(int order) const {
    return ListReveal::revealEnd(m_items, toyCount(), order * m_toyCount, kRevealStep);
}

// The counts, offset and step must match those in revealEnd, or the time it tells no longer fits
// what plays. An empty done passes no closing action.
void ToySetEventCell::startRunAction(int order, const std::function<void()>& done) {
    ListReveal::revealCards(m_items, toyCount(), order * m_toyCount, kRevealStep,
                            engine::CallFunc::create([this] { openAnimation(); }), done ? engine::CallFunc::create(done) : nullptr);
}
