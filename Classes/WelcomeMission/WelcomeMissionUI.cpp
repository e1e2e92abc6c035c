/*
 * Shows the running programme and takes the claim of its completion bonus. Loading the layout
 * measures a row and builds the table; open() then starts the countdown, and refresh() sorts the
 * missions, reloads the rows and redraws the bonus. The entry points fetch the event through
 * validEvent(), which raises the closing message when there is none, and hand it by reference to
 * the helpers that draw or pay. A claim is paid and marked locally before the request goes to the
 * server, so the window doesn't wait for the answer.
 */
#include "WelcomeMission/WelcomeMissionUI.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "UI/TableCells.h"
#include "UI/TableRowReveal.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/TimeUtil.h"
#include "WelcomeMission/WelcomeMissionCell.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "WelcomeMission/WelcomeMissionReward.h"
#include "WelcomeMission/WelcomeMissionTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The game event of a claimed completion bonus.
constexpr int kBonusGameEvent = 2;

// The player's group's list of the event; null for a group out of range.
const std::vector<WelcomeMission>* listOf(const WelcomeMissionEvent& event) {
    // The group indexes the array of lists directly, so this check is what keeps a bad value from
    // reading outside it. The caller turns the null into zero rows.
    if (event.target_type < 0 || event.target_type >= WelcomeMissionEvent::kTargetTypes) return nullptr;
    return &event.missions[event.target_type];
}

}  // namespace

WelcomeMissionUI* WelcomeMissionUI::createByCCB() {
    return LayoutScreen::read<WelcomeMissionUI, WelcomeMissionUILoader>();
}

// Asking has a side effect: without a running programme the closing message goes up here. Callers
// only need to stop on null, and repeated calls don't stack messages because
// showCloseEventMsgBox() checks for an open one.
WelcomeMissionEvent* WelcomeMissionUI::validEvent() {
    WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    if (!event) showCloseEventMsgBox();
    return event;
}

// --- open, close and refresh ----------------------------------------------------------------------------------

bool WelcomeMissionUI::open() {
    if (!UILayerModal::open()) return false;
    // The base class has already opened the window at this point, so false here doesn't mean it is
    // closed. The message's OK button closes it through close(), which needs isOpen() to hold.
    if (!validEvent()) return false;
    // Fills in the time at once; the scheduled call would leave the layout's own text standing for
    // the first second.
    update(0.f);
    schedule(schedule_selector(WelcomeMissionUI::update), kTimeLeftInterval);
    runTimeline("open");
    return true;
}

bool WelcomeMissionUI::close() {
    if (!isOpen()) return false;
    // The countdown stops before the base class closes the window, so no later tick can raise the
    // closing message for a window that is going away.
    unschedule(schedule_selector(WelcomeMissionUI::update));
    return UILayerModal::close();
}

void WelcomeMissionUI::refresh() {
    WelcomeMissionEvent* event = validEvent();
    if (!event) return;
    // Sorting must come before the reload, because tableCellAtIndex() finds a mission by its
    // position in the list. Sorted afterwards, the rows would keep showing the old order.
    event->reorderMission();
    if (m_view) m_view->reloadData();
    // The refresh time is held at zero or above, so a programme that runs out during the refresh
    // shows no negative time.
    showTimeLeft(std::max<int64_t>(0, EventMgr::instance()->getWelcomeMissionEventRefreshTime()));
    showBonus(*event);
    showBonusButton(*event);
    // Comes after the reload, since the reveal works on the cells the table holds now.
    revealRows();
}

void WelcomeMissionUI::update(float) {
    // Without the label the tick does nothing, so in such a layout the countdown doesn't raise the
    // closing message either.
    if (!m_remainTime) return;
    // Once the programme is over the refresh time counts to the next programme's start: only a running
    // programme shows a time left.
    const int64_t left = EventMgr::instance()->getWelcomeMissionEventRefreshTime();
    if (left > 0 && EventMgr::instance()->getValidWelcomeMissionEvent()) {
        showTimeLeft(left);
    } else {
        showCloseEventMsgBox();
    }
}

void WelcomeMissionUI::showTimeLeft(int64_t seconds) {
    // TimeUtil takes an int, so a longer time is capped rather than wrapped: 3000000000 seconds
    // becomes 2147483647, where a plain cast would usually give a negative number.
    const int shown = static_cast<int>(std::min<int64_t>(seconds, INT_MAX));
    CommonUtil::setString(m_remainTime, std::string(STR::getUIText("REMAIN_TIME")) + " " + TimeUtil::toString(shown));
}

