/*
 * Runs the two-tab mission screen on the mission manager's data; of its own state it keeps little
 * more than the selected tab. Opening picks a tab, setTab swaps the disabled button and calls
 * refresh, and refresh has the manager sort its lists before the marks, the current table and the
 * captions are updated. The tab index doubles as the mission kind: it is compared with DAILY and
 * ACHIEVE, cast to ask for the claimable count, and used as the index of the member arrays.
 */
#include "Mission/MissionUI.h"

#include <string>

#include "Adjust/AdjustCaller.h"
#include "Mission/AchieveTable.h"
#include "Mission/DailyMissionTable.h"
#include "Mission/MissionMgr.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"

MissionUI* MissionUI::createByCCB() {
    auto* screen = LayoutScreen::read<MissionUI, MissionUILoader>(
        {{AchieveTable::kClassName, AchieveTableLoader::loader()},
         {DailyMissionTable::kClassName, DailyMissionTableLoader::loader()},
         {"NewMarkLabel", NewMarkLabelLoader::loader()},
         {"NewMarkLabelRepeat", NewMarkLabelRepeatLoader::loader()}});
    if (!screen) return nullptr;
    // The marks are bound while the layout is read, so they can be given their animation managers
    // only now; a mark the layout lacks is null and skipped.
    for (NewMarkLabel* mark : screen->icon_new) {
        if (mark) mark->setAnimationManager(LayoutFile::animationManagerOf(mark));
    }
    return screen;
}

// --- open and close ----------------------------------------------------------------------------------------

bool MissionUI::open() {
    // When the base refuses to open, no timeline plays, no tab is chosen and no event is sent.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    MissionMgr* missions = MissionMgr::instance();
    // With no claimable daily mission and two claimable achievements the second tab opens; with
    // claimable ones in both, or in neither, the daily tab does.
    const bool achievementsOnly = !missions->existRewardable(MissionInfo::DAILY) && missions->existRewardable(MissionInfo::ACHIEVE);
    setTab(achievementsOnly ? MissionInfo::ACHIEVE : MissionInfo::DAILY);
    AdjustCaller::Instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

bool MissionUI::close() { return UILayerModal::close(); }

// --- tabs and contents ---------------------------------------------------------------------------------------

namespace {

// Keeps -1, the value before the first selection, and stray button tags from indexing btn_tab.
bool isTab(int tab) { return tab >= 0 && tab < MissionUI::kTabCount; }

}  // namespace

void MissionUI::setTab(int tab) {
    // On a new screen m_tab is -1, so the first choice of tab 0 or 1 always gets past this check
    // and fills the list.
    if (tab == m_tab) return;
    // The selected tab's button cannot be pressed.
    if (isTab(m_tab) && btn_tab[m_tab]) CommonUtil::setEnableButton(btn_tab[m_tab], true);
    if (isTab(tab) && btn_tab[tab]) CommonUtil::setEnableButton(btn_tab[tab], false);
    // Stored before refresh, which reads m_tab to choose the table to reload and the captions to
    // show.
    m_tab = tab;
    refresh();
}

void MissionUI::refresh() {
    UILayerModal::refresh();
    // Sorting must come before the table's reload, because rows fetch their missions from the
    // manager by index.
    MissionMgr::instance()->reorderMission();
    refreshNewMark();
    // Only the shown table is reloaded; the other one catches up when setTab switches to it.
    if (m_tab == MissionInfo::DAILY && daily_table_layer) daily_table_layer->refresh();
    if (m_tab == MissionInfo::ACHIEVE && achieve_table_layer) achieve_table_layer->refresh();
    for (int tab = 0; tab < kTabCount; ++tab) {
        CommonUtil::setVisible(node_table[tab], tab == m_tab);
        CommonUtil::setVisible(lbl_tab_on[tab], tab == m_tab);
        CommonUtil::setVisible(lbl_tab_off[tab], tab != m_tab);
    }
}

void MissionUI::refreshNewMark() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const int count = MissionMgr::instance()->getRewardableCount(static_cast<MissionInfo::MISSION_INFO_TYPE>(tab));
        CommonUtil::setVisible(icon_new[tab], count > 0);
        if (icon_new[tab]) icon_new[tab]->setCount(count);
    }
}

// --- handlers ------------------------------------------------------------------------------------------------

void MissionUI::onClose(engine::Ref*) { close(); }

void MissionUI::onTab(engine::Ref* sender) {
    // The tag given to the pressed button is the tab index; a sender that is not a node is
    // ignored.
    if (auto* item = dynamic_cast<engine::Node*>(sender)) setTab(item->getTag());
}

// --- layout --------------------------------------------------------------------------------------------------

bool MissionUI::bindTabMember(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Layout names count from 1 and the arrays from 0: node_table1 and btn_tab1 go to index 0,
        // node_table2 and btn_tab2 to index 1.
        const std::string number = std::to_string(tab + 1);
        if (UI_BIND_MEMBER(target, memberName, node, ("node_table" + number).c_str(), node_table[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("btn_tab" + number).c_str(), btn_tab[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("icon_new" + number).c_str(), icon_new[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_tab_on" + number).c_str(), lbl_tab_on[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_tab_off" + number).c_str(), lbl_tab_off[tab])) return true;
    }
    return false;
}

bool MissionUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "achieve_table_layer", achieve_table_layer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "daily_table_layer", daily_table_layer)) return true;
    if (bindTabMember(target, memberName, node)) return true;
    // A name that matches none of this screen's members is left to the base class, whose answer is
    // returned.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler MissionUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(MissionUI::onClose)}, {"onTab", menu_selector(MissionUI::onTab)}});
}
