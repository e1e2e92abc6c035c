#pragma once
// The mission window, as far as the town opens, refreshes and closes it: its layout holds the daily
// mission list and the achievement list, and a full refresh redraws the list of the selected tab.
#include "UI/LayoutScreen.h"

class DailyMissionTable;
class AchieveTable;

class MissionUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "main_quest.ccbi";
    static constexpr const char* kClassName = "MissionUI";
    enum Tab { TAB_DAILY = 0, TAB_ACHIEVE = 1 };

    ENGINE_CREATE_FUNC(MissionUI)
    // Not yet opened; null (a failed check) when the layout yields no MissionUI.
    static MissionUI* createByCCB();
    // The lists in the missions' new order, the selected tab's list reloaded with its opening.
    void refresh() override;
    void selectTab(Tab tab);
    void refreshNewMark() { ++_newMarkRefreshes; }
    int getNewMarkRefreshCount() const { return _newMarkRefreshes; }
    DailyMissionTable* getDailyTable() const { return _daily; }
    AchieveTable* getAchieveTable() const { return _achieve; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    MissionUI() = default;

private:
    int _newMarkRefreshes = 0;
    Tab _tab = TAB_DAILY;
    DailyMissionTable* _daily = nullptr;
    AchieveTable* _achieve = nullptr;
};

// Makes the layout class "MissionUI".
using MissionUILoader = LayoutLoader<MissionUI, UILayerLoader>;
