#pragma once
// The popup that covers the coins a thing being bought lacks with as many gems, read from
// "buy_currency_ui.ccbi". The thing gives its shortfalls and is told once: true from an OK that pays,
// false when the popup closes any other way. No server action is sent here: the thing's own purchase
// carries the payment.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class MakeObjectInterface;
class ObjectPriceInterface;

namespace engine {
class Label;
class MenuItemImage;
}  // namespace engine

class BuyCurrencyUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "buy_currency_ui.ccbi";
    static constexpr const char* kClassName = "BuyCurrencyUI";

    ENGINE_CREATE_FUNC(BuyCurrencyUI)
    // Neither added nor open, its background covering the screen and "ok_cancel" running; null (a failed
    // check) when the layout yields no BuyCurrencyUI.
    static BuyCurrencyUI* createByCCB();

    // Neither is owned; both must outlive the popup. Reads the shortfalls: one to four are shown, any other
    // count is a failed check that changes nothing.
    void setBuyingInfo(MakeObjectInterface* maker, ObjectPriceInterface* priceSource);
    int getNeedGem() const { return _needGem; }

    // Tells the maker false when it was not told yet.
    bool close() override;

    // --- handlers -------------------------------------------------------------------------------------------
    // Pays the gems asked for and tells the maker true; closes without paying when there is nothing to pay
    // or too few gems.
    void onBuy(engine::Ref* sender);
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BuyCurrencyUI() = default;

private:
    // Tells the maker once and forgets it.
    void tellMaker(bool paid);

    engine::Label* _text = nullptr;
    engine::Label* _strYes = nullptr;
    engine::Label* _strNo = nullptr;
    engine::MenuItemImage* _bg = nullptr;

    MakeObjectInterface* _maker = nullptr;
    ObjectPriceInterface* _priceSource = nullptr;
    int _needGem = 0;
};

// Makes the layout class "BuyCurrencyUI".
using BuyCurrencyUILoader = LayoutLoader<BuyCurrencyUI, UILayerLoader>;
