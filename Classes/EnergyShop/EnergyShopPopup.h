#pragma once
// The gauge-up offer of the energy shop in detail ("currency_shop_energy_up_popup.ccbi"): its picture, two
// texts and the price; its buy button confirms in a message box, then pays as the shop's cells do and
// closes. Nothing is taken before the server's answer. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutScreen.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct EnergyShopInfo;

class EnergyShopPopup : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "currency_shop_energy_up_popup.ccbi";
    static constexpr const char* kClassName = "EnergyShopPopup";

    ENGINE_CREATE_FUNC(EnergyShopPopup)
    // Neither added nor open; null when its layout gives none.
    static EnergyShopPopup* createByCCB() { return LayoutScreen::read<EnergyShopPopup>(); }

    // The offer shown and sold; null shows nothing.
    void setInfo(const EnergyShopInfo* offer);
    // Plays "open" and shows the offer's picture (a plain file name only); false when already open.
    bool open() override;

    // --- handlers -----------------------------------------------------------------------------------------
    void onBuy(engine::Ref* sender);
    void doBuy();
    void onClose(engine::Ref* sender);

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    EnergyShopPopup() = default;

private:
    engine::Sprite* img_product = nullptr;
    engine::Label* text1 = nullptr;
    engine::Label* text2 = nullptr;
    engine::Sprite* gem_small_icon = nullptr;
    engine::Label* price = nullptr;
    engine::Node* node_law = nullptr;
    const EnergyShopInfo* m_energyShopInfo = nullptr;
};

// Makes the layout class "EnergyShopPopup".
using EnergyShopPopupLoader = LayoutLoader<EnergyShopPopup, UILayerLoader>;
