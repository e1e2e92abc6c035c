#pragma once
// The popup of the running settlement events: for the event of the selected tab its toy (figure, name,
// grade card and badge, colour marks), the placed count, the time left, the reward tiers and the buttons to
// its ranking board and its toy ball. With two or more events a tab list switches between them. Tapping a
// reached tier claims every reached tier at once; the rewards come by mail. The popup keeps the shown
// event's id and looks the event up on every use: a running list that shrank while it is open leaves it
// the event it showed, or nothing. Main thread.
#include <cstddef>
#include <string>
#include <vector>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class IconLabel;
class SettlementEvent;
class SettlementEventMissionTable;
class SettlementEventToyTable;
class TbToy;

class SettlementEventUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "event_settler_popup.ccbi";
    static constexpr const char* kClassName = "SettlementEventUI";
    // The figure's tag in "node_toy".
    static constexpr int kToyTag = 1;

    ENGINE_CREATE_FUNC(SettlementEventUI)
    ~SettlementEventUI() override;
    // Neither added nor open; null (a failed check) when the layout yields no SettlementEventUI.
    static SettlementEventUI* createByCCB();

    // --- open and refresh ------------------------------------------------------------------------------
    // False without a running settlement event (the popup then stays shown, without its opening).
    bool open() override;
    // The event at the selected tab becomes the shown one and counts as entered; both lists reload.
    void refresh() override;
    void selectTab(std::size_t index);
    std::size_t getSelectedTab() const { return _selectedTab; }
    // The shown event as the event manager holds it now; null before one was found or once it is gone.
    SettlementEvent* getShownEvent() const;
    // Claims every reached tier not yet paid out; the check goes to the server only when one was.
    void receiveReward();
    // Each second until the time runs out; the popup stays open after.
    void updateRemainTime(float dt);
    void refreshToyArea();
    // The card behind a toy of the grade; empty (a failed check) for another grade.
    static std::string getToyGradeCardFromType(int grade);

    // --- handlers --------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onToyInfo(engine::Ref* sender);
    void onRankingInfo(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SettlementEventUI() = default;

private:
    void showToyFigure(const TbToy& toy);
    void showColorMarks(const TbToy& toy);
    // The attribution events of the claimed tiers on the selected tab.
    void reportClaims(const std::vector<std::size_t>& claimed) const;

    SettlementEventToyTable* _tableToy = nullptr;
    SettlementEventMissionTable* _tableMission = nullptr;
    std::size_t _selectedTab = 0;
    int _shownEventId = 0;  // 0: none found yet
    float _colorCenterX = 0.f;
    engine::Label* _lblContentTitle = nullptr;
    engine::Label* _lblToyName = nullptr;
    engine::Node* _nodeToy = nullptr;
    engine::Sprite* _spToyCard = nullptr;
    engine::Sprite* _spToyGrade = nullptr;
    engine::Sprite* _spColors[3] = {};
    engine::Label* _lblToyNum = nullptr;
    engine::Node* _nodeRemainTime = nullptr;
    IconLabel* _lblRemainTime = nullptr;
    engine::Label* _lblEventRank = nullptr;
};

// Makes the layout class "SettlementEventUI".
using SettlementEventUILoader = LayoutLoader<SettlementEventUI, UILayerLoader>;
