/*
 * Runs the settlement popup around the id of the shown event. A refresh resolves the selected tab
 * to an event, stores its id and marks it entered; the toy area, the countdown, the info buttons
 * and the claim then work from that id, while the two lists are given the tab index. A claim
 * raises the event's paid-out count locally first and then updates the stamps, the server and the
 * new marks. The countdown is a scheduled callback that ends when the time is over or the popup is
 * destroyed.
 */
#include "SettlementEvent/SettlementEventUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "SettlementEvent/SettlementEventLookup.h"
#include "SettlementEvent/SettlementEventMissionTable.h"
#include "SettlementEvent/SettlementEventToyTable.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Town/StageTown.h"
#include "UI/IconLabel.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kUpdateInterval = 1.0f;
constexpr int kOpenGameEvent = 20;
// A claim on tab t reports 29 + t for the first six tabs, and each claimed tier i 35 + i for the first five.
constexpr int kFirstTabGameEvent = 29;
// The sixth tab, index 5, reports 34. A seventh would report 35, which is already the first tier's
// number, so the limit keeps the two ranges apart.
constexpr std::size_t kReportedTabs = 6;
constexpr int kFirstTierGameEvent = 35;
// The fifth tier, index 4, reports 39; a later tier sends its tab's number alone.
constexpr std::size_t kReportedTiers = 5;
constexpr float kTabbedTitleWidth = 270.f;
constexpr float kColorGap = 2.f;
// The figure shows the look of its highest level.
constexpr int kFigureLevel = INT_MAX;
// Opens the toy ball's information popup in its storage mode.
constexpr int kToyballInfoStorageMode = 1;
// The ranking board of a settlement event.
constexpr int kSettlementRanking = 3;

}  // namespace

// The countdown may still be scheduled here, since otherwise it stops only once the time has run
// out.
SettlementEventUI::~SettlementEventUI() { unschedule(schedule_selector(SettlementEventUI::updateRemainTime)); }

SettlementEventUI* SettlementEventUI::createByCCB() {
    return LayoutScreen::read<SettlementEventUI>({
        {SettlementEventToyTable::kClassName, SettlementEventToyTableLoader::loader()},
        {SettlementEventMissionTable::kClassName, SettlementEventMissionTableLoader::loader()},
    });
}

// --- open and refresh --------------------------------------------------------------------------------------

bool SettlementEventUI::open() {
    if (!UILayerModal::open()) return false;
    const std::size_t running = EventMgr::instance()->getSettlementEventCnt();
    if (running == 0) return false;
    if (running == 1) {
        runTimeline("default_open");
    } else {
        runTimeline("default_tab_open");
        // Passing the current height back changes the width alone.
        if (_lblContentTitle) _lblContentTitle->setDimensions(kTabbedTitleWidth, _lblContentTitle->getDimensions().height);
    }
    // Both early returns skip this, so an opening without a running event is not reported.
    AdjustCaller::instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

void SettlementEventUI::refresh() {
    EventMgr* events = EventMgr::instance();
    // With fewer than two events no timeline is run here, and the popup keeps the one it has.
    if (events->getSettlementEventCnt() >= 2) runTimeline("default_tab");
    // An index past the running events, as after the list shrank, leaves _shownEventId and the
    // count text untouched, so the popup stays on the event it showed.
    if (const SettlementEvent* event = events->getSettlementEventFromIdx(_selectedTab)) {
        _shownEventId = event->event_id;
        // Comes before the tab list reloads, because each tab's new mark asks isEnteredEvent as it
        // is drawn.
        events->enterEvent(event->event_id);
        // A downloaded text: through the checked format.
        CommonUtil::setString(_lblToyNum, make_string::format(STR::getUIText("TOY_SETTLEMENT_COUNT"), event->count));
    }
    // Has to follow the lookup above: the toy is found through _shownEventId, not through the tab
    // index.
    refreshToyArea();
    if (_tableToy) _tableToy->reload(_selectedTab);
    if (_tableMission) _tableMission->reload(_selectedTab);
    // Called directly once so that the label changes with the tab instead of waiting for the first
    // scheduled tick.
    updateRemainTime(0.f);
    schedule(schedule_selector(SettlementEventUI::updateRemainTime), kUpdateInterval);
}

void SettlementEventUI::selectTab(std::size_t index) {
    _selectedTab = index;
    refresh();
}

SettlementEvent* SettlementEventUI::getShownEvent() const { return SettlementEventLookup::byId(_shownEventId); }

void SettlementEventUI::updateRemainTime(float) {
    // Looked up on each tick, so after a tab change the same schedule counts down for the new
    // event. While the event is gone the label keeps its last text.
    const SettlementEvent* event = getShownEvent();
    if (!event) return;
    // With end_time 1000, a current time of 940 leaves 60. At 1000 the result is 0 and the ticking
    // goes on; at 1001 it is -1, which is shown as 0 and ends the schedule.
    int64_t left = event->end_time - static_cast<int64_t>(EnvMgr::instance()->getCurrentTime());
    if (left < 0) {
        left = 0;
        unschedule(schedule_selector(SettlementEventUI::updateRemainTime));
    }
    // Capped while still 64 bits wide, so that a very distant end does not overflow the int.
    CommonUtil::setString(_lblRemainTime, TimeUtil::toLimitStringDetail(static_cast<int>(std::min<int64_t>(left, INT_MAX))));
}

// --- the toy -------------------------------------------------------------------------------------------------

void SettlementEventUI::refreshToyArea() {
    const SettlementEvent* event = getShownEvent();
    const TbToy* toy = event ? DataMgr::instance()->getTbToy(event->toy_id) : nullptr;
    // Leaves the whole area on the previous toy rather than mixing parts of two.
    if (!toy) return;
    CommonUtil::setString(_lblToyName, toy->getName());
    showToyFigure(*toy);
    CommonUtil::setTexture(_spToyCard, getToyGradeCardFromType(toy->getGrade()));
    CommonUtil::setTexture(_spToyGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), true));
    showColorMarks(*toy);
}

