#pragma once
// The offer of a toy box's next slot ("toy_box_popup_expand.ccbi"): its price, and on confirmation the
// purchase; the open toy box screen then keeps its scroll and plays the new slot's arrival. Openers add it
// to the town stage at z-order 7. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"

class ToyBox;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ToyBoxSlotExpandPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_box_popup_expand.ccbi";
    static constexpr const char* kClassName = "ToyBoxSlotExpandPopup";

    ENGINE_CREATE_FUNC(ToyBoxSlotExpandPopup)
    // Neither added nor open; null when its layout gives none.
    static ToyBoxSlotExpandPopup* createByCCB();

    // The box whose next slot is offered; not held (it reads null once the box is gone).
    void setToyBox(ToyBox* box);
    ToyBox* getToyBox() const;
    // The price, "gem+noti tx" for gems or "coin" for coins; false without a box.
    bool open() override;

    // --- handlers ------------------------------------------------------------------------------------------
    // Buys the slot and closes; short of the price the shortage prompt opens and it closes; without a price
    // row or the stage it closes, nothing bought; without a box (or its record) it stays open, doing nothing.
    void onOk(engine::Ref* sender);
    void onCancel(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBoxSlotExpandPopup() = default;

private:
    engine::Label* m_text = nullptr;
    engine::Sprite* m_priceIcon = nullptr;
    engine::Label* m_price = nullptr;
    engine::WeakNodePtr m_toyBox;
};

// Makes the layout class "ToyBoxSlotExpandPopup".
using ToyBoxSlotExpandPopupLoader = LayoutLoader<ToyBoxSlotExpandPopup, UILayerLoader>;
