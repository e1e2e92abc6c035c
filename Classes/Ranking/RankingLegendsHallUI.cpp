/*
 * Runs the hall of fame on top of the ranking board, with toy tabs and a date line added. open
 * collects the ids of the ended settlement events, one per tab, and asks for the selected tab's
 * ranking; selectTab later takes the same path. On that path a tab index leads to an event id, the
 * event, its season and the season's leaderboard, which is set on the base board before the
 * request goes out and the hall is redrawn.
 */
#include "Ranking/RankingLegendsHallUI.h"

#include "Adjust/AdjustCaller.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbLeaderboard.h"
#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/EnvMgr.h"
#include "Ranking/RankingEffect.h"
#include "Ranking/RankingTable.h"
#include "SettlementEvent/SettlementEventLookup.h"
#include "SettlementEvent/SettlementEventToyTable.h"
#include "Town/StageInterface.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"

namespace {

// The hall's opening, as the attribution counts it.
constexpr int kHallOfFameGameEvent = 20;
constexpr int kSettlementRankingFactor = 3;

}  // namespace

RankingLegendsHallUI* RankingLegendsHallUI::createByCCB() {
    // Set before the layout is read, because the rows choose their layout, and requestRankingData
    // its rank limit, by this global.
    g_uiType = RANKING_SETTLEMENT_HALL_OF_FAME;
    auto* hall = LayoutFile::read<RankingLegendsHallUI>(
        kLayoutFile, {kClassName, RankingLegendsHallUILoader::loader()},
        {{RankingTable::kClassName, RankingTableLoader::loader()},
         {SettlementEventToyTable::kClassName, SettlementEventToyTableLoader::loader()},
         {"ScrollBar", ScrollBarLoader::loader()},
         {RankingEffect::kClassName, RankingEffectLoader::loader()}});
    if (!hall) {
        LayoutScreen::reportLoadingFailed(kClassName);
        return nullptr;
    }
    hall->setUp(0);
    return hall;
}

bool RankingLegendsHallUI::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    if (_tableToy) _tableToy->setEnterType(SettlementEventToyTable::HALL_OF_FAME);
    _eventIds.clear();
    for (const SettlementEvent* event : EventMgr::instance()->getExpairSettlementEvents()) _eventIds.push_back(event->event_id);
    // _opened is still false here, so a season that is already over does not close the hall while
    // it is opening.
    if (!_eventIds.empty()) updateSeasonAndRequestRanking(_selectedTab);
    initUI();
    AdjustCaller::instance()->sendGameEvent(kHallOfFameGameEvent);
    _opened = true;
    return true;
}

void RankingLegendsHallUI::refresh() {
    initUI();
    RankingUI::refresh();
    if (_tableToy) _tableToy->reload(_selectedTab);
    const SettlementEvent* event = getEventOfTab(_selectedTab);
    // If the event is gone by now, the label keeps the dates it had.
    if (event && _lblTime) CommonUtil::setString(_lblTime, TimeUtil::toDateRangeString(event->start_time, event->end_time));
}

void RankingLegendsHallUI::selectTab(unsigned long index) {
    if (index == _selectedTab) return;
    // Stored before the request, since the refresh at its end draws the tabs and the dates from
    // _selectedTab.
    _selectedTab = index;
    updateSeasonAndRequestRanking(index);
}

// The index is checked against the ids first, then the event is looked up by id on each call, as a
// kept pointer could outlive the event.
const SettlementEvent* RankingLegendsHallUI::getEventOfTab(unsigned long index) const {
    return index < _eventIds.size() ? SettlementEventLookup::byId(_eventIds[index]) : nullptr;
}

// With the event ids 41 and 42, tab 1 gives the season whose link id is 42, and tab 2 gives null.
const tbLeaderboard* RankingLegendsHallUI::getSeasonOfTab(unsigned long index) const {
    const SettlementEvent* event = getEventOfTab(index);
    return event ? DataMgr::instance()->getSeasonBySeasonLinkId(kSettlementRankingFactor, event->event_id) : nullptr;
}

void RankingLegendsHallUI::updateSeasonAndRequestRanking(unsigned long index) {
    const tbLeaderboard* season = getSeasonOfTab(index);
    if (!season) return;
    // Leaderboard id and sub type come first, because requestRankingData reads the id back from
    // the base board.
    setLeaderboardId(season->getProgressLeaderboardId());
    setSubType(season->linkNumber);
    // The comparison is strict: a season that ends at 1000 is still shown at 1000 and closes the
    // hall from 1001 on. Returning here also keeps a closed hall from sending a request.
    if (_opened && season->endTime < EnvMgr::instance()->getCurrentTime()) {
        close();
        return;
    }
    requestRankingData();
    refresh();
}

void RankingLegendsHallUI::requestRankingData() {
    // Asks from the start of the leaderboard up to the limit of this board's type; the wait layer
    // then covers the hall until the answer.
    Comm::instance()->rankingTopRangeGet(getLeaderboardId(), 0, getMaxRankLimitByType(g_uiType));
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

bool RankingLegendsHallUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_time", _lblTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_toy", _tableToy)) return true;
    // Names that are not the hall's own go on to the base board, whose members would otherwise
    // stay null.
    return RankingUI::onAssignCCBMemberVariable(target, memberName, node);
}