void SettlementEventUI::showToyFigure(const TbToy& toy) {
    if (!_nodeToy) return;
    // The old figure goes first, or each refresh would add another under the same tag. The cast
    // limits the removal to a Toy, so a different kind of node found under that tag stays.
    if (dynamic_cast<Toy*>(_nodeToy->getChildByTag(kToyTag))) _nodeToy->removeChildByTag(kToyTag, true);
    if (Toy* figure = ToyFigure::create(toy, kFigureLevel)) _nodeToy->addChild(figure, 0, kToyTag);
}

// Mark i shows colour i; a slot without a colour stays hidden and out of the row.
void SettlementEventUI::showColorMarks(const TbToy& toy) {
    NodeSortInfo row(NodeSortDir::Right);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* mark = _spColors[i];
        // Hidden first, so a mark left from a toy with more colours does not linger. COLOR_ALL
        // stands for a slot without a colour here.
        CommonUtil::setVisible(mark, false);
        const COLOR_TYPE color = TbToy::getToyColorType(toy.getColorName(i));
        if (!mark || color == COLOR_ALL) continue;
        mark->setVisible(true);
        CommonUtil::setTexture(mark, IconUtil::getColorAttributeFromType(color, false, false));
        // Only visible marks join the row, so two colours are centred as a pair with no hole for
        // the third.
        row.addNodeWithGap(mark, kColorGap);
    }
    NodeSortUtil::nodeSortToCenterWithGap(_colorCenterX, row);
}

std::string SettlementEventUI::getToyGradeCardFromType(int grade) {
    switch (grade) {
        case TbToy::GRADE_D: return "event_settler_card_rank_d.png";
        case TbToy::GRADE_C: return "event_settler_card_rank_c.png";
        case TbToy::GRADE_B: return "event_settler_card_rank_b.png";
        case TbToy::GRADE_A: return "event_settler_card_rank_a.png";
        case TbToy::GRADE_S: return "event_settler_card_rank_s.png";
        default: GAME_FAILED_CHECK("Unknown type."); return "";
    }
}

// --- the claim -------------------------------------------------------------------------------------------------

