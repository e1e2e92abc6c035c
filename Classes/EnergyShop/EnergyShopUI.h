#pragma once
// The energy shop ("currency_shop_energy_scroll.ccbi"): the offers on show in one row, a money HUD of its
// own for the energy and the gems held. It takes every touch; only its close button closes it. The server
// answers refresh it through the stage. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutScreen.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class EnergyShopTable;
class StageTownMoneyHud;

class EnergyShopUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "currency_shop_energy_scroll.ccbi";
    static constexpr const char* kClassName = "EnergyShopUI";
    static constexpr const char* kInfoLayoutFile = "currency_shop_energy_popup_info.ccbi";

    ENGINE_CREATE_FUNC(EnergyShopUI)
    // Not yet opened; null (a failed check) when the layout yields no EnergyShopUI.
    static EnergyShopUI* createByCCB();

    // --- open and refresh -----------------------------------------------------------------------------------
    // The row drops in and the window's money HUD shows the energy view, its buttons off; false when open.
    bool open() override;
    // The HUD, the row and the gems held.
    void refresh() override;
    EnergyShopTable* getTable() const { return table; }
    StageTownMoneyHud* getMoneyHud() const { return m_moneyHud; }

    // --- handlers ----------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onTip(engine::Ref* sender);

    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- layout ------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    EnergyShopUI() = default;

private:
    StageTownMoneyHud* m_moneyHud = nullptr;  // a child
    EnergyShopTable* table = nullptr;
    engine::Scale9Sprite* energy_bar = nullptr;
    engine::Label* lbl_energy = nullptr;
    engine::Label* lbl_energy_time = nullptr;
    engine::Sprite* img_energy_time = nullptr;
    engine::Label* gem = nullptr;
};

// Makes the layout class "EnergyShopUI".
using EnergyShopUILoader = LayoutLoader<EnergyShopUI, UILayerLoader>;
