#pragma once
// The confirmation for the town hall's next slot: its price, then cancel or buy. Buying pays at once, sends
// "tb_object_slot_extend", raises the slot count and shows the new slot on the open town hall screen. The
// slot table adds it to the stage; it goes when it closes. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class TownHall;

class TownHallSlotExpandPopup : public UILayerModal,
                                public engine::NodeLoaderListener,
                                public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "town_hall_edit_popup_expand.ccbi";
    static constexpr const char* kClassName = "TownHallSlotExpandPopup";

    ENGINE_CREATE_FUNC(TownHallSlotExpandPopup)
    // Neither added nor open; null when the layout gives no such popup.
    static TownHallSlotExpandPopup* createByCCB();

    // Not owned; set before open.
    void setTownHall(TownHall* townHall) { m_townHall = townHall; }
    // The price of the next slot and "expand"; false, not opened, without a town hall or a price row.
    bool open() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onCancel(engine::Ref* sender);
    // Buys the slot and closes; short of the currency the shortage prompt shows and it closes unpaid.
    // Without a town hall, its record, a price row or the stage it does nothing and stays.
    void onOk(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    TownHallSlotExpandPopup() = default;

private:
    engine::Label* m_text = nullptr;        // "text"
    engine::Sprite* m_priceIcon = nullptr;  // "price_icon_gem"
    engine::Label* m_price = nullptr;       // "price"
    TownHall* m_townHall = nullptr;
};

// Makes the layout class "TownHallSlotExpandPopup".
using TownHallSlotExpandPopupLoader = LayoutLoader<TownHallSlotExpandPopup, UILayerLoader>;