void SettlementEventUI::receiveReward() {
    // The pointer is not const because the claim writes reward_count into the event manager's own
    // event.
    SettlementEvent* event = getShownEvent();
    if (!event) return;
    std::vector<std::size_t> claimed;
    std::size_t last = 0;
    const std::size_t tiers = event->reward_tiers.size();
    for (std::size_t tier = 0; tier < tiers; ++tier) {
        const int32_t need = event->getNeedCntFromIdx(tier);
        // A tier is due when the count has reached it and the paid-out mark is still below it.
        // With needs 10, 20 and 30, count 25 and reward_count 10, tier 0 is skipped as paid, tier
        // 1 is claimed and raises reward_count to 20, and tier 2 is skipped because 25 is below
        // 30.
        if (event->count < need || event->reward_count >= need) continue;
        // At once: the later tiers compare against the tier just paid out.
        event->reward_count = need;
        last = tier + 1;
        claimed.push_back(tier);
    }
    // Nothing reached: the server has nothing to check.
    if (claimed.empty()) return;
    if (_tableMission) _tableMission->showRewardEffectAtCell(claimed);
    reportClaims(claimed);
    // One request serves all the tiers claimed above, since it carries the event's id and no tier.
    Comm::instance()->tbUserEventRewardCheckById(event->event_id);
    if (StageTown* stage = StageTown::instance()) stage->refreshEventNewMark();
    // Placed after the loop because the tabs ask isYetReward again, which should see the raised
    // reward_count.
    if (_tableToy) _tableToy->refresh();
    // The share of the tier list up to the highest tier just claimed: tier 1 of 3 gives last 2 and
    // 66.67, cut to 66 by the cast. The divisor cannot be 0, because a claim needs at least one
    // tier.
    const float rate = static_cast<float>(last) * 100.f / static_cast<float>(tiers);
    TDManager::instance()->trackEventReward("SettlementEvent", event->event_id, static_cast<int32_t>(rate));
}

void SettlementEventUI::reportClaims(const std::vector<std::size_t>& claimed) const {
    // Beyond the reported tabs the tier numbers are dropped as well, not just the tab's.
    if (_selectedTab >= kReportedTabs) return;
    AdjustCaller* attribution = AdjustCaller::instance();
    for (std::size_t tier : claimed) {
        // Sent again for each claimed tier: claiming tiers 0 and 1 on tab 2 sends 31, 35, 31, 36.
        attribution->sendGameEvent(kFirstTabGameEvent + static_cast<int>(_selectedTab));
        if (tier < kReportedTiers) attribution->sendGameEvent(kFirstTierGameEvent + static_cast<int>(tier));
    }
}

// --- handlers ----------------------------------------------------------------------------------------------

void SettlementEventUI::onClose(engine::Ref*) { close(); }

void SettlementEventUI::onToyInfo(engine::Ref*) {
    const SettlementEvent* event = getShownEvent();
    const TbToy* toy = event ? DataMgr::instance()->getTbToy(event->toy_id) : nullptr;
    const TbItem* ball = toy ? DataMgr::instance()->getTbItem(toy->getLinkItemId()) : nullptr;
    StageTown* stage = StageTown::instance();
    // Each lookup hands null on to the next, so a missing event, toy, item or stage makes the tap
    // do nothing. The cast is there because the stage takes a non-const item.
    if (ball && stage) stage->openCommonToyballInfoPopup(const_cast<TbItem*>(ball), kToyballInfoStorageMode);
}

void SettlementEventUI::onRankingInfo(engine::Ref*) {
    const SettlementEvent* event = getShownEvent();
    StageTown* stage = StageTown::instance();
    if (event && stage) stage->openRankingUI(kSettlementRanking, event->event_id);
}

// --- layout ------------------------------------------------------------------------------------------------

bool SettlementEventUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_toy", _tableToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_mission", _tableMission)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_content_title", _lblContentTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toy_name", _lblToyName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_card", _spToyCard)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_grade", _spToyGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_1", _spColors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_2", _spColors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_3", _spColors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toy_num", _lblToyNum)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_remain_time", _nodeRemainTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_remain_time", _lblRemainTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_event_rank", _lblEventRank)) return true;
    // Names not bound above go to the base class, so the modal layer can still bind its own
    // members.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler SettlementEventUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(SettlementEventUI::onClose)},
                                   {"onToyInfo", menu_selector(SettlementEventUI::onToyInfo)},
                                   {"onRankingInfo", menu_selector(SettlementEventUI::onRankingInfo)}});
}

void SettlementEventUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Read at load, before showColorMarks first moves the marks; a later reading would take the
    // centre from an already shifted mark.
    if (_spColors[1]) _colorCenterX = _spColors[1]->getPositionX();
    // These texts do not depend on the shown event, so they are set once here and refresh leaves
    // them alone.
    CommonUtil::setStringByName(this, "lbl_event_info",
                                std::string(STR::getUIText("TOY_SETTLEMENT_EVENT_INFO_TEXT_01")) + "\n" +
                                    STR::getUIText("TOY_SETTLEMENT_EVENT_INFO_TEXT_02") + "\n" +
                                    STR::getUIText("TOY_SETTLEMENT_EVENT_INFO_TEXT_03"));
    CommonUtil::setString(_lblEventRank, STR::getUIText("TOY_SETTLE_EVENT_RANK_BUTTON"));
}