void WelcomeMissionUI::revealRows() {
    TableRowReveal::run<WelcomeMissionCell>(m_view, kRowTag, kRevealStep);
}

// --- the completion bonus -------------------------------------------------------------------------------------

void WelcomeMissionUI::showBonus(const WelcomeMissionEvent& event) {
    // Any other kind keeps what the layout shows.
    if (event.reward.type == "ITEM") {
        showToyBonus(static_cast<int>(event.reward.id));
    } else if (event.reward.type == "OBJECT") {
        showObjectBonus(event);
    }
}

void WelcomeMissionUI::showToyBonus(int itemId) {
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(itemId);
    // An item with no toy linked to it leaves the bonus area as it was.
    if (!toy) return;
    CommonUtil::setTexture(m_toyGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), false));
    if (m_toyNode) {
        // Each refresh comes through here, so the previous figure is taken off before a new one is
        // added; otherwise figures would pile up under the same tag. The cast limits the removal
        // to a Toy, leaving another kind of child with that tag in place.
        if (dynamic_cast<Toy*>(m_toyNode->getChildByTag(kToyTag))) m_toyNode->removeChildByTag(kToyTag, true);
        if (Toy* figure = ToyFigure::create(*toy, kToyLevel)) m_toyNode->addChild(figure, 0, kToyTag);
    }
    // The marks are laid out around the x recorded at load, not around a current position, so
    // repeated refreshes use the same centre.
    IconUtil::setColorAttributes(m_colors, kColorMarks, toy->getColors(), true, m_colorCentre, kColorGap);
    CommonUtil::setVisible(m_toyNode, true);
    CommonUtil::setVisible(m_toyGrade, true);
    // The toy figure and the card exclude each other: this method hides the card, and
    // showObjectBonus() hides the figure, the grade and the colour marks. Both sides must be set,
    // because a refresh may follow a bonus of the other kind.
    CommonUtil::setVisible(m_toyCard, false);
}

void WelcomeMissionUI::showObjectBonus(const WelcomeMissionEvent& event) {
    CommonUtil::setTexture(m_toyCard, IconUtil::getFromType(event.reward.type, event.reward.id, nullptr, true));
    CommonUtil::setVisible(m_toyCard, true);
    CommonUtil::setVisible(m_toyNode, false);
    CommonUtil::setVisible(m_toyGrade, false);
    for (engine::Sprite* mark : m_colors) CommonUtil::setVisible(mark, false);
}

// The button has three states: disabled while missions remain, enabled once all are complete, and
// disabled again with the clear mark showing once the bonus is received. A received bonus wins
// over completion.
void WelcomeMissionUI::showBonusButton(const WelcomeMissionEvent& event) {
    const bool received = event.complete_reward;
    CommonUtil::setEnableButton(m_bonusBtn, !received && WelcomeMissionMgr::instance()->isAllMissionComplete());
    CommonUtil::setVisible(m_clear, received);
}

void WelcomeMissionUI::setColorAttribute(engine::Sprite* mark, COLOR_TYPE color) {
    IconUtil::setColorAttribute(mark, color, true);
}

void WelcomeMissionUI::onReward(engine::Ref*) {
    WelcomeMissionEvent* event = validEvent();
    if (!event) return;
    // The checks are repeated here rather than left to the button's state. The card is required
    // because payBonus() reads its parent without a check, and the stage because pay() grants
    // nothing without one.
    if (!WelcomeMissionMgr::instance()->isAllMissionComplete() || event->complete_reward || !m_toyCard ||
        !StageTown::instance())
        return;
    payBonus(*event);
    // Marked before the request is sent, so a second tap that comes before the server's answer
    // stops at the check above and doesn't pay twice.
    event->complete_reward = true;
    // Records that the claim is still waiting for its answer, apart from the bonus being marked as
    // received.
    event->complete_claim_unanswered = true;
    CommonUtil::setEnableButton(m_bonusBtn, false);
    CommonUtil::setVisible(m_clear, true);
    WelcomeMissionMgr::instance()->refreshNPC();
    Comm::instance()->welcomeMissionCompleteReward();
    TDManager::instance()->trackWelcomMissionComplete();
    AdjustCaller::Instance()->sendGameEvent(kBonusGameEvent);
}

void WelcomeMissionUI::payBonus(const WelcomeMissionEvent& event) {
    engine::Node* parent = m_toyCard->getParent();
    // The effect starts at the button, or at the card when the layout has no button. Either
    // position is converted through the card's parent, so the button must hang on that same parent
    // for the world point to be right.
    const engine::Vec2 at = m_bonusBtn ? m_bonusBtn->getPosition() : m_toyCard->getPosition();
    const engine::Vec2 start = parent ? parent->convertToWorldSpace(at) : at;
    WelcomeMissionReward::pay(event.reward, start, 0.f, nullptr);
}

