#pragma once
// The popup that buys a gacha draw with gems when the gacha's own currency runs short, read from
// "gacha_popup_dia_1draw.ccbi": the missing currency and the gem price of the missing amount. OK pays the
// gems and sends the draw; too few gems hand over to the gem shortage box; a missing amount that has no
// exchange rate cannot be bought. Not on the modal stack; it leaves the stage when it closes.
#include "Data/CurrencyType.h"
#include "Data/Price.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class BuyCurrencyToGemUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "gacha_popup_dia_1draw.ccbi";
    static constexpr const char* kClassName = "CurrencyBuyToGemUI";

    ENGINE_CREATE_FUNC(BuyCurrencyToGemUI)
    // Neither added nor open; null (a failed check) when the layout yields no BuyCurrencyToGemUI.
    static BuyCurrencyToGemUI* createByCCB();

    // Prices the missing amount in gems for the gacha; a gacha id below 1 keeps the earlier one. The gold
    // ticket takes the gacha texts; any other currency keeps the layout's texts, a failed check.
    void setCurrencyInfo(CURRENCY_TYPE currency, int missing, int gachaId);
    // The gem price ("type" currency, "type_id" gem); 0 gems when nothing is missing or no rate is known.
    const Price& getPrice() const { return _price; }
    int getGachaId() const { return _gachaId; }

    // --- open and close: the plain screen's; closing also removes the popup from its parent -----------------
    bool open() override;
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------------
    // Pays the gems and sends the draw, or opens the gem shortage box for what is missing, then closes.
    // Nothing is paid or sent for a price of no gems, while another draw is awaited or when the spend is
    // refused.
    void onOk(engine::Ref* sender);
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BuyCurrencyToGemUI() = default;

private:
    // Takes the gems and sends the draw; false, with nothing taken or sent, when either cannot be done.
    bool payAndDraw();

    engine::Label* _desc = nullptr;
    engine::Label* _okMsg = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Sprite* _priceImg = nullptr;
    engine::Label* _priceLabel = nullptr;
    engine::Label* _itemCount = nullptr;

    Price _price;
    int _gachaId = 0;
};

// Makes the layout class "CurrencyBuyToGemUI".
using BuyCurrencyToGemUILoader = LayoutLoader<BuyCurrencyToGemUI, UILayerLoader>;
