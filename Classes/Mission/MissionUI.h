#pragma once
// The mission screen: the daily missions (tab 0) and the achievements (tab 1), each tab with its list, the
// count of its claimable missions and its caption in the selected or unselected state. It opens on the
// achievements only when they alone have a claimable mission.
#include <array>

#include "Data/MissionInfo.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItem;
}  // namespace engine
class AchieveTable;
class DailyMissionTable;
class NewMarkLabel;

class MissionUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "main_quest.ccbi";
    static constexpr const char* kClassName = "MissionUI";
    static constexpr int kTabCount = 2;
    // The attribution event of the screen's opening.
    static constexpr int kOpenGameEvent = 11;

    ENGINE_CREATE_FUNC(MissionUI)
    // Not yet opened; null (a failed check) when the layout yields no MissionUI.
    static MissionUI* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    bool open() override;
    bool close() override;

    // --- tabs and contents --------------------------------------------------------------------------------
    // The tab's list shown and its button disabled; the current tab again changes nothing.
    void setTab(int tab);
    int getTab() const { return m_tab; }
    // The lists in order, the marks, the current tab's list replayed and the tabs' captions.
    void refresh() override;
    // Each tab's mark: visible with its count of claimable missions.
    void refreshNewMark();
    DailyMissionTable* getDailyTable() const { return daily_table_layer; }
    AchieveTable* getAchieveTable() const { return achieve_table_layer; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onTab(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    MissionUI() = default;

private:
    bool bindTabMember(engine::Ref* target, const char* memberName, engine::Node* node);

    AchieveTable* achieve_table_layer = nullptr;
    DailyMissionTable* daily_table_layer = nullptr;
    std::array<engine::Node*, kTabCount> node_table{};
    std::array<engine::MenuItem*, kTabCount> btn_tab{};
    std::array<NewMarkLabel*, kTabCount> icon_new{};
    std::array<engine::Label*, kTabCount> lbl_tab_on{};
    std::array<engine::Label*, kTabCount> lbl_tab_off{};
    int m_tab = -1;
};

// Makes the layout class "MissionUI".
using MissionUILoader = LayoutLoader<MissionUI, UILayerLoader>;
