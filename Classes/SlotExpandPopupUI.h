#pragma once
// The confirmation for one more toy slot in a building: a title, the price (icon and amount), cancel and
// upgrade. Upgrade runs the caller's callback once and closes; cancel only closes. Paying and the server
// action are the caller's; the popup sends nothing.
#include "Data/Price.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SlotExpandPopupUI : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_edit_upgrade_popup.ccbi";
    static constexpr const char* kClassName = "SlotExpandPopupUI";

    ENGINE_CREATE_FUNC(SlotExpandPopupUI)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static SlotExpandPopupUI* createByCCB();

    // --- content -------------------------------------------------------------------------------------------
    // Type 1 a currency (type id a CURRENCY_TYPE), type 2 an item; the callback (may be null) is held until
    // it runs or the popup goes.
    void setInfo(const Price& price, engine::CallFunc* callback);

    // --- open (closing is the modal's) ------------------------------------------------------------------
    // Shows the price and plays "open_2". False for a price it cannot show (unknown type or item): the layer
    // is then shown already, without icon or amount.
    bool open() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // Runs the callback once, then closes.
    void onUpgrade(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    SlotExpandPopupUI() = default;

private:
    // The icon file of the price; empty, with the failed check, when there is none.
    std::string priceIconFile() const;
    void layOutPrice();

    engine::Sprite* _priceIcon = nullptr;     // held member "sprite_price_1"
    engine::Label* _priceLabel = nullptr;     // held member "price_1"
    Price _price;
    engine::RefPtr<engine::CallFunc> _callback;
    engine::Label* _titleLabel = nullptr;     // held member "title"
    engine::Label* _cancelLabel = nullptr;    // held member "lbl_cancel"
    engine::Label* _upgradeLabel = nullptr;   // held member "lbl_upgrade"
};

// Makes the layout class "SlotExpandPopupUI".
using SlotExpandPopupUILoader = LayoutLoader<SlotExpandPopupUI, UILayerLoader>;
