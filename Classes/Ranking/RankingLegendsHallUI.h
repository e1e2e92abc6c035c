#pragma once
// The hall of fame: the ranking board of the settlement events that have ended while their ranking season
// still runs, one toy tab per event above the list. A tab shows the top of its event's season (the season
// whose link id is the event's id) and the event's dates. Everything else is the ranking board's. Main thread.
#include <vector>

#include "Ranking/RankingUI.h"

namespace engine {
class Label;
}
class SettlementEvent;
class SettlementEventToyTable;
struct tbLeaderboard;

class RankingLegendsHallUI : public RankingUI {
public:
    static constexpr const char* kLayoutFile = "toy_settler_hall_of_fame_popup.ccbi";
    static constexpr const char* kClassName = "RankingLegendsHallUI";

    ENGINE_CREATE_FUNC(RankingLegendsHallUI)
    // Sets g_uiType to the hall, then reads its layout; null when it yields no hall.
    static RankingLegendsHallUI* createByCCB();

    // Asks for the first tab's season; false when already open.
    bool open() override;
    // The lists emptied for the season asked for, the tabs and the dates redrawn.
    void refresh() override;
    // Another tab asks for its season; the selected one does nothing.
    void selectTab(unsigned long index) override;
    // The season of the tab asked for and shown; a season ended since the hall opened closes it instead.
    void updateSeasonAndRequestRanking(unsigned long index);
    void requestRankingData();
    unsigned long getSelectedTab() const { return _selectedTab; }
    // The season of the tab's event, by its link id; null past the tabs or without one.
    const tbLeaderboard* getSeasonOfTab(unsigned long index) const;
    // The tab's event now; null past the tabs or once it is gone.
    const SettlementEvent* getEventOfTab(unsigned long index) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    RankingLegendsHallUI() = default;

private:
    // The tabs' events by id: the event manager's lists move when a refresh files an ended settlement.
    std::vector<int> _eventIds;
    unsigned long _selectedTab = 0;
    bool _opened = false;
    engine::Label* _lblTime = nullptr;
    SettlementEventToyTable* _tableToy = nullptr;
};

// Makes the layout class "RankingLegendsHallUI".
using RankingLegendsHallUILoader = LayoutLoader<RankingLegendsHallUI, UILayerLoader>;
