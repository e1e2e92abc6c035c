#pragma once
// What an exchange brought ("block_toyball_exchanger_popup_complete.ccbi"): the toy of the received toy
// ball, its name and a line of thanks. The toy-ball exchanger opens it when the server has answered.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}  // namespace engine
class TbItem;

class ExchangerCompletePopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "block_toyball_exchanger_popup_complete.ccbi";
    static constexpr const char* kClassName = "ExchangerCompletePopup";
    static constexpr int kShownToyLevel = 10;

    ENGINE_CREATE_FUNC(ExchangerCompletePopup)
    // Closed and empty; null (a failed check) when its layout yields no such popup.
    static ExchangerCompletePopup* createByCCB();

    // Plays "open" and fills the popup with the item's toy; an item that opens no toy keeps the layout's.
    void setItem(const TbItem* item);
    const TbItem* getItem() const { return _item; }

    // --- handlers ------------------------------------------------------------------------------------------
    void onBuy(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ExchangerCompletePopup() = default;

private:
    const TbItem* _item = nullptr;
    engine::Label* _lblName = nullptr;
    engine::Node* _nodeToy = nullptr;
    engine::Label* _lblDesc = nullptr;
};

// Makes the layout class "ExchangerCompletePopup".
using ExchangerCompletePopupLoader = LayoutLoader<ExchangerCompletePopup, UILayerLoader>;
