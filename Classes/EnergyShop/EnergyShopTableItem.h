#pragma once
// One offer of the energy shop ("currency_shop_energy_item.ccbi"): its amount, price and picture; its buy
// button confirms a fill in a message box or opens the gauge-up popup. Nothing is taken before the
// server's answer. It keeps a pointer to the static offer. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct EnergyShopInfo;

class EnergyShopTableItem : public engine::Layer,
                            public engine::NodeLoaderListener,
                            public engine::MemberVariableAssigner,
                            public LayoutSelectorResolver,
                            public LayoutAnimated {
public:
    static constexpr int kPictureCount = 3;

    ENGINE_CREATE_FUNC(EnergyShopTableItem)

    void setEnergyShopInfo(const EnergyShopInfo* offer) { m_energyShopInfo = offer; }
    const EnergyShopInfo* getEnergyShopInfo() const { return m_energyShopInfo; }
    void refresh();

    // The price against what the player holds of the price's currency: the shortfall prompt when short
    // (and for a price in no currency, nothing), else the purchase sent with the wait layer up. False
    // when nothing was sent.
    static bool payFor(const EnergyShopInfo& offer);

    // --- handlers -----------------------------------------------------------------------------------------
    void onBuy(engine::Ref* sender);
    void doBuy();

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    EnergyShopTableItem() = default;

private:
    void confirmFill();

    const EnergyShopInfo* m_energyShopInfo = nullptr;
    engine::Node* node_event = nullptr;
    engine::Sprite* product_image = nullptr;
    engine::Label* lbl_count = nullptr;
    engine::Label* lbl_price = nullptr;
    engine::Sprite* gem_small_icon = nullptr;
    engine::Node* ccb[kPictureCount] = {};
};

// Makes the layout class "EnergyShopTableItem".
using EnergyShopTableItemLoader = LayoutLoader<EnergyShopTableItem, engine::LayerLoader>;