// --- the closing message --------------------------------------------------------------------------------------

bool WelcomeMissionUI::isCloseEventMsgBoxShown() const {
    auto* box = dynamic_cast<MsgBox*>(m_closeBox.get());
    return box && box->isOpen();
}

void WelcomeMissionUI::showCloseEventMsgBox() {
    // The countdown comes here every second once the programme is over; without this check each
    // tick would put another box on the stage.
    if (isCloseEventMsgBoxShown()) return;
    StageTown* stage = StageTown::instance();
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("EVENT_CLOSE"), MsgBox::TYPE_OK, "", "", "", false, "");
    if (!box || !stage) return;
    // The window may be gone by the time OK is pressed: the box holds it weakly.
    const engine::WeakNodePtr screen(this);
    box->setSelector(engine::CallFunc::create([screen] {
                         if (auto* shown = static_cast<WelcomeMissionUI*>(screen.get())) shown->close();
                     }),
                     nullptr);
    stage->addScreen(box, ZLayer::kMessage);
    box->open();
    // Held weakly, so once the box is destroyed the pointer reads null and a new message can be
    // shown.
    m_closeBox.reset(box);
}

// --- the list -------------------------------------------------------------------------------------------------

engine::Size WelcomeMissionUI::cellSizeForTable(engine::TableView*) { return m_rowRect.size; }

ssize_t WelcomeMissionUI::numberOfCellsInTableView(engine::TableView*) {
    // A programme that has ended gives an empty table, and asking for the count also raises the
    // closing message.
    const WelcomeMissionEvent* event = validEvent();
    const std::vector<WelcomeMission>* list = event ? listOf(*event) : nullptr;
    return list ? static_cast<ssize_t>(list->size()) : 0;
}

engine::TableViewCell* WelcomeMissionUI::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    WelcomeMissionEvent* event = validEvent();
    // The view takes whatever it is handed: a programme that ended since the count gets an empty cell.
    if (!event) return engine::TableViewCell::create();
    WelcomeMissionCell* row = nullptr;
    // The row is found in, or placed into, a table cell under kRowTag. A reused cell still carries
    // its former mission, which is why setData() runs for each request and not just for new rows.
    engine::TableViewCell* cell = cellWithItem(table, kRowTag, [] { return WelcomeMissionCell::createByCCB(); }, row);
    const auto group = static_cast<WelcomeMission::WME_TARGETTYPE>(event->target_type);
    const WelcomeMission* mission = event->getMission(group, static_cast<int>(idx));
    if (row && mission) row->setData(mission->mission_id);
    return cell;
}

// --- layout ---------------------------------------------------------------------------------------------------

bool WelcomeMissionUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Each binding answers true once the name is its own, which ends the search; names not listed
    // here go on to the base class. The colour marks count from 1 in the layout and from 0 in the
    // array, so "sp_color_3" fills m_colors[2].
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_remain_time", m_remainTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "notice", m_notice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_card", m_toyCard)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", m_toyNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_grade", m_toyGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_1", m_colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_2", m_colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color_3", m_colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bonus", m_bonusBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_clear", m_clear)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bonus", m_bonusText)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_complete", m_complete)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler WelcomeMissionUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onReward", menu_selector(WelcomeMissionUI::onReward)},
                                                         {"onClose", menu_selector(WelcomeMissionUI::onClose)}});
}

void WelcomeMissionUI::onClose(engine::Ref*) { close(); }

void WelcomeMissionUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The members must be bound by now. Without the table layer or a sample row there is no table,
    // and m_view stays null, which refresh() allows for.
    if (!m_tableLayer) return;
    // The sample row only measures a row; it is never shown.
    WelcomeMissionCell* sample = WelcomeMissionCell::createByCCB();
    if (!sample) return;
    // Measured before the table is created, because cellSizeForTable() answers with this size for
    // every row.
    NodeUtil::getNodeContentsRect(sample, m_rowRect, false, -1);
    m_view = WelcomeMissionTableView::create(this, m_tableLayer->getContentSize());
    if (m_view) {
        m_view->setPosition(engine::Vec2::ZERO);
        m_view->showAsTopDownList(m_tableLayer, this);
    }
    // The middle mark's x as the layout places it, recorded before showToyBonus() arranges the
    // marks around it. Without that mark the centre stays 0.
    if (m_colors[1]) m_colorCentre = m_colors[1]->getPositionX();
}
