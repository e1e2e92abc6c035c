#pragma once
// One tab of the settlement events' toy row: the event's toy; the selected tab plays "on", the others
// "default". A tap on another tab selects it on the ranking screen the stage holds. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
}
class SettlementEvent;

class SettlementEventToyItem : public engine::Layer,
                               public LayoutSelectorResolver,
                               public engine::MemberVariableAssigner,
                               public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "event_settler_toy_tab.ccbi";
    static constexpr const char* kClassName = "SettlementEventToyItem";

    ENGINE_CREATE_FUNC(SettlementEventToyItem)
    // A new tab; null when its layout yields none.
    static SettlementEventToyItem* createByCCB();

    // The tab at that position, showing the event's toy; selected plays "on".
    void setInfo(unsigned long index, const SettlementEvent* event, bool selected);
    unsigned long getIndex() const { return _index; }

    void onTab(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    SettlementEventToyItem() = default;

private:
    engine::Label* _lblToyName = nullptr;
    unsigned long _index = 0;
    bool _selected = false;
};

// Makes the layout class "SettlementEventToyItem".
using SettlementEventToyItemLoader = LayoutLoader<SettlementEventToyItem, engine::LayerLoader>;
