/*
 * Draws one tab of an event list and turns a tap on it into a selection on the open screens. The
 * list calls setInfo first, which stores the indexes and the event's id, and then refresh, which
 * looks the event up again and paints from it. The new mark can also be redrawn alone, without
 * touching the pictures. A tap travels through the stage to the popup, whose refresh reloads the
 * list and so comes back to the tabs through setInfo.
 */
#include "SettlementEvent/SettlementEventToyItem.h"

#include <climits>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Ranking/RankingUI.h"
#include "SettlementEvent/SettlementEventLookup.h"
#include "SettlementEvent/SettlementEventUI.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/NewMark.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"

namespace {
// The portrait of the toy's last stage.
constexpr int kProfileLevel = INT_MAX;
}  // namespace

SettlementEventToyItem* SettlementEventToyItem::createByCCB() {
    auto* tab = LayoutFile::read<SettlementEventToyItem>(
        kLayoutFile, {{kClassName, SettlementEventToyItemLoader::loader()}, {"NewMark", NewMarkLoader::loader()}});
    // The new mark is a nested layout, so it gets the manager belonging to its own node rather
    // than the tab's.
    if (tab && tab->_iconNew) tab->_iconNew->setAnimationManager(LayoutFile::animationManagerOf(tab->_iconNew));
    return tab;
}

void SettlementEventToyItem::setInfo(std::size_t selected, std::size_t index, const SettlementEvent* event) {
    _selected = selected;
    _index = index;
    _eventId = event ? event->event_id : 0;
}

SettlementEvent* SettlementEventToyItem::findEvent() const { return SettlementEventLookup::byId(_eventId); }

// --- drawing -------------------------------------------------------------------------------------------------

void SettlementEventToyItem::refresh() {
    // Comes before the lookup, so a reused tab shows the right selection even when its event is
    // gone. With _selected 2, index 2 runs "on" and index 0 "default".
    runTimeline(_selected == _index ? "on" : "default");
    const SettlementEvent* event = findEvent();
    const TbToy* toy = event ? DataMgr::instance()->getTbToy(event->toy_id) : nullptr;
    // Leaving here also skips the new mark, which then stays as it was last drawn.
    if (!toy) return;
    CommonUtil::setTextureByName(this, "sp_profile", IconUtil::getToyProfileFromResourceCode(toy->getResourceCode(), kProfileLevel));
    CommonUtil::setTextureByName(this, "sp_bg", getRankBGNameFromGrade(toy->getGrade()));
    refreshNewMark();
}

void SettlementEventToyItem::refreshNewMark() {
    const SettlementEvent* event = findEvent();
    if (!event) return;
    // Either condition is enough: entering the event does not clear the mark while isYetReward
    // still holds.
    CommonUtil::setVisible(_iconNew, !EventMgr::instance()->isEnteredEvent(event->event_id) || event->isYetReward());
}

std::string SettlementEventToyItem::getRankBGNameFromGrade(int grade) {
    switch (grade) {
        case TbToy::GRADE_D: return "event_settler_tab_rank_d.png";
        case TbToy::GRADE_C: return "event_settler_tab_rank_c.png";
        case TbToy::GRADE_B: return "event_settler_tab_rank_b.png";
        case TbToy::GRADE_A: return "event_settler_tab_rank_a.png";
        case TbToy::GRADE_S: return "event_settler_tab_rank_s.png";
        default: return "";
    }
}

// --- handlers ----------------------------------------------------------------------------------------------

void SettlementEventToyItem::onTab(engine::Ref*) {
    if (_selected == _index) return;
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // The screens reload the list, which may take this tab's cell back.
    engine::RefPtr<SettlementEventToyItem> self(this);
    // Copied before the first selectTab: the reload may call setInfo on this same tab with another
    // index, and the second screen must still get the tapped one.
    const std::size_t index = _index;
    if (auto* popup = dynamic_cast<SettlementEventUI*>(stage->getChildByTag(StageTag::kSettlementEvent))) popup->selectTab(index);
    if (RankingUI* board = stage->getRankingUI()) board->selectTab(index);
    refreshNewMark();
}

// --- layout ------------------------------------------------------------------------------------------------

bool SettlementEventToyItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon_new", _iconNew)) return true;
    return false;
}

engine::SEL_MenuHandler SettlementEventToyItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTab", menu_selector(SettlementEventToyItem::onTab)}});
}
