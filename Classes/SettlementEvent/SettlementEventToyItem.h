#pragma once
// One tab of the settlement event tabs ("event_settler_popup_tab.ccbi"): the event toy's portrait on the
// background of its grade, and a new mark while the event is unseen or has a tier to claim. The tab keeps
// its event's id and looks the event up on every use. Main thread.
#include <cstddef>
#include <string>

#include "UI/KovaTableItem.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

class NewMark;
class SettlementEvent;

class SettlementEventToyItem : public KovaTableItem,
                               public LayoutSelectorResolver,
                               public engine::MemberVariableAssigner,
                               public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "event_settler_popup_tab.ccbi";
    static constexpr const char* kClassName = "SettlementEventToyItem";

    ENGINE_CREATE_FUNC(SettlementEventToyItem)
    // A new tab with its layout's manager; null when the layout yields none.
    static SettlementEventToyItem* createByCCB();

    // The tab at `index` of a list whose selected tab is `selected`, showing the event (null: none).
    void setInfo(std::size_t selected, std::size_t index, const SettlementEvent* event);
    std::size_t getIndex() const { return _index; }
    // "on" or "default", then the toy and the new mark; a tab without its event or toy keeps its pictures.
    void refresh();
    void refreshNewMark();
    void refreshStatus() override { refreshNewMark(); }
    // The tab background of a toy grade; empty for another grade.
    static std::string getRankBGNameFromGrade(int grade);

    // --- handlers --------------------------------------------------------------------------------------
    // Another tab selects itself on the settlement popup and on the ranking screen the stage holds.
    void onTab(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    SettlementEventToyItem() = default;

private:
    SettlementEvent* findEvent() const;

    int _eventId = 0;  // 0: the index had no event
    std::size_t _selected = 0;
    std::size_t _index = 0;
    NewMark* _iconNew = nullptr;
};

// Makes the layout class "SettlementEventToyItem".
using SettlementEventToyItemLoader = LayoutLoader<SettlementEventToyItem, engine::LayerLoader>;
