#pragma once
// The purchase popup of one toy gacha machine: its picture, name and price, a buy button that pays and
// sends the draw, and the machine's probability list. The shop opens it; a sent draw, a shortage of gems
// or coins and the close button end it.
#include "Town/MakeObjectInterface.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class GachaInfo;
class JellButton;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GachaPopup : public UILayerModal,
                   public MakeObjectInterface,
                   public ObjectPriceInterface,
                   public LayoutSelectorResolver,
                   public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_popup.ccbi";
    static constexpr const char* kClassName = "GachaPopupUI";

    ENGINE_CREATE_FUNC(GachaPopup)
    // Neither added nor open; null (a failed check) when the layout yields no GachaPopup.
    static GachaPopup* createByCCB();

    // The machine sold; before open. Not owned: a row of the static data.
    void setGachaInfo(const GachaInfo* gacha) { _gacha = gacha; }
    const GachaInfo* getGachaInfo() const { return _gacha; }

    // --- open and close -----------------------------------------------------------------------------------
    // False when already open or when no machine was set (the layout then stays unfilled).
    bool open() override;
    // Closing refreshes the gacha shop below.
    bool close() override;
    void refresh() override {}

    // --- handlers -------------------------------------------------------------------------------------------
    // Pays and sends the draw, or tells a shortage of gems or coins and closes.
    void onBuy(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    // The machine's probability list above this popup; nothing for a machine without prizes.
    void onListBtn(engine::Ref* sender);
    // One draw paid and sent ("tb_gacha_pick_cost" when costAction), then the popup closes; nothing
    // without a machine, while another draw is awaited or when the spend is refused.
    void pickGacha(bool costAction);

    // --- the currency top-up flow -----------------------------------------------------------------------------
    // true: the missing currency was bought, the gem draw goes on; false: the popup closes.
    void objectPurchased(bool ok) override;
    // The coins still missing, as one currency price.
    std::vector<Price> getInsufficientPrices(bool flag) override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GachaPopup() = default;

private:
    // The machine's price into the popup, with its name and price texts.
    void setNecessaryCurrency();

    engine::Label* _buy = nullptr;
    engine::Sprite* _priceIcon = nullptr;
    engine::Label* _price = nullptr;
    JellButton* _buyButton = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _caution = nullptr;

    const GachaInfo* _gacha = nullptr;
    Price _priceToPay;
};

// Makes the layout class "GachaPopupUI".
using GachaPopupLoader = LayoutLoader<GachaPopup, UILayerLoader>;
